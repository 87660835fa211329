/*
 * Builds the computer-steered rival out of the same parts as a team member and ties it to the
 * running battle. The rival gets an enemy hitbox, a steering component that refers to the player's
 * mover, and a dealer holding the weapons in a fixed order. PvpManager joins these, and the
 * controller receives it at the end. The controller's playerMove has to be set before the call.
 */
#include "content/battle/Opponent.h"

#include <algorithm>

#include "battle/BattleLayers.h"
#include "battle/Character.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "content/battle/BattleParts.h"
#include "content/weapons/WeaponTemplates.h"
#include "enemies/Enemy.h"
#include "enemies/opponent/EnemyPlayerMove.h"
#include "enemies/opponent/EnemyWeapon.h"
#include "enemies/opponent/PvpManager.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/World.h"
#include "weapons/WeaponManager.h"

namespace ember::content {
namespace {

constexpr glm::vec2 kRivalStart{0, 7};

/// A trigger that passes what hits it to the character above it. Its marker child stands for the look that
/// an enemy needs to be hurt.
Object& Hitbox(Object& parent, const char* name) {
  Object& hitbox = parent.Child(name);
  hitbox.SetLayer(BattleLayers::enemy);
  auto& enemy = hitbox.Add<Enemy>();
  enemy.enemyTypeState = Enemy::EnemyType::EnemyPlayer;
  // The hitbox exists to be hit; with zero damage, touching it costs the other side nothing.
  enemy.stats.damage = 0;
  hitbox.Add<CircleCollider>(0.45f).SetTrigger(true);
  Object& marker = hitbox.Child("Marker");
  enemy.visual = marker;
  return hitbox;
}

}  // namespace

void BuildOpponent(World& world, LevelMainGame& controller, Object& templates, WeaponCatalogue& weapons,
                   Object& deathPuff) {
  Object& side = world.Create("Opponent");
  Object& rival = BuildTeamMember(side, 1, deathPuff);
  rival.SetName("EnemyCharacter");  // its stats are the leader's sheet
  rival.SetPosition(kRivalStart);
  if (Object* range = rival.Find("ItemRange")) range->SetActive(false);  // the rival picks nothing up
  Hitbox(rival, "RivalHitbox");
  auto& steering = rival.Add<EnemyPlayerMove>();
  steering.levelMainGame = controller;
  steering.enemyMove = rival.Get<PlayerMove>();
  steering.character = controller.playerMove;
  // The marks hang under the side and not under the rival, so they do not move along when the
  // rival walks.
  for (auto* marker : {&steering.myPoint, &steering.frontPoint, &steering.leftpoint, &steering.rightpoint})
    *marker = side.Child("SteeringMark");

  auto& manager = side.Add<PvpManager>();
  manager.levelMainGame = controller;
  manager.enemyChar = rival.Get<Character>();
  Object& hitbox = Hitbox(templates, "PlayerHitbox");
  // Switched off itself as well as through its parent; unlike the rival's own hitbox, this one is
  // only a template.
  hitbox.SetActive(false);
  manager.enemyPlayer = hitbox;

  // The list holds pointers into the catalogue, so the dealer works on the same records and not on
  // copies. The catalogue must outlive the dealer and must not move its elements.
  std::vector<WeaponData*> groups;
  for (WeaponData& weapon : *weapons.weapons)
    if (weapon.serverCode > 0) groups.push_back(&weapon);
  // Weapons with equal codes keep their catalogue order, so the result is the same on every run:
  // codes 3, 0, 1, 3 become 1, 3, 3, with the zero left out above.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const WeaponData* a, const WeaponData* b) { return a->serverCode < b->serverCode; });
  auto& dealer = side.Add<EnemyWeapon>();
  dealer.pvpManager = manager;
  dealer.weaponManager = rival.Get<WeaponManager>();
  dealer.weaponGroups = std::move(groups);
  manager.enemyWeapon = dealer;
  controller.pvpManager = manager;
}

}  // namespace ember::content
