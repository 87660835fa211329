/*
 * Decides which hero figure of a team member is visible and ties the member's sprite and walk
 * animation to it. InitCharacterList lists the children by name, reads the team from the current
 * run and hands the name at the member's position to ChangeCharacter, which switches the figures
 * through Show.
 */
#include "battle/CharacterList.h"

#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "engine/animation/Bob.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Log.h"

namespace ember {

void CharacterList::OnCreate() {
  if (subText) subText->SetActive(false);
}

void CharacterList::BuildPairs() {
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    Object& child = Owner().ChildAt(i);
    characterSpriteGroupsList.push_back({child.Name(), child});
  }
}

void CharacterList::InitCharacterList() {
  characterSpriteGroupsList.clear();
  BuildPairs();
  const BattleRun& run = BattleRun::Current();
  const int position = character ? character->orderCharacter : 0;
  std::string name = position >= 0 && position < int(run.attackTeam.size()) ? run.attackTeam[size_t(position)] : "";
  // A cleared name makes ChangeCharacter switch the whole member off, so in this mode just
  // position 0 keeps its hero.
  if (run.gameMode == game_mode::kPvp && position > 0) name.clear();
  ChangeCharacter(name);
}

Object* CharacterList::Show(const std::string& findName) {
  Object* shown = nullptr;
  for (const CharacterSpriteGroup& pair : characterSpriteGroupsList) {
    if (!pair.hero) continue;
    const bool match = !shown && pair.name == findName;
    pair.hero->SetActive(match);
    if (match) shown = pair.hero.Get();
  }
  return shown;
}

void CharacterList::ChangeCharacter(const std::string& findName) {
  if (findName.empty()) {
    // This object hangs below the member, so the parent is what has to leave the field;
    // currentHero keeps its value.
    if (Object* member = Owner().Parent()) member->SetActive(false);
    return;
  }
  Object* hero = Show(findName);
  if (!hero) return;
  currentHero = hero;
  if (!character) return;
  if (auto* sprite = hero->Get<SpriteRenderer>()) {
    character->chrSprite = sprite;
    character->originalSprite = sprite->sprite;
  }
  // The bob has to move the new figure, or it would go on moving the one set before.
  if (Bob* walk = character->Get<Bob>()) walk->figure = hero;
}

void CharacterList::BonusCharacter(const std::string& findName) {
  BuildPairs();
  if (Object* hero = Show(findName)) {
    currentHero = hero;
  } else {
    platform::Log::Debug("findName");
  }
}

void CharacterList::OffCharacter() {
  for (const CharacterSpriteGroup& pair : characterSpriteGroupsList)
    if (pair.hero) pair.hero->SetActive(false);
}

}  // namespace ember
