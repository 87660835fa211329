/*
 * Holds the whole team still for two seconds if anyone is inside the trigger when SnareChar
 * starts. The effects are created once, at the first frame, and are paired with formation entries
 * by index. Release ends the hold and hides them.
 */
#include "enemies/skills/Snare.h"

#include "battle/Character.h"
#include "battle/Formation.h"
#include "battle/GameManager.h"
#include "battle/PlayerMove.h"

namespace ember {
namespace {

std::vector<Ref<Object>> TeamEntries() {
  GameManager* gm = GameManager::instance.Get();
  Formation* formation = gm ? gm->formation.Get() : nullptr;
  return formation ? formation->playerCharacterList : std::vector<Ref<Object>>{};
}

}  // namespace

void Snare::OnFirstFrame() {
  Object* source = snareEffectTemplate.Get();
  if (!source) return;
  source->SetActive(false);
  // The pool size is fixed here, so without a formation at this moment no effects are made.
  for (size_t i = 0; i < TeamEntries().size(); ++i) snareEffectList.push_back(GetWorld().Instantiate(*source, nullptr));
}

void Snare::HideEffects() {
  for (const Ref<Object>& effect : snareEffectList)
    if (effect) effect->SetActive(false);
}

void Snare::Release() {
  // Inactive entries are freed too, so a member switched off during the hold does not stay rooted.
  for (const Ref<Object>& entry : TeamEntries())
    if (entry)
      if (auto* move = entry->Get<PlayerMove>()) move->isCanMove = true;
  HideEffects();
}

Routine Snare::SnareChar() {
  if (!charList.Empty()) {
    const std::vector<Ref<Object>> team = TeamEntries();
    for (size_t i = 0; i < team.size(); ++i) {
      Object* entry = team[i].Get();
      if (!entry || !entry->ActiveInHierarchy()) continue;
      if (auto* move = entry->Get<PlayerMove>()) {
        move->isCanMove = false;
        move->isMoving = false;
      }
      // An entry beyond the pool's size is still held, only without an effect.
      if (i < snareEffectList.size())
        if (Object* effect = snareEffectList[i].Get()) {
          effect->SetPosition(entry->Position());
          effect->SetActive(true);
        }
    }
    co_await Seconds(2);
    Release();
  } else {
    co_await Seconds(2);
  }
}

}  // namespace ember
