#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace ember::server {

/// One relic a player owns.
struct OwnedRelic {
  std::int64_t seq = 0;  // the itemSeq the client sends back
  int code = 0;
  int upgrade = 0;  // upgrades made, 0..9
  int spare = 0;    // copies beyond the first
  bool equipped = false;
};

/// The relics of one player, in the order they were first drawn.
class RelicVault {
public:
  RelicVault(SQLite::Database& sql, std::int64_t userId) : sql_(sql), userId_(userId) {}

  std::vector<OwnedRelic> All() const;
  std::optional<OwnedRelic> BySeq(std::int64_t seq) const;
  int EquippedCount() const;

  /// A new relic, or one more copy of an owned one.
  void Grant(int code);
  void SetEquipped(std::int64_t seq, bool equipped);
  void SetUpgrade(std::int64_t seq, int upgrade, int spare);

private:
  SQLite::Database& sql_;
  std::int64_t userId_;
};

}  // namespace ember::server
