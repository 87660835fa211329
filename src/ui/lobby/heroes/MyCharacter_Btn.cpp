/*
 * Paints a hero button's frame and stars from the tier text in its record.
 */
#include "ui/lobby/heroes/MyCharacter_Btn.h"

#include "engine/scene/Object.h"
#include "engine/util/Numbers.h"

namespace ember {

void MyCharacter_Btn::ShowTier(const std::string tierFrames[4]) {
  const int tier = ParseInt(characterInfo.tier);
  if (tier < 1 || tier > 4) return;
  // Tier 3 takes tierFrames[2] and lights stars 0 to 2.
  if (frame) frame->sprite = tierFrames[tier - 1];
  for (int i = 0; i < 4; ++i) {
    if (stars[i]) stars[i]->SetActive(i < tier);
  }
}

}  // namespace ember
