#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// The area of a meteor shower: once started, rocks fall one after another on random spots within it, and
/// then the area hides. A quest's statue uses it too.
class BossMeteor : public Behaviour<BossMeteor> {
public:
  Ref<Object> meteorTemplate;  // carries a MeteorDamage and its clip
  Ref<Object> meteorPool;
  std::vector<Ref<Object>> meteorList;
  int meteorCount = 30;
  float meteorTime = 2;
  float meteorDistance = 5;
  float wait = 1;

  /// Hides the rocks and, when the area is on, starts the shower.
  void AttackStart();
  void ReSummonMeteor(int i);

  void OnFirstFrame() override;

private:
  Routine MakeMeteor();
};

}  // namespace ember
