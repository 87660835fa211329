#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace ember::platform {

class Clock;

/// A rewarded ad by the number Load gave it. Zero is none.
struct AdId {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend auto operator<=>(AdId, AdId) = default;
};

enum class AdEventKind { Loaded, Opening, FailedToLoad, FailedToShow, RewardEarned, Closed };

struct AdEvent {
  AdId ad;
  AdEventKind kind = AdEventKind::Loaded;
  std::string message;  ///< why it failed, for the log
};

/// The rewarded-ad client: initialize, load an ad for the configured unit, show it, and its events,
/// handed over on the main thread by Poll. Without an ad unit every load fails, so the game grants
/// rewards at once. With one, showing an ad means the game shows a short panel (see Showing): the
/// reward is earned once it has stayed its time, and closing it ends the ad, earned or not.
class Ads {
public:
  struct Panel {
    AdId ad;
    double secondsLeft = 0;  ///< until the reward is earned
    bool rewardEarned = false;
  };

  /// `clock` is the engine's: it must outlive the Ads.
  Ads(const Clock& clock, std::string appId, std::string unitId, double panelSeconds = 5);

  void Initialize();
  /// A new ad for the unit, already loading.
  AdId Load();
  bool IsLoaded(AdId ad) const;
  /// Shows a loaded ad; any other raises "failed to show".
  void Show(AdId ad);

  /// The next event, if any. Call once a frame (it also moves loading and the panel's time on).
  std::optional<AdEvent> Poll();

  /// The ad being shown, for the panel; nothing when none is.
  std::optional<Panel> Showing() const;
  /// The player closed the panel.
  void ClosePanel();

private:
  enum class State { Loading, Loaded, Showing, Done };
  struct Ad {
    State state = State::Loading;
    double shownAt = 0;
    bool rewarded = false;
  };

  void Raise(AdId ad, AdEventKind kind, std::string message = {});
  void Advance();

  const Clock& clock_;
  std::string appId_;
  std::string unitId_;
  double panelSeconds_;
  bool initialized_ = false;
  std::map<AdId, Ad> ads_;
  std::deque<AdEvent> events_;
  AdId showing_;
  std::uint32_t last_ = 0;
};

}  // namespace ember::platform
