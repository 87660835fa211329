/*
 * Picks the team's leader, attaches the formation to it and gives the standing members their
 * points. ParentSet does the whole job, on the first frame and again whenever the registry
 * re-centres the team. It also updates the registry's centre character and body, the aim and the
 * camera, so these follow the same leader. previousCenterCharacter carries the old leader from one
 * call to the next, which is how a change of lead is noticed.
 */
#include "battle/Formation.h"

#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Log.h"
#include "weapons/WeaponManager.h"
#include "weapons/WeaponsPassive.h"

namespace ember {

int Formation::Priority() const { return first_frame::kFormation; }

void Formation::OnFirstFrame() {
  isFirst = true;
  formationName = BattleRun::Current().formation;
  // The points are markers for the editor's eye only.
  for (const FormationType& type : formationType)
    for (const PointGroup& group : type.pointGroupList)
      if (group.point)
        if (auto* sprite = group.point->Get<SpriteRenderer>()) sprite->SetEnabled(false);
  ParentSet();
}

const Formation::FormationType* Formation::UpdateFormation(const std::string& findNameFormation) const {
  for (const FormationType& type : formationType)
    if (type.name == findNameFormation) return &type;
  return nullptr;
}

void Formation::ParentSet() {
  GameManager* battle = GameManager::instance.Get();
  Object* leader = nullptr;
  for (const Ref<Object>& member : playerCharacterList)
    if (member && member->ActiveInHierarchy()) {
      leader = member.Get();
      break;
    }
  // Read before the registry's centre is overwritten below; it serves only the log message.
  Character* previous =
      battle && battle->currentCenterCharacter ? battle->currentCenterCharacter->Get<Character>() : nullptr;
  if (leader && battle) {
    Owner().SetParent(leader, false);
    Owner().SetLocalPosition({0, 0});
    centerChar = leader;
    battle->currentCenterCharacter = leader;
    battle->playerRb = leader->Get<Body>();
    if (PlayerMove* mover = leader->Get<PlayerMove>()) mover->OnAimPoint();
    // Must run while previousCenterCharacter still names the old leader, since that is where the
    // weapons come from. On the first call it is null and nothing is handed over.
    HandOverWeapons(*leader);
    if (battle->levelMainGame) battle->levelMainGame->LookTargetCamera(*leader);
  }
  // If no name matches, the earlier index stays. It is -1 at first, and DestinationInput then
  // returns without handing out points.
  for (size_t i = 0; i < formationType.size(); ++i)
    if (formationType[i].name == formationName) currentPointGroup = int(i);
  Character* centre = leader ? leader->Get<Character>() : nullptr;
  if (centre == previous) platform::Log::Debug("인게임 장신구 승계 내용 없음");
  isFirst = false;
  previousCenterCharacter = centre;
  DestinationInput();
}

void Formation::HandOverWeapons(Object& newLeader) {
  GameManager* battle = GameManager::instance.Get();
  Character* centre = newLeader.Get<Character>();
  WeaponManager* arms = newLeader.Get<WeaponManager>();
  Object* container = arms && arms->weaponObjectsContainer ? arms->weaponObjectsContainer.Get() : nullptr;
  // Done before the early return below, so the passive gets its parent even when no weapons change
  // hands.
  if (battle)
    if (WeaponsPassive* passive = battle->Get<WeaponsPassive>()) passive->weaponParent = container;
  if (!previousCenterCharacter || !container || previousCenterCharacter.Get() == centre) return;
  // The fallen leader's weapon-type weapons follow the lead; its own basic attack stays with it.
  WeaponManager* fallenArms = previousCenterCharacter->Get<WeaponManager>();
  Object* fallenContainer = fallenArms ? fallenArms->weaponObjectsContainer.Get() : nullptr;
  if (!fallenContainer) return;
  // Collected first and moved afterwards, because re-parenting changes the child list this loop
  // walks by index.
  std::vector<WeaponBase*> handed;
  for (size_t i = 0; i < fallenContainer->ChildCount(); ++i) {
    WeaponBase* weapon = fallenContainer->ChildAt(i).Get<WeaponBase>();
    if (weapon && weapon->weaponData && weapon->weaponData->isWeapon) handed.push_back(weapon);
  }
  for (WeaponBase* weapon : handed) {
    weapon->Owner().SetParent(container, false);
    weapon->Owner().SetLocalPosition({0, 0});
  }
  // A second pass, so every handed weapon already sits in the new container when the first
  // SuccessionWeapon runs.
  for (WeaponBase* weapon : handed) {
    weapon->SuccessionWeapon();
    arms->weapons.push_back(weapon);
  }
}

void Formation::DestinationInput() {
  if (currentPointGroup < 0 || currentPointGroup >= int(formationType.size())) return;
  const std::vector<PointGroup>& points = formationType[size_t(currentPointGroup)].pointGroupList;
  // Counts standing members, not team positions: if the first of five is down, the second gets
  // point 0 and the fifth point 3. A member with no point left gets an empty destination.
  size_t k = 0;
  for (const Ref<Object>& member : playerCharacterList) {
    if (!member || !member->ActiveInHierarchy()) continue;
    if (Character* character = member->Get<Character>())
      character->destination = k < points.size() ? points[k].point : Ref<Object>();
    ++k;
  }
}

}  // namespace ember
