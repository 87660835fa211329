#pragma once
#include "engine/scene/World.h"

namespace ember {

class Collider;
class MonsterSpawner;

/// A release trigger of a herd: the member the camera follows crossing it sets the herd on the team.
class MonsterToPlayerTrigger : public Behaviour<MonsterToPlayerTrigger> {
public:
  Ref<MonsterSpawner> monsterSpawner;  // filled in by the herd's spawner

  void OnTriggerEnter(Collider& other) override;

  /// Whether the collider is the followed member's own: an object with a character, and the one the camera
  /// follows, not a weapon or a part under it.
  static bool IsFollowedMember(const Collider& other);
};

}  // namespace ember
