/*
 * Follows ads from Load through Show to ClosePanel by the events that Poll hands out, on a virtual
 * clock that moves only when a test advances it.
 */
#include "platform/Ads.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace ember::platform {
namespace {

// Empties the queue, so each check sees only the events since the previous one.
std::vector<AdEventKind> Drain(Ads& ads) {
  std::vector<AdEventKind> kinds;
  while (auto event = ads.Poll()) kinds.push_back(event->kind);
  return kinds;
}

using enum AdEventKind;

TEST(Ads, WithoutAnAdUnitEveryLoadFails) {
  VirtualClock clock;
  Ads ads(clock, "", "");
  AdId ad = ads.Load();
  EXPECT_EQ(Drain(ads), std::vector{FailedToLoad});
  EXPECT_FALSE(ads.IsLoaded(ad));
  // Showing an ad that failed to load reports an event and opens no panel.
  ads.Show(ad);
  EXPECT_EQ(Drain(ads), std::vector{FailedToShow});
  EXPECT_FALSE(ads.Showing());
}

TEST(Ads, ThePanelEarnsItsRewardOnlyAfterItsTime) {
  VirtualClock clock;
  Ads ads(clock, "app", "unit", 5);
  AdId first = ads.Load(), second = ads.Load();
  EXPECT_EQ(Drain(ads), (std::vector{Loaded, Loaded}));

  ads.Show(first);
  ads.Show(second);
  EXPECT_EQ(Drain(ads), (std::vector{Opening, FailedToShow})) << "one panel at a time";
  clock.Advance(2);
  // The panel was given 5 seconds, so after 2 there are 3 left.
  EXPECT_NEAR(ads.Showing()->secondsLeft, 3, 1e-6);
  ads.ClosePanel();
  EXPECT_EQ(Drain(ads), std::vector{Closed}) << "closed early: no reward";

  ads.Show(second);
  clock.Advance(5);
  EXPECT_EQ(Drain(ads), (std::vector{Opening, RewardEarned}));
  EXPECT_TRUE(ads.Showing()->rewardEarned);
  ads.ClosePanel();
  EXPECT_EQ(Drain(ads), std::vector{Closed});
  ads.Show(second);
  EXPECT_EQ(Drain(ads), std::vector{FailedToShow}) << "an ad is shown once";
}

}  // namespace
}  // namespace ember::platform
