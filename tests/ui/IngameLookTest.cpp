/*
 * Takes the battle's screens one after another through a single world and checks each for look
 * faults, once per language. LookFixture points the shared services at its own graphics and files,
 * builds the screens over a small ground and clears the services when it ends. The test drives the
 * screens by their own calls; at each stop, Shot ticks the world, saves a picture if a folder is
 * set, and returns the faults, which must be none. Panels are closed along the way, since all the
 * screens share one canvas.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "IngameFixture.h"
#include "app/Drawing.h"
#include "battle/UpgradeData.h"
#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/UiProbe.h"
#include "platform/FramePixels.h"
#include "platform/Graphics.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_Pause.h"
#include "ui/ingame/UI_SettingMainGame.h"
#include "ui/ingame/UI_WeaponSelect.h"

namespace ember {
namespace {

// Sets just these fields; the rest keep the defaults of UpgradeData.
CardPtr Card(UpgradeType type, std::string name, std::string icon, std::string tip, int level, bool weapon) {
  auto card = std::make_shared<UpgradeData>();
  card->upgradeType = type;
  card->Name = std::move(name);
  card->icon = std::move(icon);
  card->itemInfo = std::move(tip);
  card->upgradeLevel = level;
  card->isWeapon = weapon;
  return card;
}

// The three cards differ on purpose: a weapon at level 3, an item at level 1 and a weapon at level
// 8 with the top-level text, so one picture covers several looks. Each call makes new cards.
std::vector<CardPtr> Offer(int language) {
  const bool korean = language == 0;
  return {Card(UpgradeType::WeaponUpgrade, korean ? "불씨 화살" : "Ember Bolt", "weapon_bolt",
               korean ? "화살 하나 더, 피해량 +20%" : "One more bolt, +20% damage", 3, true),
          Card(UpgradeType::ItemGet, korean ? "날쌘 장화" : "Swift Boots", "charm_boots",
               korean ? "이동 속도 +10%" : "Move speed +10%", 1, false),
          Card(UpgradeType::WeaponUpgrade, korean ? "천둥 사슬" : "Thunder Chain", "weapon_lightning",
               korean ? "최고 레벨: 번개가 적 다섯을 잇는다" : "Top level: the bolt links five enemies", 8, true)};
}

/// Draws the battle's screens over a meadow as the game does, and saves each look for people to judge.
struct LookFixture : test::IngameFixture {
  std::unique_ptr<platform::Graphics> graphics = platform::Graphics::Offscreen(540, 960);
  platform::Files files{std::filesystem::temp_directory_path(), platform::Files::FindAssets()};
  std::unique_ptr<Drawing> drawing;
  IngameScreens screens;

  explicit LookFixture(int language) {
    // The base fixture, host included, already exists here; the host finds its text table through
    // FindAssets and does not need the services. The screens are built after these are set.
    Services::Get().graphics = graphics.get();
    Services::Get().files = &files;
    // Set before the screens are built, so that texts they ask for while being built are already
    // in this language.
    host.language = language;
    host.missionCleared = true;  // the speed-up offer shows beside the redraw
    world.Create("Camera").Add<Camera>().halfHeight = 10;
    Object& ground = world.Create("Ground");
    auto& tiles = ground.Add<Tilemap>();
    tiles.palette = {"ground_meadow_a", "ground_meadow_b"};
    tiles.cellSize = 20;
    // Two by two cells of 20 make a ground 40 units wide and high, and the move by -20 below puts
    // its middle at the origin. That is twice the camera's view height of 2 * 10 = 20.
    tiles.Resize(2, 2);
    // Lays a checkerboard: cells (0,0) and (1,1) get the first palette entry, the other two the
    // second.
    for (int column = 0; column < 2; ++column)
      for (int row = 0; row < 2; ++row) tiles.Set(column, row, (column + row) % 2);
    ground.SetPosition({-20, -20});
    screens = BuildIngameScreens(canvas, host, nullptr);
    drawing = std::make_unique<Drawing>(world, *graphics);
    world.Tick();
  }
  // The drawing goes first because it refers to the graphics. The services outlive this fixture,
  // so they must not keep pointers to members that are about to be destroyed.
  ~LookFixture() {
    drawing.reset();
    Services::Get().graphics = nullptr;
    Services::Get().files = nullptr;
  }

  /// Settles the springs, saves the frame and returns the look's faults.
  std::vector<std::string> Shot(const std::string& name) {
    for (int i = 0; i < 40; ++i) world.Tick();
    const char* folder = std::getenv("EMBER_SHOTS");
    // Without EMBER_SHOTS nothing is drawn or saved, but the checks below still run.
    if (folder) {
      drawing->DrawFrame();
      platform::FramePixels image = graphics->ReadPixels();
      graphics->EndFrame();
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(image.SavePng(std::filesystem::path(folder) / (name + ".png")));
    }
    UiProbe probe(world);
    // A visible text reading "null" fails the test directly and is not part of the returned
    // faults; the remaining texts are still checked.
    for (const auto& text : probe.VisibleTexts()) EXPECT_NE(text.text, "null") << name << ": " << text.path;
    return probe.LookFaults();
  }
};

// The parameter is the language: 0 for Korean, 1 for English.
class IngameLook : public testing::TestWithParam<int> {};

TEST_P(IngameLook, EveryScreenShowsWithoutFaults) {
  const int language = GetParam();
  const std::string tag = language == 0 ? "ko" : "en";
  LookFixture ui(language);
  UI_Ingame& hud = *ui.screens.hud;
  hud.Init_UI_Ingame();
  // 420 of 700 is 60 percent, so the bar is shown partly filled.
  hud.UpdateExperienceSlider(420, 700);
  hud.SetLevelText(7);
  hud.SetCoinsText(1280);
  hud.SetEnermy(312);
  hud.SetNowEnermy(48);
  hud.UpdateTime(134);
  hud.UpdateSliderTime(180);
  hud.SetPhaseDone(UI_Ingame::Phase::MiddleBoss, true);
  EXPECT_EQ(ui.Shot("hud_" + tag), std::vector<std::string>{});

  hud.ShowRushMessage();
  // Shown on top of the rush message, so the picture has to fit both at once.
  hud.ShowQuestMessage(language == 0 ? "수정탑을 파괴하라!" : "Destroy the crystal towers!");
  EXPECT_EQ(ui.Shot("hud_rush_" + tag), std::vector<std::string>{});
  hud.HideQuestMessage();

  UI_WeaponSelect& select = *ui.screens.weaponSelect;
  // The slots are filled before the panel opens, so the picture has owned cards as well as the
  // offer. Each `Offer` here is a temporary list that lasts just until the call returns.
  select.ShowWeaponSlot(0, *Offer(language)[0]);
  select.ShowWeaponLevel(0, 3);
  select.ShowItemSlot(0, *Offer(language)[1]);
  select.ShowItemLevel(0, 1);
  select.OpenPanel(Offer(language));
  EXPECT_EQ(ui.Shot("cards_" + tag), std::vector<std::string>{});
  select.Enable_WeaponSelect(false);

  hud.ClickButton_Pause();
  EXPECT_EQ(ui.Shot("pause_" + tag), std::vector<std::string>{});
  // Settings open from the pause panel, so they are closed first and the battle goes on after
  // that.
  ui.screens.pause->ClickButton_Setting();
  EXPECT_EQ(ui.Shot("settings_" + tag), std::vector<std::string>{});
  ui.screens.settings->ClickButton_Close();
  ui.screens.pause->ClickButton_Continue();

  UI_GameResult& result = *ui.screens.result;
  ui.host.coins = 1280;
  // The texts and the report are filled in before the panel starts; the host's coins match the
  // "1280" in the report.
  result.PrintTextResult_WIN();
  result.SetWinReport(452, 1, 1, "1280");
  result.Start_UI_GameResult();
  EXPECT_EQ(ui.Shot("result_" + tag), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, IngameLook, testing::Values(0, 1));

}  // namespace
}  // namespace ember
