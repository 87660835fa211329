/*
 * The goblin alternates between waiting and running: while the mover reports `Ready` a timer
 * counts up, and a full rest or a hit sends the mover to a randomly drawn point. The walking
 * itself is left to `Pathfinder`.
 */
#include "quests/minigames/EscapeGoblin.h"

#include <algorithm>

#include "quests/minigames/Pathfinder.h"
#include "quests/minigames/SpriteDirection.h"

namespace ember {

Object* EscapeGoblin::RandomEscapePoint() {
  if (escapeGoblinTrList.empty()) return nullptr;
  // The upper bound is exclusive: four points give indices 0 to 2. The floor of 1 keeps the range
  // valid for a single point, which is then drawn at index 0.
  const int last = std::max(int(escapeGoblinTrList.size()) - 1, 1);
  return escapeGoblinTrList[size_t(GetWorld().GetRandom().Range(0, last))].Get();
}

bool EscapeGoblin::Resting() const {
  const Pathfinder* mover = pathfinder.Get();
  return mover && mover->pathfinderState == Pathfinder::PathfinderState::Ready;
}

void EscapeGoblin::OnFirstFrame() {
  if (Object* start = RandomEscapePoint())
    if (Pathfinder* mover = pathfinder.Get()) mover->SetPosition(start->Position());
  if (SpriteDirection* facing = spriteDirection.Get()) facing->InitSpriteDirection();
  currentTime = 0;
}

void EscapeGoblin::OnFrame() {
  // Time spent running does not count towards the rest.
  if (!Resting()) return;
  if (currentTime > kRestSeconds) {
    currentTime = 0;
    EscapeDestination();
  } else {
    currentTime += GetWorld().GetTime().delta;
  }
}

void EscapeGoblin::EscapeDestination() {
  Object* point = RandomEscapePoint();
  Pathfinder* mover = pathfinder.Get();
  if (!point || !mover) return;
  currentDestination = *point;
  mover->GetMoveCommand(point->Position());
}

void EscapeGoblin::AttackEscapeGoblin() {
  // A hit in mid-run does not change the destination.
  if (Resting()) EscapeDestination();
}

}  // namespace ember
