#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Ads.h"

namespace ember {

/// Shows rewarded video ads and grants the reward the asking screen named by its code. Four ads load ahead
/// so that one is usually ready; a player without ads, or with none ready, gets the reward at once. Each
/// request grants exactly once, whatever its ad does afterwards.
class RewardedAdManager : public Behaviour<RewardedAdManager> {
public:
  static constexpr int kPreloaded = 4;
  static constexpr int kGoldGood = 421, kFoodGood = 422;

  std::vector<platform::AdId> ad;
  int iRewardType = 0;

  /// What granting a code does; the screens register theirs when they are made.
  void RegisterReward(int code, std::function<void()> grant) { rewards_[code] = std::move(grant); }

  void OnBtnViewAdClicked(int iReward);
  void RewardStart();

  void OnFirstFrame() override;
  void OnFrame() override;

private:
  platform::Ads* Client() const;
  platform::AdId CreateAndLoadRewardedAd();
  void ReplaceFirst();
  /// Grants the pending request's reward, once.
  void Grant();
  void OnEvent(const platform::AdEvent& event);

  std::map<int, std::function<void()>> rewards_;
  bool pending_ = false;
};

}  // namespace ember
