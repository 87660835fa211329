#include "battle/PickUp.h"

#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/GetItem.h"
#include "battle/PickUpEffects.h"
#include "engine/audio/SoundBank.h"

namespace ember {

void PickUp::GetPickUp() {
  if (!pickUpSound.empty())
    if (SoundBank* sounds = SoundBank::Current()) sounds->PlayEffect(pickUpSound, kSoundVolume);
  GameManager* battle = GameManager::instance.Get();
  Object* leader = battle ? battle->currentCenterCharacter.Get() : nullptr;
  Character* centre = leader ? leader->Get<Character>() : nullptr;
  // A pick-up without an effect (a chest's shell, an empty slot) is collected all the same.
  if (IPickUpObject* effect = Get<IPickUpObject>(); effect && centre) effect->OnPickUp(*centre);
  if (battle)
    if (GetItem* item = Get<GetItem>()) battle->ClearPickUpMap(*item);
  Object* off = isParentActive && Owner().Parent() ? Owner().Parent() : &Owner();
  off->SetActive(false);
}

}  // namespace ember
