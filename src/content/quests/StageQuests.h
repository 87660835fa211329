#pragma once
#include <filesystem>
#include <utility>
#include <vector>

namespace ember {
struct StageData;
}  // namespace ember

namespace ember::content {

/// Which quest, in which variant, each stage's sub-levels run, as assets/data/stage_quests.json lists them.
class StageQuests {
public:
  static StageQuests Load(const std::filesystem::path& file);
  /// The table of the assets, read once.
  static const StageQuests& Shipped();

  /// Quest number and variant of a stage and sub-level, both from 1; {0, 0} outside the table.
  std::pair<int, int> QuestOf(int stage, int level) const;
  /// Writes them into the stage's record.
  void Apply(StageData& record, int stage, int level) const;

private:
  std::vector<std::vector<std::pair<int, int>>> stages_;
};

}  // namespace ember::content
