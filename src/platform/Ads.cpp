/*
 * Simulates a rewarded-ad service with a timed panel of the game's own. Load and Show change an
 * ad's state and queue events, and Poll hands those out one at a time. Time moves on only in
 * Advance, which Poll and ClosePanel call, so an ad never becomes loaded unless one of them runs.
 */
#include "platform/Ads.h"

#include "platform/Clock.h"
#include "platform/Log.h"

namespace ember::platform {

Ads::Ads(const Clock& clock, std::string appId, std::string unitId, double panelSeconds)
    : clock_(clock), appId_(std::move(appId)), unitId_(std::move(unitId)), panelSeconds_(panelSeconds) {}

void Ads::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Log::Info("ads ready (application {:?}, rewarded unit {:?})", appId_, unitId_);
}

AdId Ads::Load() {
  Initialize();
  AdId ad{++last_};
  if (unitId_.empty()) {
    // The failed ad still gets its own number, so the queued event can be matched to it; the next
    // Advance drops the entry.
    ads_.emplace(ad, Ad{State::Done});
    Raise(ad, AdEventKind::FailedToLoad, "no ad unit is set");
  } else {
    // Our ads are the game's own panel, so loading has nothing to fetch; it completes at the next poll,
    // as a service's would, never inside the call.
    ads_.emplace(ad, Ad{State::Loading});
  }
  return ad;
}

bool Ads::IsLoaded(AdId ad) const {
  auto found = ads_.find(ad);
  return found != ads_.end() && found->second.state == State::Loaded;
}

void Ads::Show(AdId ad) {
  auto found = ads_.find(ad);
  if (found == ads_.end() || found->second.state != State::Loaded) {
    Raise(ad, AdEventKind::FailedToShow, "the ad is not loaded");
    return;
  }
  // The refused ad stays loaded and can be shown later.
  if (showing_) {
    Raise(ad, AdEventKind::FailedToShow, "another ad is showing");
    return;
  }
  found->second.state = State::Showing;
  found->second.shownAt = clock_.Seconds();
  showing_ = ad;
  Raise(ad, AdEventKind::Opening);
}

std::optional<AdEvent> Ads::Poll() {
  Advance();
  if (events_.empty()) return std::nullopt;
  AdEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

std::optional<Ads::Panel> Ads::Showing() const {
  if (!showing_) return std::nullopt;
  // The lookup cannot miss: a showing ad is never Done, and only ClosePanel removes it, clearing
  // showing_ as well.
  const Ad& ad = ads_.at(showing_);
  double left = std::max(0.0, panelSeconds_ - (clock_.Seconds() - ad.shownAt));
  return Panel{showing_, left, ad.rewarded};
}

void Ads::ClosePanel() {
  if (!showing_) return;
  Advance();  // a reward due by now is earned before the close
  ads_.erase(showing_);
  // Raised before showing_ is cleared, since the event needs the number.
  Raise(showing_, AdEventKind::Closed);
  showing_ = {};
}

void Ads::Raise(AdId ad, AdEventKind kind, std::string message) { events_.push_back({ad, kind, std::move(message)}); }

void Ads::Advance() {
  for (auto& [id, ad] : ads_) {
    if (ad.state == State::Loading) {
      ad.state = State::Loaded;
      Raise(id, AdEventKind::Loaded);
    }
  }
  std::erase_if(ads_, [](const auto& item) { return item.second.state == State::Done; });
  if (showing_) {
    Ad& ad = ads_.at(showing_);
    // The flag makes the reward a single event. With a 5 second panel shown at 10, it comes at the
    // first Advance at 15 or later.
    if (!ad.rewarded && clock_.Seconds() - ad.shownAt >= panelSeconds_) {
      ad.rewarded = true;
      Raise(showing_, AdEventKind::RewardEarned);
    }
  }
}

}  // namespace ember::platform
