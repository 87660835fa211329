/*
 * Builds the guide's canvas for the lobby and for the battle, and wires it to the screens it
 * teaches. Both public builders go through BuildOverlay, which turns a table of MaskPlan rows into
 * hidden masks, stored by number in tutoBackground. The two tables share one range of numbers
 * without overlapping, so each scene leaves the other's slots empty. The builders then fill in
 * callbacks that hold Refs and test them, so a call after a screen is gone does nothing. The
 * screens and movers they hook must exist beforehand.
 */
#include "content/screens/tutorial/TutorialLayout.h"

#include <string>
#include <vector>

#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "net/CallApiManager.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/heroes/UI_Achieve.h"
#include "ui/lobby/heroes/UI_TroopSetting.h"
#include "ui/tutorial/MaskClick.h"
#include "ui/tutorial/TestProgress.h"
#include "ui/tutorial/TutorialMask.h"
#include "ui/tutorial/UI_Tutorial.h"

namespace ember::content {
namespace {

using Colors = UiTheme::Colors;
using Space = UiTheme::Space;
using Type = UiTheme::Type;

/// What each mask points at, by the names of the control and of some of its ancestors.
struct MaskPlan {
  // One number serves three ends: the slot in tutoBackground, the object's name and the sentence's
  // position in tutorial.json. It must be from 0 to 31 and unique across both tables.
  int number;
  std::vector<std::string> target;  // empty: a mask that only speaks
  bool blocks = true;
  // A second path handed to the mask beside the target; only mask 22 has one.
  std::vector<std::string> fallback = {};
};

const std::vector<MaskPlan>& LobbyMasks() {
  // The last name in a path is the control, and the names before it tell equal ones apart: "Close"
  // is the target of both mask 3 and mask 6, under different screens. Numbers 9 to 12 belong to
  // the battle; 18, 19, 25 and 26 are in neither table.
  static const std::vector<MaskPlan> masks = {
      {0, {}, false},
      {1, {"SubMenu2", "Achieve", "Button"}},
      {2, {"AchieveScreen", "RewardBtn"}},
      {3, {"AchieveScreen", "Close"}},
      {4, {"MenuBar", "Profile"}},
      {5, {"ProfileScreen", "ChangeNickname"}},
      {6, {"ProfileScreen", "Close"}},
      {7, {"MainHome", "Level1"}},
      {8, {"MissionPopup", "Start"}},
      {13, {"MenuBar", "TroopSetting"}},
      {14, {"TroopScreen", "Page_Team", "*"}},  // the slots take their heroes' names
      {15, {"Upgrade"}},
      {16, {"MenuBar", "MainHome"}},
      {17, {"MainHome", "Level2"}},
      {20, {"TroopScreen", "Button_Employ"}},
      {21, {"EmployScreen", "StartGold"}},
      {22, {"TroopScreen", "Button_Team"}, true, {"EmployPage", "Back"}},
      {23, {"TroopScreen", "Owned", "Content", "*"}},
      {24, {"Buttons", "On"}},
      {27, {"MenuBar", "RunePanel"}},
      {28, {"RuneScreen", "Rune_1"}},
      {29, {"Activate"}},  // on the pop-up layer
      {30, {"MenuBar", "Shop"}},
      {31, {"ShopScreen", "Goods_421", "Buy"}},
  };
  return masks;
}

// The battle's hints leave the stick and the field free; only the card is pressed through a hole.
const std::vector<MaskPlan>& BattleMasks() {
  // Masks 10 and 11 point at the same control and differ only in their sentence. Mask 12 keeps the
  // default and blocks.
  static const std::vector<MaskPlan> masks = {
      {9, {"Joystick", "Base"}, false},
      {10, {"UI_Ingame", "Experience"}, false},
      {11, {"UI_Ingame", "Experience"}, false},
      {12, {"UI_WeaponSelect", "Card1"}},
  };
  return masks;
}

// The highest mask number is 31. A mask 32 would fall outside the slots and also take the end
// pop-up's title as its sentence, so a larger count means moving the entries below as well.
constexpr int kMaskCount = 32;
// Entries of the guide's text table past the masks' sentences.
constexpr int kEndTitle = 32, kEndWords = 33, kEndButton = 34, kSkipWord = 35;

// Only the shades may catch touches. Ring, arrows and bubble pass false, so a tap on them still
// reaches the control beneath.
Image& Part(Object& parent, std::string name, std::string sprite, platform::Color color, bool catches) {
  Object& object = parent.Child(std::move(name));
  auto& image = object.Add<Image>(std::move(sprite));
  image.color = color;
  image.raycastTarget = catches;
  return image;
}

// Makes the parts of one mask and hands their transforms to its TutorialMask; shades, ring, arrows
// and bubble get no position here.
Object& BuildMask(Object& panel, const MaskPlan& plan, LanguageLabels& words) {
  Object& object = panel.Child("Mask_" + std::to_string(plan.number));
  RectTransform::Of(object).Stretch();
  auto& mask = object.Add<TutorialMask>();
  mask.target = plan.target;
  mask.blocks = plan.blocks;
  mask.fallback = plan.fallback;
  Object& content = object.Child("Content");
  RectTransform::Of(content).Stretch();
  mask.content = content;
  // A mask that does not block still gets its shades, but they let touches through.
  for (size_t i = 0; i < mask.shades.size(); ++i) {
    // Without a hole to aim at, the dim would only hide the screen: a speaking mask keeps it clear.
    Image& shade = Part(content, "Shade" + std::to_string(i), "", Colors::kShade, plan.blocks);
    mask.shades[i] = RectTransform::Of(shade.Owner());
  }
  mask.ring = RectTransform::Of(Part(content, "Ring", "guide_ring", platform::Color::White(), false).Owner());
  mask.arrowDown =
      RectTransform::Of(Part(content, "ArrowDown", "guide_arrow_down", platform::Color::White(), false).Owner());
  mask.arrowUp = RectTransform::Of(Part(content, "ArrowUp", "guide_arrow_up", platform::Color::White(), false).Owner());
  Image& bubble = Part(content, "Bubble", UiTheme::Art::kPaper, platform::Color::White(), false);
  RectTransform::Of(bubble.Owner()).size = {900, 150};
  Label& sentence = ui::Caption(bubble.Owner(), "Sentence", "", Type::kBody);
  // Mask 7 shows text 7 of the table.
  words.Bind(plan.number, sentence);
  RectTransform::Of(sentence.Owner()).Stretch(Space::kMedium);
  sentence.color = Colors::kInk;
  // The bubble has a fixed size, so a long sentence may shrink down to this size to fit.
  sentence.minFontSize = 28;
  mask.bubble = RectTransform::Of(bubble.Owner());
  object.SetActive(false);
  return object;
}

/// The stored step and content number in a corner, and the mask buttons' test targets: for testers only,
/// nothing in the game switches it on.
void BuildTesterReadout(Object& canvas) {
  Object& readout = canvas.Child("TestProgress");
  RectTransform::Of(readout).Anchor({0, 0}, {240, 100}, {20, 20});
  auto& progress = readout.Add<TestProgress>();
  readout.Add<MaskClick>();
  // The return type is spelled out because a plain lambda would return a copy of the label. Two
  // lines of 48, at 0 and 52, fill the readout's height of 100.
  auto line = [&readout](const char* name, float y) -> Label& {
    Label& label = ui::Caption(readout, name, "", Type::kSmall);
    RectTransform::Of(label.Owner()).Anchor({0, 0}, {240, 48}, {0, y});
    return label;
  };
  progress.pr = line("Progress", 0);
  progress.num = line("Content", 52);
  readout.SetActive(false);
}

/// The guide's words follow a change of language like every screen's.
UI_Tutorial& BuildOverlay(World& world, const std::vector<MaskPlan>& plans) {
  Object& canvas = world.Create("Canvas_Tutorial");
  // Still below the root's canvas at 500, so an error or alert covers the guide.
  canvas.Add<Canvas>().sortOrder = 50;  // over every screen of its scene
  RectTransform::Of(canvas).Stretch();
  auto& tutorial = canvas.Add<UI_Tutorial>();
  auto& words = canvas.Add<LanguageLabels>();
  words.languageData = LobbyTexts("tutorial.json");
  Object& panel = canvas.Child("AllTutoPanel");
  RectTransform::Of(panel).Stretch();
  tutorial.allTutoPanel = panel;
  // Sized before the loop, which assigns by index. Slots without a plan stay empty, so whoever
  // reads one must test it.
  tutorial.tutoBackground.resize(kMaskCount);
  for (const MaskPlan& plan : plans) tutorial.tutoBackground[size_t(plan.number)] = BuildMask(panel, plan, words);
  BuildTesterReadout(canvas);
  return tutorial;
}

}  // namespace

UI_Tutorial& BuildLobbyTutorial(World& world, LobbyScreens& screens) {
  UI_Tutorial& tutorial = BuildOverlay(world, LobbyMasks());
  // BuildOverlay has just added this component and set the panel, so both can be dereferenced.
  LanguageLabels& words = *tutorial.Owner().Get<LanguageLabels>();
  Object& panel = *tutorial.allTutoPanel;
  Ref<UI_Tutorial> self(tutorial);

  // The skip button is made after the masks, so it lies above them.
  Button& skip = ui::SecondaryButton(panel, "TutoFastSkip", "", [self] { self->EndTutoForceQuit(); });
  words.Bind(kSkipWord, *skip.Owner().Find("Text")->Get<Label>());
  // Low on the right, where no step points.
  RectTransform::Of(skip.Owner()).Anchor({1, 0}, {300, Space::kTouch}, {-20, 1600});
  tutorial.tutoFastSkip = skip.Owner();
  // Set only here; the battle's guide gets neither the skip button nor the end pop-up.
  tutorial.offersSkip = true;

  // Made after the skip button, so its shade covers that too.
  Object& end = panel.Child("TutoEndPopup");
  RectTransform::Of(end).Stretch();
  ui::Shade(end);
  Object& sheet = ui::Sheet(end, "Sheet", "");
  words.Bind(kEndTitle, *sheet.Find("Title")->Get<Label>());
  Label& body = ui::Caption(sheet, "Words", "", Type::kBody);
  words.Bind(kEndWords, body);
  body.color = Colors::kInk;
  RectTransform::Of(body.Owner()).SetHeight(200);
  Button& ok = ui::PrimaryButton(sheet, "TutoEndOk", "", [self] { self->Tuto_PopupClose(); });
  words.Bind(kEndButton, *ok.Owner().Find("Text")->Get<Label>());
  end.SetActive(false);
  tutorial.tutoEndPopup = end;

  Ref<LobbyScreens> lobby(screens);
  // Looked up once, while building: the lobby's screens must already stand in the world. If one is
  // not found, its callbacks quietly do nothing.
  Ref<UI_Achieve> achieve = world.FindObjectOfType<UI_Achieve>(true);
  Ref<UI_TroopSetting> troop = world.FindObjectOfType<UI_TroopSetting>(true);
  tutorial.openAchievements = [achieve] {
    if (!achieve) return;
    if (achieve->allAchievePanel) achieve->allAchievePanel->SetActive(true);
    achieve->Click_QuestBtn(0);
    // Reached only when the achievements screen exists; the early return leaves the name as it
    // was.
    MainManager::Instance().callApiManager->apiCallData.senderName = "";
  };
  tutorial.setAchieveScroll = [achieve](bool on) {
    if (achieve && achieve->achieveScroll) achieve->achieveScroll->vertical = on;
  };
  tutorial.openRunes = [lobby] {
    if (lobby && lobby->uI_MenuBar) lobby->uI_MenuBar->OpenRunePanelTab();
  };
  tutorial.openShop = [lobby] {
    if (lobby && lobby->uI_MenuBar) lobby->uI_MenuBar->OpenShopTab();
  };
  tutorial.stageCleared = [lobby](int level) {
    // Without a LevelMain the answer is false, as it is for any level but 1 and 2.
    const LevelMain* main = lobby ? lobby->levelMain.Get() : nullptr;
    return main && (level == 1 ? main->isClearMission1_1 : level == 2 ? main->isClearMission1_2 : false);
  };
  tutorial.mask4_1Event = [troop] {
    if (troop) troop->CloseMyCharPopup();
  };
  return tutorial;
}

UI_Tutorial& BuildBattleTutorial(World& world, LevelMainGame& controller, Level& level) {
  UI_Tutorial& tutorial = BuildOverlay(world, BattleMasks());
  Ref<UI_Tutorial> self(tutorial);
  tutorial.startStageTimeline = [battle = Ref<LevelMainGame>(controller)] {
    if (battle) battle->Delay_Tutorial();
  };
  // The battle's first move, gem and level-up panel each speak to the tutorial once, while it teaches them.
  auto once = [self](bool MainManager::*flag) {
    // Takes a pointer to one of the manager's flags, so each event has its own "already told"
    // mark. The flags live on the manager, and building another battle does not reset them.
    return [self, flag] {
      // Stays silent when the guide is gone or cleared, when progress is not 3, or when there is
      // no manager. The last test must come before Instance() is called.
      if (!self || self->TutoClear() || self->Progress() != 3 || !MainManager::Exists()) return;
      MainManager& mm = MainManager::Instance();
      if (mm.*flag) return;
      // Set before the call, so the same event raised during it returns at the test above.
      mm.*flag = true;
      self->TutorialCall();
    };
  };
  level.tutorialOnGem = once(&MainManager::ingameFirstGem);
  level.tutorialOnOffer = once(&MainManager::ingameFirstPopup);
  // Hooks only the movers listed at this moment, so the list must be filled first. They share one
  // flag: whichever moves first speaks, and the others stay silent.
  for (const Ref<PlayerMove>& mover : controller.playerMoveList)
    if (mover) mover->tutorialOnMove = once(&MainManager::ingameFirstTouch);
  return tutorial;
}

}  // namespace ember::content
