#pragma once

namespace ember {

/// What the battle's registry and the weapons ask of a team member on the field. The member component
/// implements it; the registry finds it on each member object.
class FieldMember {
public:
  virtual ~FieldMember() = default;
  /// The member's own multiplier on its sheet's HP: 20 for the opponent mode, raised by the giant skill.
  virtual float HpFactor() const = 0;
  /// A new maximum HP; current HP stays as it is and the HP bar shows the change.
  virtual void SetMaxHp(int maxHp) = 0;
  virtual void SwitchOnRegeneration() = 0;
  /// The pick-up range as a factor of the member's base range.
  virtual void SetPickUpRange(float factor) = 0;
  /// The opponent of the player-versus-opponent mode, whose weapons hit the player's team.
  virtual bool IsEnemyPlayer() const = 0;
};

}  // namespace ember
