#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "data/PreferenceKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/TutorialMask.h"
#include "ui/tutorial/UI_Tutorial.h"

namespace ember::test {
namespace {

/// The real lobby after an app start with the guide stored at step p, sub-step c, and stages 1-1 and 1-2 won
/// as far as the step implies.
LobbyPlayer Restarted(int p, int c) {
  LobbyPlayer player;
  player.mainEvent = "1";
  player.level = p >= 5 ? 3 : p >= 4 ? 2 : 1;
  player.stored = [p, c](platform::Preferences& store) {
    store.SetInt(prefs::kTutorialProgress, p);
    store.SetInt(prefs::kTutorialContent, c);
    if (p >= 4) store.SetString(prefs::kClearMission1_1, "True");
    if (p >= 5) store.SetString(prefs::kClearMission1_2, "True");
  };
  return player;
}

// Whatever step the app was left in, the lobby it comes back to shows either no mask that holds touches back,
// or one whose hole lies over the real control, which a press there reaches.
TEST(TutorialLobby, ARestartAtAnyStepNeverLeavesAMaskOverNothing) {
  for (int p = 1; p <= 9; ++p)
    for (int c = 1; c <= 7; ++c) {
      SCOPED_TRACE(testing::Message() << "stored " << p << "/" << c);
      LobbyFixture lobby(Restarted(p, c));
      lobby.Frames(10);
      auto* tutorial = lobby.world.FindObjectOfType<UI_Tutorial>();
      ASSERT_NE(tutorial, nullptr);
      const int shown = tutorial->ShownMask();
      if (shown < 0) continue;
      auto* mask = tutorial->tutoBackground[size_t(shown)]->Get<TutorialMask>();
      ASSERT_NE(mask, nullptr);
      if (!mask->Showing() || !mask->blocks || mask->target.empty()) continue;
      Object* control = mask->Target();
      ASSERT_NE(control, nullptr) << "mask " << shown;
      glm::vec2 centre = RectTransform::Of(*control).ScreenCenter();
      for (const auto& seen : lobby.probe.Controls())
        if (seen.object == control) centre = seen.rect.Position() + seen.rect.Size() * 0.5f;
      const Object* hit = Canvas::RaycastAll(lobby.world, centre);
      EXPECT_TRUE(hit && (hit == control || hit->IsChildOf(*control)))
          << "mask " << shown << " over " << control->Name();
    }
}

TEST(TutorialLobby, LeavingTheFirstBattleHalfWayBringsTheGuideBackToItsStage) {
  LobbyFixture lobby(Restarted(3, 4));
  lobby.Frames(10);
  auto* tutorial = lobby.world.FindObjectOfType<UI_Tutorial>();
  EXPECT_EQ(tutorial->ShownMask(), 7);
  EXPECT_TRUE(lobby.Tap("Level1"));
  lobby.Frames(5);
  EXPECT_EQ(tutorial->ShownMask(), 8);
}

TEST(TutorialLobby, AMaskLetsThePressThroughItsHoleOnlyAndTheSkipAboveItFreesTheLobby) {
  LobbyFixture lobby(Restarted(1, 1));
  lobby.Frames(10);
  auto* tutorial = lobby.world.FindObjectOfType<UI_Tutorial>();
  ASSERT_EQ(tutorial->ShownMask(), 1);
  EXPECT_FALSE(lobby.Tap("Level1"));  // under the dim
  EXPECT_TRUE(lobby.Tap("Achieve/Button"));
  lobby.Frames(5);
  EXPECT_EQ(tutorial->ShownMask(), 2);
  EXPECT_TRUE(lobby.Tap("TutoFastSkip"));
  EXPECT_EQ(tutorial->ShownMask(), -1);
  EXPECT_TRUE(tutorial->TutoClear());
}

}  // namespace
}  // namespace ember::test
