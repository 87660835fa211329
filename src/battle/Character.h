#pragma once

#include <string>

#include "battle/FieldMember.h"
#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

class Enemy;

class CharacterList;
class Coins;
class DPS;
class GetItemTriggerController;
class HitFlash;
class Level;
class PlayerMove;
class SpriteRenderer;
class StatusBar;

/// One member of the player's team on the field: its hit points, armour and regeneration, the flash and red
/// number of a hit, heals, and its death, which hands the lead to the next member or, for the last one, loses
/// the battle. The same component serves the opponent mode's rival and a quest actor the player must protect.
/// `TakeDamage` is the one way enemies, bullets, beams, hazards and boss skills hurt a member.
class Character : public Behaviour<Character>, public FieldMember {
public:
  Ref<PlayerMove> playerMove;
  int maxHp = 1000;
  int currentHp = 1000;
  int defensive = 0;  // for display; damage reads the sheet again
  int debugDefensive = 0;
  float hpRegenerationTimer = 0;
  Ref<Object> weapons;  // the container of the member's weapon objects
  Ref<StatusBar> hpBar;
  Ref<Level> level;
  Ref<Coins> coins;
  bool isDead = false;
  Ref<CharacterList> characterList;
  Ref<Object> destination;  // the formation point this member stands on
  Ref<Object> vfx_RestrictedArea;
  Ref<SpriteRenderer> chrSprite;
  std::string originalSprite;
  bool isHero = true;
  bool protectOne = false;
  bool isEnemyPlayer = false;
  platform::Color hitColor = platform::Color::White();
  int orderCharacter = 0;  // the team position whose hero this object shows, 0 to 4
  bool isHpRegeneration = false;
  Ref<GetItemTriggerController> getItemTriggerController;
  Ref<HitFlash> hitFlash;
  /// Left where the member falls: a puff of dust that clears itself.
  Ref<Object> deathPuff;
  Ref<Enemy> charEnemy;  // the opponent mode: the hitbox that passes hits to this character
  std::string hurtSound = "hero_hurt";
  /// Hits closer together than this make one sound.
  float hurtSoundGap = 0.25f;
  /// Raised by the giant skill; multiplies the sheet's HP on top of the opponent mode's factor.
  float giantHpFactor = 1;

  static constexpr float kRegenerationSeconds = 5;
  static constexpr int kOpponentHpFactor = 20;

  int Priority() const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

  void TakeDamage(int damage);
  /// Damage after the sheet's defense; at least 1 always lands.
  int ApplyArmor(int damage);
  void Heal(int amount);
  void FullHeal() { Heal(maxHp); }
  void RegenerationHeal();
  void HP_Regeneration_Second(float deltaTime);
  void UpdateUI_HP();
  void DamageMessage(int damage);
  void DeadCharacter();
  void ApplyPersistantUpgrades() { maxHp += maxHp / 10; }

  /// The stat sheet of this member's team position (position 0 for an unknown name), or nullptr with no holder.
  DPS* Sheet() const;

  // What the registry and weapons ask of a member.
  float HpFactor() const override;
  void SetMaxHp(int hp) override;
  void SwitchOnRegeneration() override { isHpRegeneration = true; }
  void SetPickUpRange(float factor) override;
  bool IsEnemyPlayer() const override { return isEnemyPlayer; }

private:
  void Die();
  void Puff();
  void HurtSound();
  double lastHurtSound_ = -1;
};

}  // namespace ember
