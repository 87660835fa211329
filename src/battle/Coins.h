#pragma once

#include <string>

#include "engine/scene/World.h"

namespace ember {

/// The coin counter of a member: coins it collects go, with the leader's gold bonus, to the battle's total.
class Coins : public Behaviour<Coins> {
public:
  void Add(int count);
  /// The battle's total as decimal text.
  std::string GetCoinCount() const;
};

}  // namespace ember
