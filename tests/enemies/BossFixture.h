#pragma once
#include <numeric>
#include <string>
#include <vector>

#include "battle/StageData.h"
#include "content/stages/BossSkills.h"
#include "enemies/EnemyFixture.h"

namespace ember::test {

/// The enemy fixture with boss kinds built as the stages build them, and a stage whose normal enemies have
/// 100 HP and an attack of 5, for the skills that summon.
class BossSkillTest : public EnemyFixture {
protected:
  StageData stage;

  void SetUp() override {
    EnemyFixture::SetUp();
    stage.missionNum = 1;
    stage.monServerZ = 100;
    manager->stageData = &stage;
  }
  /// A boss kind whose look carries the named skills, as the stages build them.
  EnemyData BossKind(const std::vector<std::string>& skills, std::vector<const EnemyData*> minions = {}) {
    Object& templates = world.Create("BossTemplates");
    templates.SetActive(false);
    EnemyData kind = Kind(templates, "Boss", 1);
    content::SkillLook look{"enemy_sporeling", 2, "fx_enemy_bullet", true};
    look.minions = std::move(minions);
    content::AddBossSkills(*kind.animatedTemplate, look, skills);
    return kind;
  }
  Enemy& SpawnBoss(const EnemyData& kind, glm::vec2 at, int attack = 40, int hp = 100000) {
    Enemy* boss = manager->SpawnEnemy(kind, true, Stats(hp, 0, attack));
    if (!boss) throw std::runtime_error("spawn refused");
    boss->Owner().SetPosition(at);
    return *boss;
  }
  int Taken() const { return std::accumulate(member->hits.begin(), member->hits.end(), 0); }
};

}  // namespace ember::test
