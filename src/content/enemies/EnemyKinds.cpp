/*
 * Reads the enemy data file into an EnemyTable and refuses it at the first fault. Load fetches the
 * text and passes it to Parse, which checks the kinds, then the stages, then the flash colour and
 * the drops; stages come after kinds because they refer to them by name. The small readers Field,
 * Text and Number all report through Fault, so their messages share one form. Later code can rely
 * on names in a parsed table leading to an existing kind. The lookups at the end return pointers
 * into their containers, or null when nothing matches.
 */
#include "content/enemies/EnemyKinds.h"

#include "content/stages/BossSkills.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace ember::content {
namespace {

using nlohmann::json;

// A message reads like: enemies.json: kinds[2]: missing "art". Being marked noreturn, it lets
// callers carry on after a failed check without an else branch.
[[noreturn]] void Fault(const std::string& file, const std::string& entry, const std::string& problem) {
  throw std::runtime_error(file + ": " + entry + ": " + problem);
}

// The result refers into the parsed document, so it is valid only while that document lives. A
// value that is no object counts as missing the key.
const json& Field(const json& object, const char* key, const std::string& file, const std::string& entry) {
  if (!object.is_object() || !object.contains(key)) Fault(file, entry, std::string("missing \"") + key + "\"");
  return object.at(key);
}

// An empty string is refused just like a value of the wrong type.
std::string Text(const json& object, const char* key, const std::string& file, const std::string& entry) {
  const json& value = Field(object, key, file, entry);
  if (!value.is_string() || value.get<std::string>().empty()) Fault(file, entry, std::string(key) + " is no text");
  return value.get<std::string>();
}

// Both bounds are allowed values. Callers that want a whole number cast the result, so the check
// comes before the fraction is cut: a packSize of 2.7 becomes 2, while 6.5 is refused although it
// would have been cut to 6.
float Number(const json& object, const char* key, const std::string& file, const std::string& entry, float low,
             float high) {
  const json& value = Field(object, key, file, entry);
  if (!value.is_number()) Fault(file, entry, std::string(key) + " is no number");
  const float number = value.get<float>();
  if (number < low || number > high) Fault(file, entry, std::string(key) + " is out of range");
  return number;
}

}  // namespace

EnemyTable EnemyTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // Faults found in the content carry the bare file name; the failure to open above gives the
  // whole path.
  return Parse(text.str(), file.filename().string());
}

EnemyTable EnemyTable::Parse(std::string_view text, const std::string& file) {
  // The last argument switches the library's parse exceptions off. Broken text then yields a
  // discarded value, which is reported in the same form as the other faults.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) Fault(file, "file", "is not JSON");
  EnemyTable table;
  const json& kinds = Field(root, "kinds", file, "file");
  for (size_t i = 0; i < kinds.size(); ++i) {
    const std::string entry = "kinds[" + std::to_string(i) + "]";
    EnemyKindRow row;
    row.name = Text(kinds[i], "name", file, entry);
    row.art = Text(kinds[i], "art", file, entry);
    row.size = Number(kinds[i], "size", file, entry, 0.1f, 10);
    row.moveSpeed = Number(kinds[i], "moveSpeed", file, entry, 0, 20);
    row.role = Text(kinds[i], "role", file, entry);
    if (row.role != "walker" && row.role != "dragon" && !IsBossRole(row.role))
      Fault(file, entry, "unknown role " + row.role);
    // Skills are optional; a row without them keeps an empty list and passes the checks below.
    if (kinds[i].contains("skills"))
      for (const json& skill : kinds[i].at("skills")) {
        if (!skill.is_string() || !IsBossSkill(skill.get<std::string>()))
          Fault(file, entry, "unknown skill " + skill.dump());
        row.skills.push_back(skill.get<std::string>());
      }
    // At most one skill of a kind may carry the harm, and once there is a carrier, no skill may
    // read it later. Readers without a carrier pass.
    const auto carriers = std::count_if(row.skills.begin(), row.skills.end(), CarriesBossHarm);
    if (carriers > 1) Fault(file, entry, "two skills would carry the boss's harm");
    if (carriers > 0 && std::any_of(row.skills.begin(), row.skills.end(), ReadsBossHarmLater))
      Fault(file, entry, "a skill would read the boss's harm after another took it");
    if (kinds[i].contains("minions"))
      for (const json& minion : kinds[i].at("minions")) {
        if (!minion.is_string()) Fault(file, entry, "a minion is no name");
        row.minions.push_back(minion.get<std::string>());
      }
    // Each skill is measured against the whole minion list, and the needs are not added up: two
    // skills needing one and two kinds are both content with two minions.
    for (const std::string& skill : row.skills)
      if (int(row.minions.size()) < MinionKindsNeeded(skill))
        Fault(file, entry, skill + " needs " + std::to_string(MinionKindsNeeded(skill)) + " minion kinds");
    // A missing packSize or bullet leaves the default of EnemyKindRow, three to a pack and
    // "fx_enemy_bullet".
    if (kinds[i].contains("packSize")) row.packSize = int(Number(kinds[i], "packSize", file, entry, 1, 6));
    if (kinds[i].contains("bullet")) row.bullet = Text(kinds[i], "bullet", file, entry);
    // Asked before the row is appended, or the row would find itself. Names must be unique because
    // the lookups stop at the first match.
    if (table.Kind(row.name)) Fault(file, entry, "a second kind named " + row.name);
    table.kinds.push_back(row);
  }
  // Minions wait for a second pass, so a kind may summon one that stands further down in the file.
  for (size_t i = 0; i < table.kinds.size(); ++i)
    for (const std::string& minion : table.kinds[i].minions)
      if (!table.Kind(minion)) Fault(file, "kinds[" + std::to_string(i) + "]", "no kind named " + minion);
  const json& stages = Field(root, "stages", file, "file");
  for (size_t i = 0; i < stages.size(); ++i) {
    const std::string entry = "stages[" + std::to_string(i) + "]";
    const json& at = stages[i];
    StageCast cast;
    // Stage 0 is allowed, as it stands for the endless map.
    cast.stage = int(Number(at, "stage", file, entry, 0, 10));
    for (const json& name : Field(at, "walkers", file, entry)) cast.walkers.push_back(name.get<std::string>());
    cast.dragon = Text(at, "dragon", file, entry);
    cast.middleBoss = Text(at, "middleBoss", file, entry);
    cast.finalBoss = Text(at, "finalBoss", file, entry);
    cast.dragonCount = int(Number(at, "dragonCount", file, entry, 0, 40));
    cast.dragonSummonCount = int(Number(at, "dragonSummonCount", file, entry, 0, 10));
    // Works on a copy, so the dragon and the bosses join the check without ending up among the
    // walkers.
    std::vector<std::string> named = cast.walkers;
    named.insert(named.end(), {cast.dragon, cast.middleBoss, cast.finalBoss});
    for (const std::string& name : named)
      if (!table.Kind(name)) Fault(file, entry, "no kind named " + name);
    table.stages.push_back(cast);
  }
  const json& hit = Field(root, "hitColor", file, "file");
  if (!hit.is_array() || hit.size() != 4) Fault(file, "hitColor", "needs four numbers");
  table.hitColor = {hit[0].get<float>(), hit[1].get<float>(), hit[2].get<float>(), hit[3].get<float>()};
  if (table.hitColor == platform::Color::White()) Fault(file, "hitColor", "a white flash cannot be seen");
  const json& drops = Field(root, "drops", file, "file");
  const json& rows = Field(drops, "rows", file, "drops");
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string entry = "drops.rows[" + std::to_string(i) + "]";
    // Values in braces are read from left to right, so a row with several faults reports its item
    // first, then the pick-up, then the chance.
    DropItem item{Text(rows[i], "item", file, entry), Text(rows[i], "pickUp", file, entry),
                  Number(rows[i], "chance", file, entry, 0, 1)};
    if (!DropOnDestroy::KindOf(item.dropItemObj)) Fault(file, entry, "no pick-up named " + item.dropItemObj);
    table.drops.push_back(item);
  }
  // The fallback is required in the file; the default in EnemyTable serves only tables that were
  // not parsed.
  table.fallbackDrop = Text(drops, "fallback", file, "drops");
  if (!DropOnDestroy::KindOf(table.fallbackDrop))
    Fault(file, "drops.fallback", "no pick-up named " + table.fallbackDrop);
  return table;
}

// The pointer leads into the vector of kinds and is lost when that vector grows. Parse therefore
// uses the answer only as a yes or no while it is still adding rows.
const EnemyKindRow* EnemyTable::Kind(std::string_view name) const {
  for (const EnemyKindRow& row : kinds)
    if (row.name == name) return &row;
  return nullptr;
}

// "introBoss" counts here too, although BuildEnemyField puts only the other two roles on its boss
// lists.
bool EnemyTable::IsBossRole(const std::string& role) {
  return role == "middleBoss" || role == "finalBoss" || role == "introBoss";
}

// Null tells the caller that the stage has no cast: BuildEnemyField throws on it, while
// BuildEnemySide falls back to stage 1.
const StageCast* EnemyTable::Stage(int stage) const {
  for (const StageCast& cast : stages)
    if (cast.stage == stage) return &cast;
  return nullptr;
}

// Compares names one by one. The address found stays good while more kinds are appended, because
// the deque does not move its elements.
const EnemyData* EnemyCatalogue::Find(std::string_view name) const {
  for (const EnemyData& data : *kinds)
    if (data.Name == name) return &data;
  return nullptr;
}

}  // namespace ember::content
