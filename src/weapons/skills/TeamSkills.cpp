/*
 * Applies timed or lasting effects to the characters in the battle manager's member list, which is
 * read afresh at each use. The timed boosts share one cycle: Skill ends a running boost, raises
 * the stats and starts a routine that waits out the duration and calls End, and disabling the
 * weapon calls the same End. Raise records the amounts it adds and Lower subtracts exactly those,
 * so changes made to a stat in between survive. The giant's growth runs from the first frame and
 * keeps no record to undo.
 */
#include "weapons/skills/TeamSkills.h"

#include <cmath>

#include "battle/Character.h"
#include "battle/Follow.h"
#include "battle/Formation.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "engine/animation/Bob.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/skills/IceBarrier.h"

namespace ember {
namespace {

/// The team's members in team order, fallen ones included.
std::vector<Character*> Team() {
  std::vector<Character*> team;
  if (GameManager* battle = GameManager::instance.Get())
    for (const Ref<Object>& member : battle->teamMembers)
      if (Character* character = member ? member->Get<Character>() : nullptr) team.push_back(character);
  return team;
}

}  // namespace

// A maximum of 13 gives 2.6 and so 3, while a maximum of 2 gives 0.4 and so 0.
int HealWeapon::HealOf(int maxHp) { return int(std::nearbyint(float(maxHp) * 0.2f)); }

void HealWeapon::HealTeam() {
  for (Character* member : Team()) member->Heal(HealOf(member->maxHp));
}

void BoostSkill::Skill() {
  // One boost at a time: one still running when the next is due is taken back first.
  End();
  Raise();
  active_ = true;
  Start(Boost(), "Boost");
}

Routine BoostSkill::Boost() {
  co_await Seconds(GetDurationTimeAttack());
  End();
}

// The flag lets Lower run once per Raise, whichever comes first: the end of the duration, the next
// Skill or the disabling.
void BoostSkill::End() {
  if (!active_) return;
  active_ = false;
  Stop("Boost");
  Lower();
  HideIcon();
}

void BoostSkill::OnDisable() {
  WeaponBase::OnDisable();
  End();
}

void EnrageWeapon::Raise() {
  plusATK.clear();
  if (!holderDPS) return;
  for (int slot = 0; slot < HolderDPS::kSlots; ++slot) {
    DPS& sheet = holderDPS->SheetAt(slot);
    // Adding four times the power makes five: 10 records 40 and becomes 50. If the sheet gains 5
    // meanwhile, Lower leaves 15.
    plusATK.push_back(sheet.allAttackPower * 4);
    sheet.allAttackPower += plusATK.back();
  }
}

void EnrageWeapon::Lower() {
  for (size_t slot = 0; slot < plusATK.size() && holderDPS; ++slot)
    holderDPS->SheetAt(int(slot)).allAttackPower -= plusATK[slot];
  plusATK.clear();
}

void SonicWeapon::Raise() {
  plusSpeed.clear();
  for (Character* member : Team()) {
    PlayerMove* move = member->playerMove.Get();
    // A member without a PlayerMove still gets an entry of 0, which keeps the list in step with
    // the team order that Lower goes by.
    plusSpeed.push_back(move ? move->speed * 2 : 0);
    if (move) move->speed *= 3;
  }
}

void SonicWeapon::Lower() {
  const std::vector<Character*> team = Team();
  // Entries are matched to members by position, so the team order has to hold while the boost
  // runs.
  for (size_t i = 0; i < plusSpeed.size() && i < team.size(); ++i)
    if (PlayerMove* move = team[i]->playerMove.Get()) move->speed -= plusSpeed[i];
  plusSpeed.clear();
}

void GiantWeapon::OnFirstFrame() {
  WeaponBase::OnFirstFrame();
  Skill();
}

void GiantWeapon::Skill() {
  ShowIcon();
  LevelMainGame* controller = LevelMainGame::Current();
  Formation* formation = controller ? controller->formation.Get() : nullptr;
  // A battle built without the formation's follower still grows its members.
  if (Follow* follow = formation ? formation->Owner().GetInChildren<Follow>(true) : nullptr) follow->distance = 2;
  for (Character* member : Team()) {
    if (!member->Owner().ActiveInHierarchy()) continue;
    member->giantHpFactor *= GetLifeBuff();
    member->maxHp = int(GetLifeBuff() * float(member->maxHp));
    // The fill comes after the new maximum is set and before the display is refreshed, so both use
    // the enlarged value.
    member->currentHp = member->maxHp;
    member->UpdateUI_HP();
    if (SpriteRenderer* sprite = member->chrSprite.Get()) {
      const glm::vec3 scale = sprite->Owner().LocalScale();
      sprite->Owner().SetLocalScale(glm::vec3{scale.x * 2, scale.y * 2, 0});
      // The walk's hop keeps the figure at its rest scale, so the rest grows too.
      if (Bob* walk = member->Get<Bob>(); walk && walk->figure == &sprite->Owner()) walk->ScaleRest(2);
    }
    if (auto* body = member->Owner().Get<CircleCollider>()) body->SetRadius(body->Radius() * 2);
  }
}

void IceBarrierWeapon::OnDisable() {
  WeaponBase::OnDisable();
  isOn = false;
}

}  // namespace ember
