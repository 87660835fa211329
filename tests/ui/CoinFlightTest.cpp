#include <gtest/gtest.h>

#include "core/FX_Controller.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "ui/lobby/CoinFlight.h"

namespace ember {
namespace {

// Each flight is a copy of the hidden pattern: its coins leave from the start, land on the end and the copy
// goes, while the pattern stays hidden for the next flight; two flights at once do not share coins.
TEST(CoinFlight, CoinsLandOnTheEndAndEachCopyRemovesItself) {
  World world;
  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  RectTransform::Of(canvas).Stretch();
  FX_Controller& fx = canvas.Add<FX_Controller>();
  Object& pattern = canvas.Child("FxCoin");
  RectTransform::Of(pattern).Stretch();
  CoinFlight& flight = pattern.Add<CoinFlight>();
  pattern.Child("Start");
  pattern.Child("End");
  for (int i = 0; i < 4; ++i) ui::Picture(pattern, "Coin", "icon_coin", {72, 72});
  pattern.SetActive(false);
  fx.fx_coin = pattern;
  world.Tick();

  fx.StartFx_Coin(200, 1500, 700, 100, 0);
  fx.StartFx_Coin(500, 1000, 700, 100, 0);
  world.Tick();
  std::vector<CoinFlight*> flights = world.FindObjectsOfType<CoinFlight>();
  ASSERT_EQ(flights.size(), 2u);
  Object& copy = flights[0]->Owner();
  const glm::vec2 firstCoin = RectTransform::Of(copy.ChildAt(2)).ScreenCenter();
  EXPECT_LT(glm::distance(firstCoin, glm::vec2(200, 1500)), 2 * flight.scatter);

  // Just before the last coin lands it has covered nine tenths of the way.
  const float total = flight.flightTime + 3 * flight.stagger;
  world.Tick();
  int frames = 2;
  while (float(frames + 1) / 60 < total) {
    world.Tick();
    ++frames;
  }
  const glm::vec2 lastCoin = RectTransform::Of(copy.ChildAt(5)).ScreenCenter();
  EXPECT_LT(glm::distance(lastCoin, glm::vec2(700, 100)),
            0.1f * glm::distance(glm::vec2(200, 1500), glm::vec2(700, 100)));
  for (int i = 0; i < 10; ++i) world.Tick();
  EXPECT_TRUE(world.FindObjectsOfType<CoinFlight>().empty());
  EXPECT_FALSE(pattern.ActiveSelf());
  EXPECT_EQ(canvas.ChildCount(), 1u);
}

}  // namespace
}  // namespace ember
