/*
 * Presses the back key in a small scene and records, as a list of words, which of the registered
 * actions ran. The bench loads one scene under the name the test gives; the test then hands the
 * key actions made by Note, presses it and compares the list. MainManager outlives a bench unless
 * closed, so the bench closes it at its end.
 */
#include "core/BackButton.h"

#include "core/MainManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"

namespace ember {
namespace {

struct BackBench {
  World world;
  BackButton* key = nullptr;
  std::vector<std::string> ran;

  explicit BackBench(const char* scene) {
    Services::Get() = Services{};
    world.RegisterScene(2, scene, [this](World& w) { key = &w.Create("BackButton").Add<BackButton>(); });
    world.LoadScene(2);
    world.Tick();
  }
  ~BackBench() { MainManager::ForceClose(); }
  BackButton::Action Note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
  // The release matters: a key still held does not act a second time.
  void Press() {
    key->KeyState(true);
    key->KeyState(false);
  }
};

TEST(BackButton, TheLobbyClosesTheTopmostPanelFirst) {
  BackBench bench("03.Main");
  BackButton& key = *bench.key;
  key.SetActionBackButton(bench.Note("main"));
  key.SetActionBackButton_Setting(bench.Note("settings"));
  key.SetActionBackButton_Chatting(bench.Note("chat"));
  key.KeyState(true);
  key.KeyState(true);  // held: one action only
  key.KeyState(false);
  bench.Press();
  bench.Press();
  bench.Press();
  // Four presses: the chat and settings actions are used up by one press each, while the main
  // action stays and answers the last two.
  EXPECT_EQ(bench.ran, (std::vector<std::string>{"chat", "settings", "main", "main"}));

  bool tutorial = true;
  key.tutorialRunning = [&] { return tutorial; };
  key.exitQuestion = bench.Note("quit?");
  bench.Press();
  EXPECT_EQ(bench.ran.back(), "quit?");
  key.isBack = false;  // the recruit animation
  bench.Press();
  EXPECT_EQ(bench.ran.size(), 5u);
  key.isBack = true;
  // The tutorial still runs here, so after a reset the exit question stays away too.
  key.ResetBackButton();
  bench.Press();
  EXPECT_EQ(bench.ran.size(), 5u);
}

TEST(BackButton, TheBattleWaitsForItsCardsAndResults) {
  BackBench bench("04.MainGame");
  BackButton& key = *bench.key;
  bool covered = true;
  key.battleCovered = [&] { return covered; };
  key.SetActionBackButton_InGame(bench.Note("pause"));
  bench.Press();
  EXPECT_TRUE(bench.ran.empty());
  covered = false;
  // Time stands still, yet the key must keep working.
  bench.world.GetTime().scale = 0;
  bench.Press();
  EXPECT_EQ(bench.ran, std::vector<std::string>{"pause"});

  MainManager::Instance().dataContainer().gameMode = GameMode::IntroMode;
  key.introPause = bench.Note("intro pause");
  key.introContinue = bench.Note("intro continue");
  // The answer is true for both presses, yet the first one pauses and the second continues, so
  // this answer alone does not choose the action.
  key.introPaused = [] { return true; };
  bench.Press();
  bench.Press();
  EXPECT_EQ(bench.ran, (std::vector<std::string>{"pause", "intro pause", "intro continue"}));
}

}  // namespace
}  // namespace ember
