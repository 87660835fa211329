/*
 * Sets up the fairy's wander radius and first turn, and mirrors only the picture child, leaving
 * the fairy's own scale alone.
 */
#include "quests/actors/FairyMove.h"

#include "battle/LevelMainGame.h"
#include "engine/util/Numbers.h"

namespace ember {

void FairyMove::QuestStart() {
  // A zone 60 wide gives a radius of 21; without a main game `distance` keeps its value.
  if (const LevelMainGame* controller = LevelMainGame::Current())
    distance = float(RoundHalfEven(0.35f * controller->safeZoneX));
  StartTurning(0, &FairyMove::turnFairy);
  previousPositionX = Position().x;
}

void FairyMove::Flip() {
  isFacingRight = !isFacingRight;
  if (Object* picture = sprite.Get()) {
    glm::vec3 scale = picture->LocalScale();
    scale.x = -scale.x;
    picture->SetLocalScale(scale);
  }
}

}  // namespace ember
