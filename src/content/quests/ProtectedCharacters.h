#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace ember {
class Character;
class Object;
}  // namespace ember

namespace ember::content {

/// A character of a quest's own that enemies go for: its picture, its solid shape (a box when `box` is set,
/// else a circle; neither when both are zero, for a shape of its children) and whether losing it loses the run.
struct CharacterLook {
  std::string art;
  glm::vec2 size{1.5f, 1.5f};
  float radius = 0.6f;
  glm::vec2 box{0, 0};
  bool protectOne = true;
  bool moves = false;  // a walker is moved by its own component on a kinematic body
};

/// The character, switched off under `parent`: a non-hero on the team's layer that enemies, their shots and
/// the hazards hurt, with a health bar when it is protected.
Character& QuestCharacter(Object& parent, const std::string& name, const CharacterLook& look);

}  // namespace ember::content
