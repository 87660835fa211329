/*
 * Builds a stat panel with two tabbed pages, one row for each passive kind, as a hidden layer
 * under a root that carries the component. The kinds come from data: the rune page takes the keys
 * of the rune floors, the relic page the stats found in the relic table, both sorted and without
 * repeats. Page lays out the rows and files them in the list the panel keeps for that page. A row
 * starts with an empty name and the value 0.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "platform/Files.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_PassiveInfo.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Word numbers in heroes_runes.json, a table shared with the rune screen, which names 0 to 9 and
// 13. Number 9, the close word, serves both, so a change to that text shows in both places.
enum Word { kClose = 9, kTitle = 10, kRunes = 11, kRelics = 12 };

/// The passive kinds the relic table grants, in key order.
std::vector<int> RelicKinds() {
  // The set drops repeats and keeps rising order: stats 5, 1, 5 give the kinds 1, 5.
  std::set<int> kinds;
  const platform::Files* files = Services::Get().files;
  std::ifstream in((files ? files->Assets() : platform::Files::FindAssets()) / "tables" / "relics.json");
  // With exceptions off, a missing or malformed file parses to a discarded value, and the relic
  // page then gets no rows.
  const auto table = nlohmann::json::parse(in, nullptr, false);
  if (!table.is_discarded() && table.contains("relics")) {
    for (const auto& row : table["relics"]) kinds.insert(row.value("stat", 0));
  }
  return {kinds.begin(), kinds.end()};
}

std::vector<int> RuneKeys() {
  std::vector<int> keys = RuneFloorKeys();
  std::sort(keys.begin(), keys.end());
  // unique drops equal neighbours only, so the sort has to come first; floors that repeat a
  // passive then share one row.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

Object& Page(Object& sheet, std::string name, const std::vector<int>& keys, const LanguageData& tips,
             std::vector<Ref<List_PassiveInfo>>& rows) {
  Object& page = sheet.Child(std::move(name));
  RectTransform::Of(page).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 920});
  ScrollView& scroll = ui::ScrollList(page, "Scroll", Space::kTight);
  Object& content = scroll.content->Owner();
  for (int key : keys) {
    Object& line = content.Child("Passive_" + std::to_string(key));
    RectTransform::Of(line).SetSize({Space::kSheetWidth - 2 * Space::kLarge - 32, 72});
    line.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
    List_PassiveInfo& row = line.Add<List_PassiveInfo>();
    row.key = key;
    row.EPassive = key;
    // Passive keys count from 1 and the texts from 0, so key 3 reads text 2. A text containing @%
    // marks the row's value as a percentage.
    row.isPercent = tips.GetText(key - 1).find("@%") != std::string::npos;
    Label& label = ui::Caption(line, "Name", "", Type::kBody);
    RectTransform::Of(label.Owner()).Anchor({0, 0.5f}, {560, 64}, {Space::kMedium, 0});
    label.horizontal = Label::Align::Start;
    label.color = Colors::kPaper;
    label.minFontSize = Type::kSmall;
    row.text_Name = label;
    Label& value = ui::Caption(line, "Value", "0", Type::kBody);
    RectTransform::Of(value.Owner()).Anchor({1, 0.5f}, {220, 64}, {-Space::kMedium, 0});
    value.horizontal = Label::Align::End;
    value.color = Colors::kGold;
    row.text_Value = value;
    rows.emplace_back(row);
  }
  return page;
}

}  // namespace

UI_PassiveInfo& BuildPassiveInfo(Object& popupLayer) {
  World::Batch batch(popupLayer.GetWorld());
  Object& root = ui::Screen(popupLayer, "PassiveInfo");
  UI_PassiveInfo& panel = root.Add<UI_PassiveInfo>();
  panel.langData = HeroTexts("passives.json");
  Object& layer = root.Child("All");
  RectTransform::Of(layer).Stretch();
  auto& words = layer.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_runes.json");
  ui::Shade(layer);
  panel.allPanel = layer;
  Object& sheet = ui::Sheet(layer, "Sheet", "");
  words.Bind(kTitle, *sheet.Find("Title")->Get<Label>());
  Object& tabs = ui::Row(sheet, "Tabs", Space::kButtonHeight, Space::kMedium);
  for (auto [name, word, open] : {std::tuple{"Runes", kRunes, &UI_PassiveInfo::SetActive_PassivePanel},
                                  std::tuple{"Relics", kRelics, &UI_PassiveInfo::SetActive_UmulPassivePanel}}) {
    // The captures are copies because the loop's tuple is gone by the time the tab is tapped.
    Button& tab =
        ui::SecondaryButton(tabs, name, "", [p = Ref<UI_PassiveInfo>(panel), open = open] { ((*p).*open)(true); });
    RectTransform::Of(tab.Owner()).SetSize({380, Space::kButtonHeight});
    words.Bind(word, *tab.Owner().Find("Text")->Get<Label>());
  }
  panel.allPanelRunePassive = Page(sheet, "RunePage", RuneKeys(), panel.langData, panel.list_PassiveInfos);
  panel.allPanelUmulPassive = Page(sheet, "UmulPage", RelicKinds(), panel.langData, panel.list_PassiveInfos_Umul);
  Button& close = ui::PrimaryButton(sheet, "Close", "", Bind(panel, &UI_PassiveInfo::Close));
  words.Bind(kClose, *close.Owner().Find("Text")->Get<Label>());
  // Hides the layer, not the root, so the component's own object stays active.
  layer.SetActive(false);
  return panel;
}

}  // namespace ember::content::heroes
