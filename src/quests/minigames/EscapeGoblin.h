#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Pathfinder;
class SpriteDirection;

/// The cow mode's goblin: it rests at an escape point, runs to another along a grid path every 8 s or at
/// once when hit, and never picks the last point of its list.
class EscapeGoblin : public Behaviour<EscapeGoblin> {
public:
  static constexpr float kRestSeconds = 8;

  std::vector<Ref<Object>> escapeGoblinTrList;
  Ref<Pathfinder> pathfinder;
  Ref<SpriteDirection> spriteDirection;
  float checkDestinationDistance = 15;
  Ref<Object> currentDestination;
  float currentTime = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void EscapeDestination();
  void AttackEscapeGoblin();

private:
  Object* RandomEscapePoint();
  bool Resting() const;
};

}  // namespace ember
