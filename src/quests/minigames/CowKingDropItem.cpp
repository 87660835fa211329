/*
 * A killed king's look sets the chest down as it is destroyed, and the chest's clip then calls
 * back by name to credit the ticket to the current level's cow mode manager.
 */
#include "quests/minigames/CowKingDropItem.h"

#include "battle/LevelMainGame.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "quests/minigames/CowModeManager.h"

namespace ember {

// The registered name must stay the same as the one the clip calls.
void CowKingDropItem::OnCreate() { Operations::Register<CowKingDropItem>("EndCowKing", &CowKingDropItem::EndCowKing); }

void CowKingDropItem::EndCowKing() {
  if (LevelMainGame* controller = LevelMainGame::Current())
    if (CowModeManager* cows = controller->cowModeManager.Get()) cows->SetReinforceTicket(1);
}

void CowKingDropItem::DropAt(glm::vec2 point) {
  SetPosition(point);
  Owner().SetActive(true);
  if (Animator* clip = Get<Animator>()) clip->Play(kClip, 0);
}

void CowKingFall::OnDestroy() {
  const Object* parent = Owner().Parent();
  const Enemy* king = parent ? parent->Get<Enemy>() : nullptr;
  // HP left means the look went without a kill, and a pending load means the scene is being
  // replaced; neither drops a chest.
  if (!king || king->stats.hp > 0 || GetWorld().IsLoadPending()) return;
  if (CowKingDropItem* chest = drop.Get()) chest->DropAt(king->Position());
}

}  // namespace ember
