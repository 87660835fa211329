/*
 * Ticks a World to check a timer that hides its own object, and buys through an upgrade row that
 * spends rune points. Both drive the real component and then read back the state it left.
 */
#include <gtest/gtest.h>

#include "core/MainManager.h"
#include "engine/scene/World.h"
#include "ui/lobby/PlayerUpgradeUIElement.h"
#include "ui/lobby/UIOffTimer.h"

namespace ember {
namespace {

TEST(LobbySmallPieces, AnOffTimerHidesAfterItsTimeAndCountsAfreshEachShowing) {
  World world;
  Object& note = world.Create("Note");
  auto& timer = note.Add<UIOffTimer>();
  timer.limitTimer = 0.5f;
  auto framesShown = [&] {
    int frames = 0;
    // The cap of 100 ends the loop when the note never hides, so a broken timer gives a wrong
    // count instead of a hang.
    while (note.ActiveSelf() && frames < 100) {
      world.Tick();
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(framesShown(), 30);  // the frame at which half a second has passed
  // This tick passes while the note is hidden and must not shorten the next showing.
  world.Tick();
  note.SetActive(true);
  EXPECT_EQ(framesShown(), 30);
}

TEST(LobbySmallPieces, AnUpgradeIsBoughtOnlyBelowItsTopLevelAndWithThePointsForIt) {
  struct Case {
    int level, points;
    int levelAfter, pointsAfter;
  };
  // 250 points at level 3 pay 100 and leave 150; 99 is one short; level 10 refuses even 500.
  const Case cases[] = {{3, 250, 4, 150}, {3, 99, 3, 99}, {10, 500, 10, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.points);
    World world;
    DataContainer& data = MainManager::Instance().dataContainer();
    data.upgrades = {{.persistentUpgrades = PlayerPersistentUpgrades::HP, .level = c.level}};
    data.runePoints = c.points;
    auto& row = world.Create("Row").Add<PlayerUpgradeUIElement>();
    row.Upgrade();
    EXPECT_EQ(data.upgrades[0].level, c.levelAfter);
    EXPECT_EQ(data.runePoints, c.pointsAfter);
    // The manager outlives each World, so it is closed here to give the next case a new one.
    MainManager::ForceClose();
  }
}

}  // namespace
}  // namespace ember
