/*
 * Keeps a queue of preloaded ads and one pending reward. A click stores the reward code and raises
 * the pending flag; the reward then comes at once or through the ad events, which are polled each
 * frame. Whichever path reaches `Grant` first takes the flag down, so later events for the same
 * request grant nothing.
 */
#include "core/RewardedAdManager.h"

#include "core/MainManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace ember {

platform::Ads* RewardedAdManager::Client() const { return Services::Get().ads; }

void RewardedAdManager::OnFirstFrame() {
  platform::Ads* ads = Client();
  // Without an ad client the queue stays empty, and a later click grants its reward at once.
  if (!ads) return;
  ads->Initialize();
  for (int i = 0; i < kPreloaded; ++i) {
    platform::Log::Debug("Try To Add ad{}", i);
    ad.push_back(CreateAndLoadRewardedAd());
    platform::Log::Debug("End To Add ad{}", i);
  }
}

// Needs a client; both callers check for one first.
platform::AdId RewardedAdManager::CreateAndLoadRewardedAd() { return Client()->Load(); }

void RewardedAdManager::ReplaceFirst() {
  if (!Client()) return;
  // The new ad joins at the back and the front one leaves, so the queue keeps its length: ads 1,
  // 2, 3, 4 become 2, 3, 4, 5.
  ad.push_back(CreateAndLoadRewardedAd());
  if (!ad.empty()) ad.erase(ad.begin());
}

void RewardedAdManager::OnBtnViewAdClicked(int iReward) {
  MainManager& mm = MainManager::Instance();
  mm.records().isAdViewMode = true;
  iRewardType = iReward;
  pending_ = true;
  platform::Log::Debug("ad request {} with {} ads", iReward, ad.size());
  platform::Ads* ads = Client();
  if (mm.records().userInfo.adRemoveYN == "1") {
    platform::Log::Debug("!!!!! adSkip");
    return Grant();
  }
  if (ads && !ad.empty() && ads->IsLoaded(ad.front())) {
    ads->Show(ad.front());
    return;
  }
  // No ad is ready: the reward comes at once, and the unready ad makes room for a new one.
  Grant();
  ReplaceFirst();
}

void RewardedAdManager::Grant() {
  if (!pending_) return;
  // Cleared before the reward runs, so a reward that itself asks for another ad keeps the flag
  // that request raises.
  pending_ = false;
  RewardStart();
}

void RewardedAdManager::RewardStart() {
  // Only these two rewards record their time, each under a key made from its code, such as "421".
  // The device's system clock stands in when no clock service is set.
  if (iRewardType == kGoldGood || iRewardType == kFoodGood) {
    platform::Preferences* store = Services::Get().preferences;
    const platform::Clock* clock = Services::Get().wallClock;
    if (store) {
      const auto now = clock ? clock->Now() : std::chrono::system_clock::now();
      store->SetString(prefs::AdCoolTimeKey(std::to_string(iRewardType)), prefs::LocalTimeText(now));
    }
  }
  // A code with no registered reward, or with an empty function, grants nothing, though its
  // request is used up.
  auto grant = rewards_.find(iRewardType);
  if (grant != rewards_.end() && grant->second) grant->second();
}

void RewardedAdManager::OnFrame() {
  platform::Ads* ads = Client();
  if (!ads) return;
  while (std::optional<platform::AdEvent> event = ads->Poll()) OnEvent(*event);
}

void RewardedAdManager::OnEvent(const platform::AdEvent& event) {
  switch (event.kind) {
    case platform::AdEventKind::Loaded: platform::Log::Debug("!!!!!!!!!ad Loaded {}", event.ad.id); break;
    case platform::AdEventKind::Opening: platform::Log::Debug("!!!!!!!!!ad OnAdOpening {}", event.ad.id); break;
    case platform::AdEventKind::RewardEarned: Grant(); break;
    case platform::AdEventKind::Closed:
      MainManager::Instance().records().isAdViewMode = false;
      // An ad closed before its reward grants nothing.
      pending_ = false;
      ReplaceFirst();
      break;
    case platform::AdEventKind::FailedToShow:
      platform::Log::Debug("!!!!!!!!!ad OnAdFailedToShow  : {}", event.message);
      Grant();
      break;
    case platform::AdEventKind::FailedToLoad:
      platform::Log::Debug("!!!!!!!!!ad OnAdFailedToLoad {} {}", event.ad.id, event.message);
      break;
  }
}

}  // namespace ember
