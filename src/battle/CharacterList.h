#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Character;

/// The visual root of a team member: it carries every hero's figure as a child ("hero_" + number) and shows
/// the one the attack team puts at the member's position. An empty position takes the member off the field.
/// This object is the one that turns to face the walk.
class CharacterList : public Behaviour<CharacterList> {
public:
  struct CharacterSpriteGroup {
    std::string name;
    Ref<Object> hero;
  };

  std::vector<CharacterSpriteGroup> characterSpriteGroupsList;
  Ref<Character> character;
  Ref<Object> currentHero;
  Ref<Object> subText;

  void OnCreate() override;
  /// Shows the hero of the member's team position.
  void InitCharacterList();
  void ChangeCharacter(const std::string& findName);
  /// A preview on a stage button: shows the named hero without touching any member.
  void BonusCharacter(const std::string& findName);
  void OffCharacter();

private:
  void BuildPairs();
  Object* Show(const std::string& findName);
};

}  // namespace ember
