/*
 * Converts a wave of minions into boomers in batches. Add collects the minions, ShootStart hands
 * them to the Shoot routine, and Convert fits each with a carrier from TakeCarrier.
 */
#include "enemies/skills/CreatureShooter.h"

#include "enemies/Enemy.h"
#include "enemies/skills/Boomer.h"
#include "engine/physics/Collider.h"

namespace ember {

void CreatureShooter::OnFirstFrame() {
  if (Object* carrier = boomer.Get()) carrier->SetActive(false);
  if (Object* pool = boomerPool.Get()) pool->SetParent(nullptr);
}

void CreatureShooter::Add(Enemy& minion) { enemies.push_back({minion, minion.EndedLives()}); }

void CreatureShooter::ShootStart() { Start(Shoot(), "Shoot"); }

Routine CreatureShooter::Shoot() {
  // The wave is taken whole, so that the next wave's conversion never meets this one's minions again.
  std::vector<Minion> wave;
  wave.swap(enemies);
  int batch = 0;
  co_await Seconds(wait);
  for (size_t i = 0; i < wave.size(); ++i) {
    Enemy* minion = wave[i].enemy.Get();
    // A pooled enemy that has died and been reused has a higher count of ended lives, so it is
    // passed over.
    const bool sameLife = minion && minion->EndedLives() == wave[i].life;
    if (sameLife && minion->Owner().ActiveSelf()) {
      Convert(*minion);
      ++batch;
    }
    if (i + 1 == wave.size()) break;
    if (!Owner().ActiveInHierarchy()) co_return;
    // Only converted minions count towards a batch. With `wait` at 1, seven live minions turn at 1
    // s (three), 2 s (three) and 3 s (one).
    if (batch >= 3) {
      batch = 0;
      co_await Seconds(wait);
    }
  }
}

Object& CreatureShooter::TakeCarrier() {
  if (Object* pool = boomerPool.Get())
    for (size_t i = 0; i < pool->ChildCount(); ++i) {
      Object& carrier = pool->ChildAt(i);
      // A carrier counts as free while its first child is switched off.
      if (carrier.ChildCount() > 0 && !carrier.ChildAt(0).ActiveSelf()) return carrier;
    }
  // Dereferences the template unchecked; Convert has already returned if there is none.
  Object& made = GetWorld().Instantiate(*boomer, boomerPool.Get());
  made.SetActive(false);
  return made;
}

void CreatureShooter::Convert(Enemy& minion) {
  if (!boomer) return;
  Object& carrier = TakeCarrier();
  carrier.SetParent(&minion.Owner());
  carrier.SetPosition(minion.Position());
  if (auto* blast = carrier.Get<Boomer>()) {
    blast->damage = damage;
    blast->boomerPool = boomerPool;
    blast->creatureShooter = *this;
  }
  // Switched on only after the blast has its damage and links.
  carrier.SetActive(true);
  minion.currentSpeed *= 4;
  minion.stats.hp = 1;
  if (auto* collider = minion.Get<Collider>()) collider->SetTrigger(true);
  minion.enemyTypeState = Enemy::EnemyType::Boomer;
}

}  // namespace ember
