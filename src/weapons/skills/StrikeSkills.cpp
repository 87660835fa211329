/*
 * One use gathers enemies, drops the spared types and the repeats, and passes the rest to the
 * skill's own Strike. The time stop works differently: it raises a flag on the game manager for
 * its phase and lowers it before the next cool-down.
 */
#include "weapons/skills/StrikeSkills.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"

namespace ember {

bool StrikeSkill::Spared(const Enemy& enemy) {
  using Type = Enemy::EnemyType;
  const Type type = enemy.enemyTypeState;
  return type == Type::Boss || type == Type::Obstacle || type == Type::CreatureBoss;
}

std::vector<Enemy*> StrikeSkill::InReach() const {
  return TargetSearch::EnemiesInCircle(GetWorld(), Position(), GetRange());
}

void StrikeSkill::Skill() {
  // The icon is a ring as wide as the reach.
  if (icon && !IsFieldWide()) icon->SetLocalScale(glm::vec2{GetRange() * 2, GetRange() * 2});
  std::vector<Enemy*> struck;
  for (Enemy* enemy : Gather()) {
    // An enemy with two colliders in reach is listed twice but struck once.
    if (Spared(*enemy) || std::find(struck.begin(), struck.end(), enemy) != struck.end()) continue;
    struck.push_back(enemy);
    // Checked right before the strike, so it takes in whatever the earlier strikes of this use
    // have changed.
    if (enemy->Owner().ActiveInHierarchy() && enemy->stats.hp > 0) Strike(*enemy);
  }
}

// In the default rounding mode nearbyint sends halves to the even number: 5 gives 2.5 and so 2, 7
// gives 3.5 and so 4.
int IntinidateWeapon::HalfOf(int maxHp) { return int(std::nearbyint(float(maxHp) * 0.5f)); }

void IntinidateWeapon::Strike(Enemy& enemy) { enemy.TakeDamage(HalfOf(enemy.maxHp)); }

void CurseOfDeathWeapon::Strike(Enemy& enemy) { enemy.Die(); }

std::vector<Enemy*> ArmageddonWeapon::Gather() const { return TargetSearch::EnemiesOnField(GetWorld()); }

void ArmageddonWeapon::Strike(Enemy& enemy) { enemy.Die(); }

void TimeStopWeapon::OnDisable() {
  WeaponBase::OnDisable();
  // Switched off in mid-phase, the skill may not get to its next BeforeCooldown, so the stop is
  // lifted here too.
  SetTimeStop(false);
}

void TimeStopWeapon::Skill() { SetTimeStop(true); }

void TimeStopWeapon::BeforeCooldown() { SetTimeStop(false); }

void TimeStopWeapon::SetTimeStop(bool stopped) {
  if (!stopped) HideIcon();
  if (GameManager* battle = GameManager::instance.Get()) battle->isTimeStop = stopped;
}

}  // namespace ember
