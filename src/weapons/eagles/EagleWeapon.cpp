/*
 * Calls and flies the eagles. Each cycle hides the whole flock, then refills, places and shows as
 * many birds as the stats ask for; hiding and showing do part of the work, since they mark a bird
 * free and restart its flight. In the air, a timed search sets the heading, the physics step turns
 * it into velocity, and trigger events exchange damage with enemies.
 */
#include "weapons/eagles/EagleWeapon.h"

#include <glm/geometric.hpp>

#include "battle/Character.h"
#include "battle/GameManager.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace ember {
namespace {

// The random wait keeps the birds of a flock from all searching and turning in the same frame.
float RetargetTime() { return Random::Shared().Range(0.3f, 0.5f); }

glm::vec2 Towards(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 offset = to - from;
  return glm::length(offset) > 1e-5f ? glm::normalize(offset) : glm::vec2{0, 0};
}

}  // namespace

float EagleSystem::Cycle() {
  for (const Ref<Object>& eagle : attacks)
    if (eagle) eagle->SetActive(false);
  const Character* owner = Owner().GetInParent<Character>(true);
  // Whole-number division: a carrier with 103 maximum HP gives each eagle 20. Without a carrier it
  // is 1.
  const int hp = owner ? owner->maxHp / 5 : 1;
  for (int i = 0; i < weapon->weaponStats.numberOfAttacks; ++i) {
    // Every eagle was just called back, so only a grown flock makes new ones.
    Object& made = TakeFromPool([](const Object& eagle) {
      const auto* bird = eagle.Get<Eagle>();
      return !eagle.ActiveSelf() && bird && bird->isEnd;
    });
    made.SetPosition(Position());
    if (Eagle* eagle = made.Get<Eagle>()) {
      if (Character* life = eagle->eagleCharacter.Get()) {
        life->maxHp = life->currentHp = hp;
        life->isDead = false;
      }
      // Life and flag are restored before the eagle is shown, so it never flies with the last
      // flight's HP.
      eagle->isEnd = false;
    }
    made.SetActive(true);
  }
  PlayEffectSound(weapon->effectSound, weapon->volume);
  return weapon->GetCooldownTime();
}

void Eagle::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (enemy && weapon) enemy->TakeDamage(Truncate(weapon->GetDamage().first));
}

void Eagle::OnTriggerStay(Collider& other) {
  // An enemy touching the eagle attacks it on its own clock, as it attacks a member it touches.
  Enemy* enemy = other.Owner().Get<Enemy>();
  // Obstacles and enemies without damage leave the eagle alone.
  if (enemy && enemy->stats.damage > 0 && enemy->enemyTypeState != Enemy::EnemyType::Obstacle) enemy->Attack(*this);
}

void Eagle::TakeDamage(int damage) {
  if (Character* life = eagleCharacter.Get(); life && !isEnd) life->TakeDamage(damage);
}

int Eagle::MaxHp() const { return eagleCharacter ? eagleCharacter->maxHp : 0; }

void EagleMove::OnEnable() {
  direction = ProjectileSystem::RandomHeading();
  time = 0;
  randTime = RetargetTime();
  target = nullptr;
}

void EagleMove::OnFrame() {
  time += GetWorld().GetTime().delta;
  if (randTime < time) FindTarget();
}

void EagleMove::OnStep() {
  if (rb && weapon) rb->SetVelocity(direction * weapon->GetProjectileSpeed());
  // A zero heading keeps the last facing.
  if (Object* picture = look.Get(); picture && glm::length(direction) > 0)
    picture->SetLocalScale(glm::vec2{direction.x > 0 ? -1.0f : 1.0f, 1.0f});  // the art faces left
}

void EagleMove::FindTarget() {
  time = 0;
  randTime = RetargetTime();
  if (Enemy* nearest = TargetSearch::NearestInCircle(GetWorld(), Position(), kSight)) {
    target = nearest->Owner();
    // The heading is fixed until the next search, so the eagle flies on through its target and
    // turns back afterwards.
    direction = Towards(Position(), nearest->Position());
    return;
  }
  target = nullptr;
  GameManager* battle = GameManager::instance.Get();
  Object* centre = battle ? battle->currentCenterCharacter.Get() : nullptr;
  const glm::vec2 home = centre ? centre->Position() : Position();
  const glm::vec2 jitter{Random::Shared().Range(-1.0f, 1.0f), Random::Shared().Range(-1.0f, 1.0f)};
  // The point lies within 4 of home on each axis: a jitter of (0.5, -1) around (10, 0) gives (12,
  // -4). With no leading member, home is the eagle itself and the heading is random.
  direction = Towards(Position(), home + 4.0f * jitter);
}

}  // namespace ember
