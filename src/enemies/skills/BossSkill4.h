#pragma once
#include "engine/scene/World.h"

namespace ember {

/// A boss that comes with a third of its HP, for the bosses whose other skills make them hard to reach.
class BossSkill4 : public Behaviour<BossSkill4> {
public:
  void OnFirstFrame() override;
};

}  // namespace ember
