#include <gtest/gtest.h>

#include "engine/scene/World.h"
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
    while (note.ActiveSelf() && frames < 100) {
      world.Tick();
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(framesShown(), 30);  // the frame at which half a second has passed
  world.Tick();
  note.SetActive(true);
  EXPECT_EQ(framesShown(), 30);
}

}  // namespace
}  // namespace ember
