/*
 * Reads the table of quests per stage and level, rejects bad numbers while loading, and answers
 * lookups by range check, so a stage outside the table is no error.
 */
#include "content/quests/StageQuests.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/StageData.h"
#include "data/DataFileError.h"
#include "platform/Files.h"

namespace ember::content {

StageQuests StageQuests::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Parsing without exceptions gives a discarded document for a file that did not open as well as
  // for broken JSON, so both end in the error below.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("stages")) throw DataFileError(file.filename().string() + ": no stage table");
  StageQuests table;
  for (const auto& stage : doc.at("stages")) {
    auto& levels = table.stages_.emplace_back();
    for (const auto& entry : stage) {
      // An entry is a pair: [4, 2] is quest 4 in variant 2.
      const int quest = entry.at(0).get<int>(), variant = entry.at(1).get<int>();
      if (quest < 0 || quest > 11 || variant < 1 || variant > 4)
        throw DataFileError(file.filename().string() + ": a quest runs 0 to 11, in variants 1 to 4");
      levels.emplace_back(quest, variant);
    }
  }
  return table;
}

const StageQuests& StageQuests::Shipped() {
  // Loaded on the first call; if that throws, the next call tries again.
  static const StageQuests table = Load(platform::Files::FindAssets() / "data/stage_quests.json");
  return table;
}

std::pair<int, int> StageQuests::QuestOf(int stage, int level) const {
  if (stage < 1 || level < 1 || stage > int(stages_.size())) return {0, 0};
  // Stage 2, level 3 reads stages_[1][2]. The level is checked against its own stage, as stages
  // may differ in length.
  const auto& levels = stages_[size_t(stage - 1)];
  return level > int(levels.size()) ? std::pair{0, 0} : levels[size_t(level - 1)];
}

void StageQuests::Apply(StageData& record, int stage, int level) const {
  const auto [quest, variant] = QuestOf(stage, level);
  record.questNum = quest;
  record.questValue = variant;
}

}  // namespace ember::content
