#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

#include "server/Player.h"

namespace ember::server {

/// The two boards every player shares. A rank is one more than the number of players strictly ahead, read
/// from per-score counts so that it costs the same with a hundred accounts or a hundred thousand.
class Rankings {
public:
  static constexpr int kListed = 99;

  explicit Rankings(SQLite::Database& sql) : sql_(sql) {}

  std::int64_t StageRank(std::int64_t progress) const;
  std::int64_t InfiniteRank(std::int64_t seconds) const;

  /// The packed rows of a board: row 0 is the caller, then up to kListed players from the top.
  std::vector<std::string> StageBoard(const PlayerRecord& caller) const;
  std::vector<std::string> InfiniteBoard(const PlayerRecord& caller) const;

private:
  SQLite::Database& sql_;
};

/// "stage-level" as the boards show progress.
std::string StageText(std::int64_t stage, std::int64_t level);

}  // namespace ember::server
