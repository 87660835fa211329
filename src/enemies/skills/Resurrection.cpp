/*
 * Gives a boss its second life. The first frame records the starting HP and arms the part; ReRise
 * then waits `reviveDelay` and Revive restores the boss and destroys this part.
 */
#include "enemies/skills/Resurrection.h"

#include "enemies/EffectSound.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BossSkill13.h"
#include "enemies/skills/Laser.h"
#include "enemies/skills/SkillRange.h"
#include "engine/physics/Collider.h"

namespace ember {

void Resurrection::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  enemiesManager = EnemiesManager::instance;
  Enemy* boss = enemy.Get();
  if (!boss) return;
  // Read at the first frame, so this is the HP the boss returns with.
  StatHp = boss->stats.hp;
  // Directly under the boss, so that switching the boss's parts off at its fall leaves this one on.
  Owner().SetParent(&boss->Owner());
  // Armed only once a boss is found and its HP stored.
  isCanResurrection = true;
}

void Resurrection::ReRise() {
  if (Object* mark = fallenMark.Get()) mark->SetActive(true);
  Ref<Resurrection> self = *this;
  Invoke("Revive", reviveDelay, [self] {
    if (self) self->Revive();
  });
}

void Resurrection::Revive() {
  Enemy* boss = enemy.Get();
  if (!boss) return;
  boss->stats.hp = StatHp;
  boss->currentSpeed = boss->stats.moveSpeed;
  Object& root = boss->Owner();
  // Switches on every direct child, including ones that were off before the fall; the next pass
  // puts the beams out again. The visual is exempt, or a beam inside it would hide the whole boss.
  for (size_t i = 0; i < root.ChildCount(); ++i) root.ChildAt(i).SetActive(true);
  // Beams are lit by their skill, never by standing up.
  for (size_t i = 0; i < root.ChildCount(); ++i)
    if (Object& child = root.ChildAt(i); &child != boss->visual.Get() && child.GetInChildren<Laser>(true))
      child.SetActive(false);
  // Both flags are reset for the new life.
  if (auto* shield = root.GetInChildren<BossSkill13>(true)) shield->spawn1 = shield->spawn2 = false;
  if (auto* collider = root.Get<Collider>()) collider->SetEnabled(true);
  if (EnemiesManager* manager = enemiesManager.Get()) manager->ShowBossBar(true);
  PlayEffectSound("boss_warning", 0.6f);
  GetWorld().Destroy(Owner());
}

}  // namespace ember
