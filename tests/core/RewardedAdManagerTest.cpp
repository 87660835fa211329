/*
 * Checks that a request for a rewarded ad pays once when it should and not at all when the ad is
 * closed early. Each case has its own bench, in its own block, so that one manager is closed
 * before the next is built. Time passes only through Seconds, which moves the clock and the world
 * together.
 */
#include "core/RewardedAdManager.h"

#include "core/MainManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "net/ApiHarness.h"
#include "platform/Clock.h"

namespace ember {
namespace {

/// The ad manager with the platform's ad client on a virtual clock.
struct AdBench {
  World world;
  // Must stand before the ad client, which is constructed with it.
  platform::VirtualClock clock;
  platform::Ads ads;
  testing_net::TemporaryPreferences store;
  RewardedAdManager* manager = nullptr;
  int grants = 0;

  explicit AdBench(std::string unit) : ads(clock, "app", std::move(unit), 5) {
    Services& services = Services::Get();
    services = Services{};
    services.ads = &ads;
    services.wallClock = &clock;
    services.preferences = &store.store;
    manager = &world.Create("Ads").Add<RewardedAdManager>();
    // Both numbers raise one counter, so it tells how many grants came, not which reward they
    // were.
    manager->RegisterReward(421, [this] { ++grants; });
    manager->RegisterReward(1152, [this] { ++grants; });
    world.Tick();
    world.Tick();
  }
  ~AdBench() {
    MainManager::ForceClose();
    // The services point at members of this bench and must not outlive it.
    Services::Get() = Services{};
  }
  void Seconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      clock.Advance(1.0 / 60);
      world.Tick();
    }
  }
};

TEST(RewardedAdManager, GrantsOncePerRequest) {
  {
    AdBench bench("");  // no ad unit: no ad is ever ready
    ASSERT_EQ(bench.manager->ad.size(), 4u);
    bench.manager->OnBtnViewAdClicked(1152);
    bench.Seconds(1);
    EXPECT_EQ(bench.grants, 1);
    EXPECT_EQ(bench.manager->ad.size(), 4u);
  }
  {
    AdBench bench("unit");
    MainManager::Instance().records().userInfo.adRemoveYN = "1";
    bench.manager->OnBtnViewAdClicked(1152);
    // With ads removed the grant comes within the click itself, before any frame has run.
    EXPECT_EQ(bench.grants, 1);
    EXPECT_FALSE(bench.ads.Showing());
  }
  {
    AdBench bench("unit");
    bench.manager->OnBtnViewAdClicked(421);
    ASSERT_TRUE(bench.ads.Showing());
    bench.Seconds(6);
    bench.ads.ClosePanel();
    bench.Seconds(1);
    EXPECT_EQ(bench.grants, 1);
    // The reward's number is part of the key, and the stored time must be readable again.
    EXPECT_TRUE(prefs::ParseLocalTime(bench.store.store.GetString("sTimeADCoolTime_421")).has_value());
    EXPECT_EQ(bench.manager->ad.size(), 4u);
  }
  {
    AdBench bench("unit");
    bench.manager->OnBtnViewAdClicked(421);
    bench.Seconds(2);
    bench.ads.ClosePanel();  // closed before the reward
    bench.Seconds(1);
    EXPECT_EQ(bench.grants, 0);
  }
}

}  // namespace
}  // namespace ember
