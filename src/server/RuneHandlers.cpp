#include <SQLiteCpp/Statement.h>

#include <charconv>

#include "server/Handlers.h"
#include "server/Player.h"
#include "server/ReplyRows.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

// Floor f costs one point, plus one for every hundred floors below it.
std::int64_t FloorCost(std::int64_t floor) { return floor <= 1 ? 1 : (floor - 2) / 100 + 1; }

std::int64_t ParseKey(const std::string& text) {
  int key = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
  if (error != std::errc() || end != text.data() + text.size()) throw ApiError(Result::BadRequest, "not a rune key");
  return key;
}

int StoredKey(SQLite::Database& sql, std::int64_t userId, std::int64_t floor) {
  SQLite::Statement row(sql, "SELECT key FROM runes WHERE user_id = ? AND floor = ?");
  row.bind(1, userId);
  row.bind(2, floor);
  return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

// Activates one rune: the next floor only, one of its three keys, at the floor's cost.
void Activate(Call& call) {
  const std::int64_t floor = call.Int("row", 1, 1'000'000);
  const std::int64_t key = ParseKey(call.Text("column", 8));
  const std::int64_t done = RuneCount(call.sql, call.userId);
  if (floor == done && StoredKey(call.sql, call.userId, floor) == key) return;  // a repeat
  if (floor != done + 1) throw ApiError(Result::NotAllowed, "only the next floor can be activated");
  const auto& offered = call.tables.runeFloors[static_cast<std::size_t>((floor - 1) % 9)];
  if (std::find(offered.begin(), offered.end(), key) == offered.end()) {
    throw ApiError(Result::NotAllowed, "that rune is not on this floor");
  }
  Player player(call.sql, call.tables, call.userId, call.now);
  player.SpendRunePoints(FloorCost(floor));
  SQLite::Statement add(call.sql, "INSERT INTO runes (user_id, floor, key) VALUES (?, ?, ?)");
  add.bind(1, call.userId);
  add.bind(2, floor);
  add.bind(3, key);
  add.exec();
  player.Save();
}

// Every answer, refused or not, carries the whole tree and the balance; its result is a text.
void SetPSTAction(Call& call, Reply& reply) {
  try {
    switch (call.Action()) {
      case 1: Activate(call); break;
      case 11:
      case 12: break;
      default: throw ApiError(Result::UnknownAction, "unknown rune action");
    }
  } catch (const ApiError& e) {
    // Nothing was written before the refusal, so the tree below is still as it was.
    reply["result"] = std::to_string(static_cast<int>(e.result()));
  }
  reply["pstInfo"] = PackedRunes(call.sql, call.userId);
  reply["myPSTPoint"] = std::to_string(Player(call.sql, call.tables, call.userId, call.now).record().runePoints);
}

}  // namespace

void AddRuneHandlers(ApiRouter& router) { router.Add("SetPSTAction", SetPSTAction, Access::Player, ResultForm::Text); }

}  // namespace ember::server
