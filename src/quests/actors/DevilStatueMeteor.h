#pragma once
#include "engine/scene/World.h"

namespace ember {

/// The devil statue's meteor call: 3 s after the statue first stands, and every 5 s after, a shower falls
/// round the member the camera follows, each rock carrying the statue's attack. The shower's area leaves
/// the statue when it is made, so that it stays where it was called while the team runs on.
class DevilStatueMeteor : public Behaviour<DevilStatueMeteor> {
public:
  Ref<Object> meteorRange;  // carries a BossMeteor over a rock with a MeteorDamage
  float coolTime = 5;

  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Routine Meteor();
};

}  // namespace ember
