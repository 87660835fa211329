/*
 * Keeps a pool of bats and reuses it for every attack. CreateBats fills the pool with inactive
 * bats; Shoot then starts the routine that calls them all back, stops the group, places the bats
 * one by one around it and finally sets the group's body moving. The bats have no body of their
 * own and travel as children of the group. The field's enemy count is kept in step as bats leave
 * and return.
 */
#include "enemies/skills/BatSpawner.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/SkillRange.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {
namespace {

// Takes +1 or -1 and shows the new total on the counter; without a game manager nothing is
// counted.
void CountOneMore(World& world, int change) {
  GameManager* gm = GameManager::instance.Get();
  if (!gm) return;
  gm->nowEnemyValue += change;
  if (auto* hud = BattleLink<EnemyCounterDisplay>(world)) hud->SetNowEnermy(gm->nowEnemyValue);
}

}  // namespace

void BatSpawner::OnFirstFrame() {
  player = BossSkillTools::CentreMember();
  effects.Detach();
}

// Must run before Shoot, which only uses bats already in batList. A second call adds another
// batCount bats to the list instead of replacing it.
void BatSpawner::CreateBats() {
  Object* source = batTemplate.Get();
  if (!source) return;
  source->SetActive(false);
  for (int i = 0; i < batCount; ++i)
    if (Enemy* bat = MakeBat(Position())) {
      bat->Owner().SetActive(false);
      batList.push_back(*bat);
    }
}

// Returns nullptr without a template, or when the copy carries no Enemy. The caller decides
// whether the bat is active.
Enemy* BatSpawner::MakeBat(glm::vec2 position) {
  Object* source = batTemplate.Get();
  if (!source) return nullptr;
  Object& made = GetWorld().Instantiate(*source, &Owner());
  made.SetPosition(position);
  // Weapons look for enemies on the enemy template's layer.
  if (EnemiesManager* manager = EnemiesManager::instance.Get(); manager && manager->enemy) {
    made.SetLayer(manager->enemy->Layer());
    // Only direct children are reached, which is enough for a bat whose look is its only child.
    for (size_t i = 0; i < made.ChildCount(); ++i) made.ChildAt(i).SetLayer(manager->enemy->Layer());
  }
  auto* bat = made.Get<Enemy>();
  if (bat) bat->enemyTypeState = Enemy::EnemyType::Glider;
  return bat;
}

void BatSpawner::Shoot() {
  if (Owner().ActiveInHierarchy()) Start(ReSummonBats(), "ReSummonBats");
}

void BatSpawner::ReadyLook(Enemy& bat) {
  // A bat's death takes its look; the next call gives it a new one from the template's.
  Object& object = bat.Owner();
  if (object.ChildCount() == 0) {
    const Object* source = batTemplate.Get();
    if (!source || source->ChildCount() == 0) return;
    Object& look = GetWorld().Instantiate(source->ChildAt(0), &object);
    look.SetLocalPosition({0, 0});
    // The copied look comes with the template's layer, so it is given the one MakeBat set on the
    // bat.
    look.SetLayer(object.Layer());
  }
  bat.SetVisual(object.ChildAt(0));
  object.ChildAt(0).SetActive(true);
}

// Runs in two passes: the whole swarm is called back and made ready first, then placed bat by bat.
// With the default 30 bats and 0.013 s the placing takes at least 0.39 s, and only then does the
// group move.
Routine BatSpawner::ReSummonBats() {
  World& world = GetWorld();
  for (const Ref<Enemy>& pooled : batList)
    if (Enemy* bat = pooled.Get()) {
      // A bat still flying from the last call leaves the field's count as it is called back.
      if (bat->Owner().ActiveSelf() && bat->stats.hp > 0) CountOneMore(world, -1);
      ReadyLook(*bat);
      bat->Owner().SetActive(false);
    }
  Body* body = Get<Body>();
  // The group has to stand still here, because each bat is placed around its current position.
  if (body) body->SetVelocity({0, 0});
  Object* centre = BossSkillTools::CentreMember();
  if (centre) AimWarning(BossSkillTools::Toward(Position(), centre->Position()));
  PlayEffectSound("slash", 0.5f);
  for (const Ref<Enemy>& pooled : batList) {
    Enemy* bat = pooled.Get();
    if (!bat) continue;
    const glm::vec2 at = Position() + BossSkillTools::InsideUnitCircle(world) * spawnDistance;
    Object& object = bat->Owner();
    object.SetPosition(at);
    bat->stats.damage = damage;
    // Revives a killed bat. It must come after the first pass, which reads the old hp to tell
    // which bats still count.
    bat->stats.hp = 1;
    if (object.ChildCount() > 0) object.ChildAt(0).SetActive(true);
    if (auto* collider = object.Get<Collider>()) collider->SetTrigger(true);
    bat->enemyTypeState = Enemy::EnemyType::Glider;
    // Brings back a bat that was moved elsewhere; only as a child does it fly with the group.
    object.SetParent(&Owner());
    object.SetActive(true);
    effects.ShowEffect(world, at);
    CountOneMore(world, 1);
    co_await Seconds(wait);
  }
  // Looked up again, since the centre member may have moved or gone during the waits. With none,
  // the heading is zero and the swarm stays where it is.
  centre = BossSkillTools::CentreMember();
  const glm::vec2 heading = centre ? BossSkillTools::Toward(Position(), centre->Position()) : glm::vec2{0, 0};
  if (body) body->SetVelocity(heading * speed);
  if (Object* line = flightWarning.Get()) line->SetActive(false);
}

void BatSpawner::AimWarning(glm::vec2 direction) {
  Object* line = flightWarning.Get();
  if (!line) return;
  line->SetPosition(Position());
  // A direction of {0, 1} gives 90 degrees, so the line is expected to lie along its own +x.
  line->SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
  line->SetActive(true);
}

// Makes one extra active bat outside the pool: it is not in batList, so ReSummonBats never calls
// it back, and it keeps the template's damage and hp.
void BatSpawner::SummonBat() {
  const glm::vec2 at = Position() + BossSkillTools::InsideUnitCircle(GetWorld()) * spawnDistance;
  if (Enemy* bat = MakeBat(at)) bat->Owner().SetActive(true);
}

void BatSpawner::End() { GetWorld().Destroy(Owner()); }

}  // namespace ember
