/*
 * Brings enemies, bosses, minions and dragons onto the field and runs the boss fight's health bar
 * and safe zone. Stage groups wait in a queue that OnStep serves a few at a time, while repeated
 * groups feed the same queue whenever their timers run out. Ordinary enemies are recycled from
 * enemyPool, where an inactive object counts as free, so activating one is what claims it. The
 * spawn paths share a sequence: take an enemy, set type and stats, dress it with MakeVisual, call
 * StartLife, then count it with CountOnField. Bosses are also logged in bossEnemiesList, which
 * UpdateBossHealth watches until their health is gone.
 */
#include "enemies/EnemiesManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/EventContent.h"
#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/StageData.h"
#include "enemies/BattleLinks.h"
#include "enemies/EnemyMarkers.h"
#include "enemies/LimitedArea.h"
#include "enemies/SpawmShapeHoder.h"
#include "enemies/UtilityTools.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/util/Numbers.h"

namespace ember {

Ref<EnemiesManager> EnemiesManager::instance;

namespace {

GameManager* Battle() { return GameManager::instance.Get(); }

// Null without a battle or a centre member; the position code then falls back to the origin or to
// the zone's own position.
Object* CentreMember() {
  GameManager* gm = Battle();
  return gm ? gm->currentCenterCharacter.Get() : nullptr;
}

}  // namespace

void EnemiesManager::OnCreate() { instance = this; }

void EnemiesManager::OnFirstFrame() {
  isStopSpawn = false;
  bossCount = 0;
  player = CentreMember();
  if (!bossHealthBar)
    if (auto* marker = GetWorld().FindObjectOfType<BossHPBar>(true))
      bossHealthBar = marker->Owner().GetInChildren<Slider>(true);
  if (!safeZone) safeZone = GetWorld().FindObjectOfType<LimitedArea>(true);
  if (!enemyObjectPool) enemyObjectPool = Owner();
  if (enemy) {
    // The pool is filled with inactive copies up front. TakeFromPool, SummonMinion and GetDragon
    // add more when none is free.
    for (int i = 0; i < objectCount; ++i) {
      Object& made = GetWorld().Instantiate(*enemy, enemyObjectPool.Get());
      made.SetName("EnemyObjectPool");
      made.SetActive(false);
      enemyPool.push_back(made.Get<Enemy>());
    }
    // The template's capsule size is kept because normal spawns and minions are set back to it.
    if (auto* capsule = enemy->Get<CapsuleCollider>()) collSize = capsule->Size();
  }
  if (Object* effects = dieEffectPool.Get()) effects->SetParent(nullptr);
  Start(DragonClock(), "Dragons");
}

// The queue is served before the repeat timers, so a group that a timer releases in this step
// starts to spawn in the next one at the earliest.
void EnemiesManager::OnStep() {
  ProcessSpawn();
  ProcessRepeatedSpawnGroups();
  UpdateBossHealth();
}

// Equality still passes: with a maximum of 300 and 300 enemies on the field, one more may spawn,
// and at 301 the answer is no. Without a GameManager there is no limit.
bool EnemiesManager::UnderCap() const {
  const GameManager* gm = GameManager::instance.Get();
  return !gm || gm->nowEnemyValue <= gm->maxMonsterCount;
}

int EnemiesManager::Priority() const { return first_frame::kEnemies; }

void EnemiesManager::AddGroupToSpawn(const EnemyData& enemyToSpawn, int groupCount, bool isBoss,
                                     const NormalMonsStat& stats) {
  // A boss may still be queued while spawning is stopped, but ProcessSpawn leaves it waiting until
  // the stop is lifted.
  if (!isBoss && isStopSpawn) return;
  NormalMonsStat normalMonsStat = stats;
  const float t = stageData ? stageData->stageCurrentTimer : 0;
  if (!isBoss) {
    const float attack = float(normalMonsStat.strikingPowe), hp = float(normalMonsStat.hp);
    // Growth is linear in the stage clock. At 300 s, an attack of 100 becomes 100 × 300 × 0.003 +
    // 100 = 190, and 100 HP becomes 160.
    normalMonsStat.strikingPowe = Truncate(attack * t * 0.003f + attack);
    normalMonsStat.hp = Truncate(hp * t * 0.002f + hp);
  }
  // The queue stores only the address of the enemy data, so that data must outlive the entry.
  enemiesSpawnGroupList.push_back({&enemyToSpawn, groupCount, isBoss, normalMonsStat});
}

void EnemiesManager::AddRepeatedSpawn(const StageEvent& stageEvent, bool isBoss, const NormalMonsStat& normalMonsStat) {
  if (isStopSpawn || !stageEvent.enemyToSpawn) return;
  // The stats are stored unscaled. AddGroupToSpawn scales them at each release, so later waves are
  // stronger without the growth compounding.
  EnemiesSpawnGroup group{stageEvent.enemyToSpawn, stageEvent.count, isBoss, normalMonsStat};
  group.SetRepeatSpawn(stageEvent.repeatEverySeconds, stageEvent.repeatCount);
  repeatedSpawnGroupList.push_back(group);
}

void EnemiesManager::ProcessSpawn() {
  if (isStopSpawn || spawnPerFrame <= 0) return;
  for (int served = 0; served < spawnPerFrame && !enemiesSpawnGroupList.empty(); ++served) {
    EnemiesSpawnGroup& head = enemiesSpawnGroupList.front();
    // Clearing out an empty entry also uses up one of this step's turns.
    if (head.count < 1) {
      enemiesSpawnGroupList.erase(enemiesSpawnGroupList.begin());
      continue;
    }
    bossCount = 0;  // one enemy per entry: no template here spawns several at once
    // Copied because SpawnEnemy may add to the queue, and a reallocation would leave head
    // dangling.
    const EnemiesSpawnGroup group = head;
    SpawnEnemy(*group.enemyData, group.isBoss, group.normalMonsStat);
    // The spawn may have queued more; find the head again.
    EnemiesSpawnGroup& again = enemiesSpawnGroupList.front();
    // The count drops even when SpawnEnemy returned nothing, so a normal enemy refused at the cap
    // is given up, not postponed.
    if (--again.count < 1) enemiesSpawnGroupList.erase(enemiesSpawnGroupList.begin());
  }
}

void EnemiesManager::ProcessRepeatedSpawnGroups() {
  if (isStopSpawn) return;
  const float deltaTime = GetWorld().GetTime().delta;
  // Walking backwards lets an entry be erased without skipping the one that moves into its place.
  for (size_t i = repeatedSpawnGroupList.size(); i-- > 0;) {
    EnemiesSpawnGroup& group = repeatedSpawnGroupList[i];
    group.repeatTimer -= deltaTime;
    if (group.repeatTimer >= 0) continue;
    group.repeatTimer = group.timeBetweenSpawn;
    // Taken before the erase, which would invalidate group. A repeatCount of 3 releases the group
    // three times, and the entry goes with the third.
    const EnemiesSpawnGroup copy = group;
    if (--group.repeatCount < 1) repeatedSpawnGroupList.erase(repeatedSpawnGroupList.begin() + long(i));
    AddGroupToSpawn(*copy.enemyData, copy.count, copy.isBoss, copy.normalMonsStat);
  }
}

// Uses the stored player, so SpawnEnemy and ReSpawnEnemy refresh that first in case the centre
// member has changed.
glm::vec2 EnemiesManager::BorderPoint() {
  const glm::vec2 centre = player ? player->Position() : glm::vec2{0, 0};
  return centre + UtilityTools::GenerateRandomPositionSquarePattern(spawnArea, GetWorld().GetRandom());
}

void EnemiesManager::AimAtTeam(Enemy& target) { target.SetTarget(player.Get()); }

// Raises the battle's count of enemies on the field and shows it. It belongs once to each enemy
// that enters, which is why ReSpawnEnemy, moving one already there, does not call it.
void EnemiesManager::CountOnField() {
  GameManager* gm = Battle();
  if (!gm) return;
  ++gm->nowEnemyValue;
  if (auto* hud = BattleLink<EnemyCounterDisplay>(GetWorld())) hud->SetNowEnermy(gm->nowEnemyValue);
}

// Tries the slot under the cursor, then the first free slot, and finally clones the template; null
// means there is no template to clone. With activate false the enemy still looks free to other
// searches, so the caller must switch it on before anything else draws from the pool.
Enemy* EnemiesManager::TakeFromPool(bool activate) {
  Enemy* taken = nullptr;
  bool fromPool = false;
  const int size = int(enemyPool.size());
  if (count < size && enemyPool[size_t(count)] && !enemyPool[size_t(count)]->Owner().ActiveSelf()) {
    taken = enemyPool[size_t(count)].Get();
    fromPool = true;
  } else {
    for (int i = 0; i < size; ++i)
      if (Enemy* free = enemyPool[size_t(i)].Get(); free && !free->Owner().ActiveSelf()) {
        taken = free;
        count = i;
        fromPool = true;
        break;
      }
  }
  if (!taken) {
    if (!enemy) return nullptr;
    Object& made = GetWorld().Instantiate(*enemy, enemyObjectPool.Get());
    made.SetName("AddEnemyClone");
    made.SetActive(false);
    taken = made.Get<Enemy>();
    enemyPool.push_back(taken);
  }
  if (activate) taken->Owner().SetActive(true);
  // A formation advances the cursor only past an enemy it took from the pool; a single spawn always does.
  if (activate || fromPool) {
    ++count;
    // In a pool of 5, taking slot 4 moves the cursor to 5, which wraps to 0.
    if (count >= int(enemyPool.size())) count = 0;
  }
  return taken;
}

// The enemy comes back already active but still at its old position, so the caller has to place it
// at once.
Object* EnemiesManager::DropInEnemy() {
  if (isStopSpawn) return nullptr;
  Enemy* taken = TakeFromPool(true);
  return taken ? &taken->Owner() : nullptr;
}

// Checks neither the spawn stop nor the cap. Because it returns a reference, the enemy template
// must be set whenever the pool has no free enemy.
Enemy& EnemiesManager::SummonMinion(const EnemyData& kind, glm::vec2 position, const NormalMonsStat& normalMonsStat,
                                    float speed) {
  Enemy* taken = nullptr;
  for (const Ref<Enemy>& pooled : enemyPool)
    if (Enemy* free = pooled.Get(); free && !free->Owner().ActiveSelf()) {
      taken = free;
      break;
    }
  if (!taken) {
    Object& made = GetWorld().Instantiate(*enemy, enemyObjectPool.Get());
    made.SetName("AddEnemyClone");
    made.SetActive(false);
    taken = made.Get<Enemy>();
    enemyPool.push_back(taken);
  }
  Object& object = taken->Owner();
  object.SetActive(true);
  object.SetPosition(position);
  object.SetParent(&Owner());
  EnemyLifeList.push_back(taken);
  AimAtTeam(*taken);
  taken->enemyTypeState = Enemy::EnemyType::Normal;
  taken->SetNormalMonsStats(normalMonsStat);
  if (auto* capsule = object.Get<CapsuleCollider>()) capsule->SetSize(collSize);
  MakeVisual(*taken, kind);
  // Set after MakeVisual, which would otherwise replace the requested speed with the one in the
  // enemy data.
  taken->stats.moveSpeed = taken->currentSpeed = speed;
  taken->StartLife();
  CountOnField();
  return *taken;
}

void EnemiesManager::MakeVisual(Enemy& target, const EnemyData& data) {
  // Without a look the method leaves at once, so the speed and the movement flags below stay as
  // they were too.
  if (!data.animatedTemplate) return;
  target.WearLook(*data.animatedTemplate);
  target.stats.moveSpeed = data.stats.moveSpeed;
  target.currentSpeed = data.stats.moveSpeed;
  // A pooled enemy may carry these flags over from its previous life.
  target.isInTornado = false;
  target.isCanMove = true;
}

Enemy* EnemiesManager::SpawnEnemy(const EnemyData& enemyToSpawn, bool isBoss, const NormalMonsStat& normalMonsStat) {
  if (isStopSpawn) return nullptr;
  // Bosses are exempt from the cap.
  if (!isBoss && !UnderCap()) return nullptr;
  player = CentreMember();
  const glm::vec2 position = BorderPoint();
  Enemy* spawned = nullptr;
  if (isBoss) {
    if (!enemy) return nullptr;
    // A boss is a fresh clone that is not added to enemyPool, so its mass and capsule size do not
    // reach later normal enemies.
    Object& made = GetWorld().Instantiate(*enemy, enemyObjectPool.Get());
    made.SetName("EnemyBossClone");
    made.SetActive(true);
    if (auto* body = made.Get<Body>()) body->SetMass(50);
    spawned = made.Get<Enemy>();
  } else {
    Object* taken = DropInEnemy();
    spawned = taken ? taken->Get<Enemy>() : nullptr;
  }
  if (!spawned) return nullptr;
  Object& object = spawned->Owner();
  object.SetPosition(position);
  EnemyLifeList.push_back(spawned);
  AimAtTeam(*spawned);
  auto* capsule = object.Get<CapsuleCollider>();
  if (isBoss) {
    spawned->enemyTypeState = Enemy::EnemyType::Boss;
    spawned->SetBossMonsStats(normalMonsStat);
    if (capsule) capsule->SetSize({2, 3});
    // The first child is taken to be the map marker, so the template's child order matters here.
    if (object.ChildCount() > 0) {
      Object& marker = object.ChildAt(0);
      marker.SetLocalScale(glm::vec3(10, 10, 10));
      if (auto* sprite = marker.Get<SpriteRenderer>()) sprite->sprite = bossMapSprite;
    }
  } else {
    spawned->enemyTypeState = Enemy::EnemyType::Normal;
    spawned->SetNormalMonsStats(normalMonsStat);
    if (capsule) capsule->SetSize(collSize);
  }
  // Comes after SetBossMonsStats because SpawnBossEnemy adds up the bosses' stats.hp.
  if (isBoss) SpawnBossEnemy(*spawned);
  object.SetParent(&Owner());
  MakeVisual(*spawned, enemyToSpawn);
  spawned->StartLife();
  CountOnField();
  return spawned;
}

void EnemiesManager::SpawnShapeEnemy(const EnemyData& enemyToSpawn, bool isBoss, const NormalMonsStat& normalMonsStat,
                                     const StageEvent& stageEvent) {
  // The cap is tested once for the whole formation; DropInEnemySpawnPattern does not test it again
  // for the single enemies.
  if (isStopSpawn || !UnderCap() || !spawmShapeHoder) return;
  const glm::vec2 position = BorderPoint();
  spawmShapeHoder->StartSpawnShape(stageEvent.shapeTypeParticleCount, stageEvent.shapeTypeRangeLenght,
                                   stageEvent.isRepeatedSpawmShape, stageEvent.repeatedSpawmShapeTimer,
                                   stageEvent.repeatedSpawmShapeCount, position, enemyToSpawn, isBoss, normalMonsStat,
                                   stageEvent);
}

Object* EnemiesManager::DropInEnemySpawnPattern(glm::vec2 position, const EnemyData& enemyToSpawn, bool isBoss,
                                                const NormalMonsStat& normalMonsStat) {
  if (isStopSpawn) return nullptr;
  Enemy* taken = TakeFromPool(false);
  if (!taken) return nullptr;
  taken->Owner().SetPosition(position);
  AimAtTeam(*taken);
  if (isBoss) {
    taken->enemyTypeState = Enemy::EnemyType::Boss;
    taken->SetBossMonsStats(normalMonsStat);
    SpawnBossEnemy(*taken);
  } else {
    taken->enemyTypeState = Enemy::EnemyType::Normal;
    taken->SetNormalMonsStats(normalMonsStat);
  }
  // Activated only now, so the enemy is switched on with its position, target and stats already in
  // place.
  taken->Owner().SetActive(true);
  MakeVisual(*taken, enemyToSpawn);
  taken->StartLife();
  CountOnField();
  return &taken->Owner();
}

void EnemiesManager::SpawnBossEnemy(Enemy& newBoss) {
  bossEnemiesList.push_back(newBoss);
  totalBossHealth = 0;
  // The total is rebuilt from every boss still present, so a second boss joins the fight in
  // progress instead of replacing the first.
  for (const Ref<Enemy>& boss : bossEnemiesList)
    if (boss) totalBossHealth += boss->stats.hp;
  if (auto* hud = BattleLink<EnemyCounterDisplay>(GetWorld())) hud->EnableMessage_Boss(true);
  ShowBossBar(true);
  SetBossBarMaximum(totalBossHealth);
  if (LimitedArea* zone = safeZone.Get()) {
    const Object* centre = CentreMember();
    // Half of safeZoneX and safeZoneY, the same fields that UpdateBossHealth passes undivided to
    // restore the zone.
    zone->ResizeMoveZone(zone->safeZoneX * 0.5f, zone->safeZoneY * 0.5f,
                         centre ? centre->Position() : zone->Position());
  }
}

void EnemiesManager::ShowBossBar(bool shown) {
  Slider* bar = bossHealthBar.Get();
  if (!bar) return;
  // Switches the whole marked bar when the slider sits under a BossHPBar, otherwise just the
  // slider's own object.
  auto* marker = bar->Owner().GetInParent<BossHPBar>(true);
  (marker ? marker->Owner() : bar->Owner()).SetActive(shown);
}

void EnemiesManager::SetBossBarMaximum(int total) {
  // At least 1, so that the slider's range is not empty when the total is 0.
  if (Slider* bar = bossHealthBar.Get()) bar->SetRange(0, float(std::max(total, 1)));
}

void EnemiesManager::UpdateBossHealth() {
  if (bossEnemiesList.empty()) return;
  // A boss's HP can stand below 0 after its killing blow, and a dead boss is gone: each counts 0 at least,
  // so one boss's overkill never ends the fight while another lives.
  int maximum = 0;
  currentBossHealth = 0;
  for (const Ref<Enemy>& boss : bossEnemiesList) {
    if (!boss) continue;
    maximum += boss->maxHp;
    // Bosses at -40 and 30 HP count as 30; a plain sum would be -10 and close the fight early.
    currentBossHealth += std::max(boss->stats.hp, 0);
  }
  if (Slider* bar = bossHealthBar.Get()) {
    bar->SetRange(0, float(std::max(maximum, 1)));
    bar->SetValue(float(currentBossHealth), false);
  }
  if (currentBossHealth > 0) return;
  ShowBossBar(false);
  if (auto* hud = BattleLink<EnemyCounterDisplay>(GetWorld())) hud->EnableMessage_Boss(false);
  // Emptying the list makes the next step return at the top, so this ending runs once per fight.
  bossEnemiesList.clear();
  if (LimitedArea* zone = safeZone.Get(); zone && zone->Owner().ActiveInHierarchy()) {
    auto* state = BattleLink<EnemyBattleState>(GetWorld());
    zone->ResizeMoveZone(zone->safeZoneX, zone->safeZoneY, state ? state->QuestCentre() : glm::vec2{0, 0});
  }
}

// Hands out an inactive puff, placed and scaled but not started. The caller must activate it;
// until then another call can return the same one. dieEffectTemplate must be set if no puff is
// free.
Object& EnemiesManager::GetDieEffect(const Object& visual) {
  Object* effect = nullptr;
  for (auto it = dieEffectList.rbegin(); it != dieEffectList.rend(); ++it)
    if (Object* free = it->Get(); free && !free->ActiveSelf()) {
      effect = free;
      break;
    }
  if (!effect) {
    effect = &GetWorld().Instantiate(*dieEffectTemplate, dieEffectPool.Get());
    effect->SetActive(false);
    dieEffectList.push_back(*effect);
  }
  effect->SetPosition(visual.Position());
  const glm::vec2 scale = visual.LossyScale();
  // A puff always faces one way, whichever way the enemy looked.
  effect->SetLocalScale(glm::vec3(scale.x < 0 ? -scale.x : scale.x, scale.y, 0));
  return *effect;
}

Routine EnemiesManager::DragonClock() {
  while (Owner().ActiveInHierarchy()) {
    // The wait comes first, so the first dragons appear one full period after the start.
    // SummonDragon runs as its own routine, and its pauses do not delay this clock.
    co_await Seconds(dragonPeriod);
    Start(SummonDragon());
  }
}

Routine EnemiesManager::SummonDragon() {
  for (int wave = 0; wave < dragonSummonCount; ++wave) {
    // Even waves come from the negative x side and odd waves from the positive one.
    SpawnDragon(wave % 2 == 0 ? -1 : 1);
    co_await Seconds(3);
  }
}

void EnemiesManager::SpawnDragon(int num) {
  if (isStopDragon || !dragonData || BattleMode(GetWorld()) == game_mode::kIntro) return;
  const Object* centreObject = CentreMember();
  const glm::vec2 centre = centreObject ? centreObject->Position() : glm::vec2{0, 0};
  // For num = -1 this is about (-0.71, 0.71), so at distance 25 the wave starts near (-17.7, 17.7)
  // from the centre.
  const glm::vec2 side = glm::normalize(glm::vec2(float(num), 1));
  Random& random = GetWorld().GetRandom();
  for (int i = 0; i < dragonCount; ++i) {
    glm::vec2 offset;
    // Redrawing until the point lies in the unit circle spreads the dragons evenly over a disc,
    // not a square.
    do offset = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    while (glm::dot(offset, offset) > 1);
    Enemy* dragon = GetDragon();
    if (!dragon) return;
    dragon->Owner().SetPosition(centre + 25.0f * side + 4.0f * offset);
    // Set after GetDragon, which marks the enemy as Normal.
    dragon->enemyTypeState = Enemy::EnemyType::Glider;
    // Needs the position set above. The offset cancels out, leaving the direction -side for each
    // dragon, so a wave flies in parallel and keeps its spacing.
    dragon->direction = glm::normalize(centre + 4.0f * offset - dragon->Position());
  }
}

// Takes the first free pooled enemy without moving the pool cursor or testing the cap. The dragon
// is active on return, and SpawnDragon still has to give it a position and a direction.
Enemy* EnemiesManager::GetDragon() {
  Enemy* dragon = nullptr;
  for (const Ref<Enemy>& pooled : enemyPool)
    if (Enemy* free = pooled.Get(); free && !free->Owner().ActiveSelf()) {
      dragon = free;
      break;
    }
  if (!dragon) {
    if (!enemy) return nullptr;
    Object& made = GetWorld().Instantiate(*enemy, enemyObjectPool.Get());
    made.SetName("AddEnemyClone");
    made.SetActive(false);
    dragon = made.Get<Enemy>();
    enemyPool.push_back(dragon);
  }
  dragon->Owner().SetActive(true);
  dragon->SetTarget(CentreMember());
  dragon->enemyTypeState = Enemy::EnemyType::Normal;
  NormalMonsStat stat;
  if (stageData) {
    auto* state = BattleLink<EnemyBattleState>(GetWorld());
    stat = stageData->ServerNormalMonster_MultiplyStat(dragonData->stats.moveSpeed,
                                                       state ? state->Moment() : StageMoment{});
  }
  dragon->SetNormalMonsStats(stat);
  dragon->Owner().SetParent(enemyObjectPool.Get());
  if (auto* collider = dragon->Get<Collider>()) collider->SetTrigger(true);  // dragons fly over the team
  MakeVisual(*dragon, *dragonData);
  dragon->StartLife();
  CountOnField();
  return dragon;
}

// The return value is counted from the active enemies in EnemyLifeList, while the display is given
// the battle's own nowEnemyValue.
int EnemiesManager::EnemyLifeListCount() {
  int alive = 0;
  for (const Ref<Enemy>& logged : EnemyLifeList)
    if (logged && logged->Owner().ActiveInHierarchy()) ++alive;
  if (GameManager* gm = Battle())
    if (auto* hud = BattleLink<EnemyCounterDisplay>(GetWorld())) hud->SetNowEnermy(gm->nowEnemyValue);
  return alive;
}

// Moves an existing enemy to a new border point and aims it again; its stats and look are not
// touched. At the cap it stays where it is.
void EnemiesManager::ReSpawnEnemy(Object& enemyObject) {
  if (!UnderCap()) return;
  Enemy* target = enemyObject.Get<Enemy>();
  if (!target) return;
  player = CentreMember();
  enemyObject.SetPosition(BorderPoint());
  AimAtTeam(*target);
  enemyObject.SetParent(&Owner());
  EnemyLifeList.push_back(target);
}

}  // namespace ember
