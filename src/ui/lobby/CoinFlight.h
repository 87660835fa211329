#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// One flight of coins from a button to the gold counter. It sits on the hidden pattern that the coin effect
/// copies: child 0 marks the start, child 1 the end, and the children after them are the coins. Once shown,
/// the coins leave one after another, arc up and land on the end, each with a chink, and the copy removes
/// itself when the last has landed.
class CoinFlight : public Behaviour<CoinFlight> {
public:
  float flightTime = 0.55f;
  /// Seconds between two coins' starts.
  float stagger = 0.06f;
  /// How far the coins scatter from the start before they turn home, in reference units.
  float scatter = 90;
  float arc = 160;

  void OnEnable() override;
  void OnFrame() override;
  /// The coins still in the air.
  int Flying() const;

private:
  glm::vec2 CoinAt(size_t coin, float t) const;
  float time_ = 0;
  std::vector<bool> landed_;
};

}  // namespace ember
