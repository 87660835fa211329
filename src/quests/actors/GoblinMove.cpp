/*
 * Sets up the goblin's wander radius and first turn, and turns it by mirroring the whole object,
 * children included.
 */
#include "quests/actors/GoblinMove.h"

#include "battle/LevelMainGame.h"
#include "engine/util/Numbers.h"

namespace ember {

void GoblinMove::QuestStart() {
  // Uses the zone's scale at this moment; a later resize does not change `distance`.
  if (const LevelMainGame* controller = LevelMainGame::Current())
    if (const Object* zone = controller->safeZone.Get()) distance = float(RoundHalfEven(0.35f * zone->LocalScale().x));
  StartTurning(0, &GoblinMove::turnGoblin);
  previousPositionX = Position().x;
}

void GoblinMove::Flip() {
  isFacingRight = !isFacingRight;
  glm::vec3 scale = Owner().LocalScale();
  scale.x = -scale.x;
  Owner().SetLocalScale(scale);
}

}  // namespace ember
