/*
 * Carries the life of a battle character, hero or not: damage, healing, regeneration and death,
 * with isHero choosing the branch. A hero draws its figures from a DPS sheet found by its object's
 * name, and fills its life from it on the first frame. Hits enter through TakeDamage, which calls
 * Die once life falls below 1. A hero's death lowers the battle's chrCount, and the last one ends
 * the game. Changes to life are passed on to the bar through UpdateUI_HP.
 */
#include "battle/Character.h"

#include <algorithm>

#include "battle/BattleRun.h"
#include "battle/BattleScreens.h"
#include "battle/CharacterList.h"
#include "battle/Coins.h"
#include "battle/FirstFrameOrder.h"
#include "battle/Formation.h"
#include "battle/GameManager.h"
#include "battle/GetItemTriggerController.h"
#include "battle/HolderDPS.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/MessageSystem.h"
#include "battle/PlayerMove.h"
#include "battle/StageTime.h"
#include "engine/animation/Bob.h"
#include "engine/animation/HitFlash.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/Body.h"
#include "engine/util/Numbers.h"
#include "weapons/WeaponManager.h"

namespace ember {

int Character::Priority() const { return first_frame::kMembers; }

void Character::OnCreate() {
  if (!isHero) return;
  if (!coins) coins = Get<Coins>();
  if (vfx_RestrictedArea) vfx_RestrictedArea->SetActive(false);
}

// Can return null, so callers check it: a running battle's holder is used even if it is null, and
// the world is searched only when there is no GameManager. A name without a slot falls back to
// sheet 0.
DPS* Character::Sheet() const {
  GameManager* battle = GameManager::instance.Get();
  HolderDPS* holder = battle ? battle->Holder() : GetWorld().FindObjectOfType<HolderDPS>(true);
  if (!holder) return nullptr;
  const int slot = HolderDPS::SlotOfName(Owner().Name());
  return &holder->SheetAt(slot < 0 ? 0 : slot);
}

float Character::HpFactor() const {
  const bool opponentMode = BattleRun::Current().gameMode == game_mode::kPvp;
  return (opponentMode ? float(kOpponentHpFactor) : 1.0f) * giantHpFactor;
}

// A hero starts with full life. Without a sheet it keeps the values it already had, as a character
// that is no hero does. debugDefensive is zeroed for both, so a value set earlier does not last.
void Character::OnFirstFrame() {
  if (isHero) {
    if (GameManager* battle = GameManager::instance.Get()) level = battle->Get<Level>();
    if (DPS* sheet = Sheet()) {
      defensive = sheet->DPS_Defense();
      maxHp = GameManager::MaxHpFor(*sheet, HpFactor());
      currentHp = maxHp;
    }
  }
  debugDefensive = 0;
  UpdateUI_HP();
}

void Character::OnFrame() {
  HP_Regeneration_Second(GetWorld().GetTime().delta);
  // Only members without a body are placed directly; those with one are moved by velocity in
  // OnStep.
  if (isHero && destination && !Get<Body>()) SetPosition(destination->Position());
}

void Character::OnStep() {
  // A member with a body walks onto its point within each step, where the leader will be after it, so that
  // drawing moves the whole team between steps alike; a member that was shoved comes back the same way.
  Body* body = Get<Body>();
  if (!isHero || !destination || !body || (playerMove && playerMove->isCenterPlayer)) return;
  const float step = GetWorld().GetTime().delta;
  // The step is a divisor below, so a zero step must not get through.
  if (step <= 0) return;
  glm::vec2 target = destination->Position();
  if (GameManager* battle = GameManager::instance.Get())
    if (Body* leader = battle->playerRb.Get()) target += leader->Velocity() * step;
  // This velocity covers the whole distance in one step. With a step of 0.02 s, a leader moving at
  // 3 units per second and a point 0.1 ahead in the same direction, the target is 0.16 away and
  // the velocity is 8.
  body->SetVelocity((target - Position()) / step);
}

void Character::HP_Regeneration_Second(float deltaTime) {
  // The timer stands still at full life and keeps the time already gathered, so the next wound may
  // heal sooner than a full interval.
  if (!isHpRegeneration || currentHp >= maxHp) return;
  hpRegenerationTimer += deltaTime;
  if (hpRegenerationTimer >= kRegenerationSeconds) RegenerationHeal();
}

// The share comes from the sheet CurrentPlayerDps returns, not from this member's own. A share of
// 0.25 with a maximum of 900 adds 225, so 800 is capped at 900. With no such sheet the share is 0
// and only the timer restarts.
void Character::RegenerationHeal() {
  if (currentHp <= 0) return;
  float share = 0;
  if (GameManager* battle = GameManager::instance.Get())
    if (HolderDPS* holder = battle->Holder())
      if (DPS* centre = holder->CurrentPlayerDps()) share = centre->DPS_HP_Regeneration();
  currentHp = std::min(maxHp, currentHp + Truncate(share * float(maxHp)));
  UpdateUI_HP();
  hpRegenerationTimer = 0;
}

int Character::ApplyArmor(int damage) {
  const DPS* sheet = Sheet();
  const int result = damage - (sheet ? sheet->DPS_Defense() : 0) - debugDefensive;
  // A hit costs a hero at least 1, whatever the armor: against a defense of 8, damage 12 becomes
  // 4, and damage 3 would be -5 but becomes 1.
  return result < 2 ? 1 : result;
}

void Character::TakeDamage(int damage) {
  // A further hit on a dead hero would run Die again and lower chrCount twice for one member.
  if (isDead) return;
  if (isHero) damage = ApplyArmor(damage);
  currentHp -= damage;
  DamageMessage(damage);
  if (hitFlash) {
    hitFlash->color = hitColor;
    hitFlash->Flash();
  }
  HurtSound();
  if (currentHp < 1) Die();
  UpdateUI_HP();
}

void Character::HurtSound() {
  const double now = GetWorld().GetTime().now;
  // A negative time means no sound has played yet, so the first hit is heard. Skipped hits do not
  // move the time: with a gap of 0.2 s, hits at 1.0, 1.1 and 1.25 sound at 1.0 and 1.25.
  if (hurtSound.empty() || (lastHurtSound_ >= 0 && now - lastHurtSound_ < hurtSoundGap)) return;
  lastHurtSound_ = now;
  if (SoundBank* sounds = SoundBank::Current()) sounds->PlayEffect(hurtSound, 0.5f);
}

void Character::Puff() {
  if (!deathPuff) return;
  Object& puff = GetWorld().Instantiate(*deathPuff, Position());
  puff.SetActive(true);
}

void Character::Die() {
  LevelMainGame* controller = LevelMainGame::Current();
  // The rival only disappears: no puff, and chrCount, which counts the player's side here, is
  // untouched.
  if (isHero && isEnemyPlayer) {
    Owner().SetActive(false);
    return;
  }
  Puff();
  if (isHero) {
    // SetFirstHero runs inside this call, when the object is already inactive but isDead and
    // chrCount have not been updated here yet.
    DeadCharacter();
    GameManager* battle = GameManager::instance.Get();
    if (battle && battle->formation) battle->formation->currentDeadCharacter = this;
    isDead = true;
    if (!battle) return;
    battle->chrCount -= 1;
    if (battle->chrCount > 0) return;
    // The last one: nothing pushes the body, moves it, fires from it or animates it while the loss plays.
    if (Body* body = Get<Body>()) body->SetMass(200);
    if (playerMove) playerMove->SetEnabled(false);
    if (WeaponManager* arms = Get<WeaponManager>())
      if (arms->weaponObjectsContainer) arms->weaponObjectsContainer->SetActive(false);
    if (Bob* walk = Get<Bob>()) walk->SetEnabled(false);
    if (controller) controller->GameOver();
    return;
  }
  // Losing the protected character loses the battle at once, however many heroes are left.
  if (protectOne) {
    if (controller) {
      controller->GameOver();
      controller->ShowQuestFailure();
    }
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(false);
}

void Character::DeadCharacter() {
  Owner().SetActive(false);
  if (GameManager* battle = GameManager::instance.Get()) battle->SetFirstHero();
}

void Character::Heal(int amount) {
  // Healing cannot revive: a character below 1 stays as it is.
  if (currentHp < 1) return;
  currentHp = std::min(maxHp, currentHp + amount);
  UpdateUI_HP();
}

void Character::UpdateUI_HP() {
  if (hpBar) hpBar->SetState(currentHp, maxHp);
}

void Character::DamageMessage(int damage) {
  if (MessageSystem* messages = MessageSystem::instance.Get())
    messages->PostMessage(std::to_string(damage), Position(), false, false);
}

void Character::SetMaxHp(int hp) {
  // currentHp is left alone, so raising the maximum from 900 to 1000 at full life shows 900 of
  // 1000.
  maxHp = hp;
  UpdateUI_HP();
}

void Character::SetPickUpRange(float factor) {
  if (getItemTriggerController) getItemTriggerController->UpdateTriggerRange(factor);
}

}  // namespace ember
