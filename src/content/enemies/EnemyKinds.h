#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/DropOnDestroy.h"
#include "enemies/EnemyStats.h"

namespace ember::content {

/// One enemy kind as its data file describes it.
struct EnemyKindRow {
  std::string name;
  std::string art;
  float size = 1;
  float moveSpeed = 1;
  std::string role;                        // "walker", "dragon", "middleBoss", "finalBoss" or "introBoss"
  std::vector<std::string> skills;         // what the kind does besides walking at the team
  std::vector<std::string> minions;        // the kinds its summoning skills call
  int packSize = 3;                        // how many come together, with the "pack" skill
  std::string bullet = "fx_enemy_bullet";  // the art of its shots
};

/// A stage's cast.
struct StageCast {
  int stage = 0;  // 1 to 10; 0 the endless map
  std::vector<std::string> walkers;
  std::string dragon, middleBoss, finalBoss;
  int dragonCount = 0;
  int dragonSummonCount = 0;
};

/// The enemy kinds, stages and drops of `assets/data/enemies.json`, checked at load: a fault names the file
/// and the entry.
struct EnemyTable {
  std::vector<EnemyKindRow> kinds;
  std::vector<StageCast> stages;
  platform::Color hitColor{1, 0.42f, 0.42f, 1};
  std::vector<DropItem> drops;
  std::string fallbackDrop = "Diamond";

  static EnemyTable Load(const std::filesystem::path& file);
  static EnemyTable Parse(std::string_view text, const std::string& fileName);
  const EnemyKindRow* Kind(std::string_view name) const;
  const StageCast* Stage(int stage) const;
  /// Whether a kind of that role is a boss.
  static bool IsBossRole(const std::string& role);
};

/// The battle's enemy kinds with their look templates; the stage and the manager point into it, so it lives
/// as long as the battle scene, on the manager's object.
class EnemyCatalogue : public Behaviour<EnemyCatalogue> {
public:
  std::shared_ptr<std::deque<EnemyData>> kinds = std::make_shared<std::deque<EnemyData>>();

  const EnemyData* Find(std::string_view name) const;
};

}  // namespace ember::content
