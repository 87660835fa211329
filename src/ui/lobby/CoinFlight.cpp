/*
 * Flies the coin children from the first marker to the second and then destroys its own object.
 * OnEnable resets the clock and the landed flags, one per coin; OnFrame moves each coin along
 * CoinAt and flags it on arrival. The number of children must not shrink during a flight, since
 * coins are found by index.
 */
#include "ui/lobby/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace ember {

namespace {

constexpr size_t kFirstCoin = 2;

glm::vec2 Centre(Object& owner, size_t child) {
  // A missing marker counts as the screen position (0, 0).
  return child < owner.ChildCount() ? RectTransform::Of(owner.ChildAt(child)).ScreenCenter() : glm::vec2{0, 0};
}

}  // namespace

void CoinFlight::OnEnable() {
  time_ = 0;
  const size_t coins = Owner().ChildCount() > kFirstCoin ? Owner().ChildCount() - kFirstCoin : 0;
  landed_.assign(coins, false);
  for (size_t i = 0; i < coins; ++i) RectTransform::Of(Owner().ChildAt(kFirstCoin + i)).SetScreenPosition(CoinAt(i, 0));
}

int CoinFlight::Flying() const { return int(std::count(landed_.begin(), landed_.end(), false)); }

glm::vec2 CoinFlight::CoinAt(size_t coin, float t) const {
  Object& owner = Owner();
  const glm::vec2 from = Centre(owner, 0), to = Centre(owner, 1);
  // Each coin first bursts a little way out on its own bearing, then swings home along a raised arc.
  const float bearing = 2.3999632f * float(coin);  // the golden angle spreads any number of coins evenly
  const glm::vec2 out = from + glm::vec2{std::cos(bearing), std::sin(bearing)} * scatter;
  // The first 0.3 of the flight eases outward: at t = 0.15, burst is 0.5 and the coin is 0.75 of
  // the way out.
  const float burst = std::min(1.0f, t / 0.3f);
  const glm::vec2 start = from + (out - from) * (1 - (1 - burst) * (1 - burst));
  if (t <= 0.3f) return start;
  const float u = (t - 0.3f) / 0.7f;
  const float eased = u * u;
  glm::vec2 at = out + (to - out) * eased;
  // The lift is zero at both ends and equals arc at u = 0.5, so the path joins the burst and the
  // target without a jump.
  at.y -= arc * 4 * u * (1 - u);
  return at;
}

void CoinFlight::OnFrame() {
  // Unscaled time keeps the coins moving when the game's time scale is 0.
  time_ += GetWorld().GetTime().unscaledDelta;
  Object& owner = Owner();
  for (size_t i = 0; i < landed_.size(); ++i) {
    if (landed_[i]) continue;
    Object& coin = owner.ChildAt(kFirstCoin + i);
    // Each coin runs late by its index: with the default values, coin 2 starts at 0.12 s and lands
    // at 0.67 s.
    const float t = (time_ - stagger * float(i)) / flightTime;
    if (t >= 1) {
      landed_[i] = true;
      coin.SetActive(false);
      if (SoundManager::Exists()) SoundManager::Instance().PlayEffectSound("coin", 0.3f);
      continue;
    }
    // A coin still waiting has a negative t; the clamp holds it at the start.
    RectTransform::Of(coin).SetScreenPosition(CoinAt(i, std::max(0.0f, t)));
  }
  // With no coins at all this is true on the first frame, so an empty copy removes itself too.
  if (Flying() == 0) GetWorld().Destroy(owner);
}

}  // namespace ember
