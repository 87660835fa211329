#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace ember {
class Object;
class StatusBar;
class World;
}  // namespace ember

namespace ember::content {

/// Builders of the battle's parts, shared by its scene and the stage maps.

/// A member object "PlayerCharacter_<slot>" at team position slot − 1 with every hero's figure.
Object& BuildTeamMember(Object& team, int slot, Object& deathPuff);
/// The small health bar under a member's feet; quests scale it under the characters they protect.
StatusBar& BuildHpBar(Object& member);
/// A puff of dust that clears itself: where members fall.
Object& BuildDeathPuff(Object& templates);
/// The pooled pick-up: one child per kind.
Object& BuildPooledPickUp(Object& templates);
/// A pick-up that stands alone on the field: an experience gem of `amount`, coins, or a heal.
enum class LooseKind { Gem, Coin, Heal };
Object& BuildLoosePickUp(Object& parent, const std::string& name, LooseKind kind, int amount, glm::vec2 at);

}  // namespace ember::content
