/*
 * Reads the experience steps from a JSON file and accepts them only if they form a usable curve: a
 * list that is not empty, of positive whole numbers that never fall. Load fetches the text and
 * Parse checks it, so a text can also be checked without a file. The first fault throws, so a
 * caller never gets a partial table.
 */
#include "content/battle/ExperienceTable.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/DataFileError.h"

namespace ember::content {

ExperienceTable ExperienceTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DataFileError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

// A step that shrinks would make a later level come sooner than an earlier one: a typing slip, not a curve.
ExperienceTable ExperienceTable::Parse(std::string_view text, std::string_view file) {
  // Exceptions are turned off, so broken JSON yields a value that is not an object and ends in the
  // same DataFileError as a missing list.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  const auto found = root.is_object() ? root.find("toNextLevel") : root.end();
  if (!root.is_object() || found == root.end() || !found->is_array() || found->empty())
    throw DataFileError(fmt::format("{}: needs the list \"toNextLevel\"", file));
  ExperienceTable table;
  for (const nlohmann::json& step : *found) {
    // Levels count from 1 and list places from 0, hence `level - 1` in the message for a bad
    // entry: in [100, 0] the zero is reported as toNextLevel[1].
    const size_t level = table.toNextLevel.size() + 1;
    if (!step.is_number_integer() || step.get<int>() <= 0)
      throw DataFileError(fmt::format("{}: toNextLevel[{}] must be a positive whole number", file, level - 1));
    // Equal steps pass: [100, 100, 250] is accepted, while [100, 250, 200] fails with "level 3
    // needs less than level 2".
    if (!table.toNextLevel.empty() && step.get<int>() < table.toNextLevel.back())
      throw DataFileError(fmt::format("{}: level {} needs less than level {}", file, level, level - 1));
    table.toNextLevel.push_back(step.get<int>());
  }
  return table;
}

}  // namespace ember::content
