/*
 * Computes ranks and builds the two boards as packed text rows. A rank comes from the per-score
 * count tables, which Player keeps in step, while the listed top rows come from the users table.
 * The caller's row is put first, and both routes give tied players the same rank.
 */
#include "server/Rankings.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace ember::server {
namespace {

// With nobody ahead, sum is NULL and coalesce makes it 0, so the best score gets rank 1.
std::int64_t CountAhead(SQLite::Database& sql, const char* table, const char* column, std::int64_t score) {
  SQLite::Statement count(sql, fmt::format("SELECT coalesce(sum(players), 0) FROM {} WHERE {} > ?", table, column));
  count.bind(1, score);
  count.executeStep();
  return count.getColumn(0).getInt64();
}

std::string StageRow(std::int64_t rank, const PlayerRecord& p) {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", rank, p.id, p.representChar, p.nickname, p.level, p.progress,
                     StageText(p.stage, p.stageLevel), p.stageLevel);
}

std::string InfiniteRow(std::int64_t rank, const PlayerRecord& p) {
  return fmt::format("{}|{}|{}|{}|{}|{}", rank, p.id, p.representChar, p.nickname, p.level, p.infiniteBest);
}

// The top of a board, each row with its rank: players level on score share the rank of the first of them.
template <typename MakeRow>
void AppendTop(SQLite::Database& sql, const char* order, const char* scoreColumn, std::vector<std::string>& rows,
               MakeRow makeRow) {
  // Players with a score of 0 are not listed. Table and column names cannot be bound as
  // parameters, so they are formatted in from the literals the two boards pass.
  SQLite::Statement top(sql, fmt::format("SELECT id, nickname, level, represent_char, stage, stage_level, progress, "
                                         "infinite_best FROM users WHERE {} > 0 ORDER BY {} LIMIT ?",
                                         scoreColumn, order));
  top.bind(1, Rankings::kListed);
  std::int64_t position = 0;
  // Listed scores are above 0, so -1 makes the first row start a new rank.
  std::int64_t lastScore = -1;
  std::int64_t lastRank = 0;
  while (top.executeStep()) {
    ++position;
    PlayerRecord p;
    p.id = top.getColumn(0).getInt64();
    p.nickname = top.getColumn(1).getString();
    p.level = top.getColumn(2).getInt64();
    p.representChar = top.getColumn(3).getInt64();
    p.stage = top.getColumn(4).getInt64();
    p.stageLevel = top.getColumn(5).getInt64();
    p.progress = top.getColumn(6).getInt64();
    p.infiniteBest = top.getColumn(7).getInt64();
    const std::int64_t score = std::string_view(scoreColumn) == "progress" ? p.progress : p.infiniteBest;
    // Scores 50, 40, 40, 30 get ranks 1, 2, 2, 4: position keeps counting through a tie, which
    // matches one plus the players strictly ahead.
    if (score != lastScore) {
      lastScore = score;
      lastRank = position;
    }
    rows.push_back(makeRow(lastRank, p));
  }
}

}  // namespace

std::string StageText(std::int64_t stage, std::int64_t level) { return fmt::format("{}-{}", stage, level); }

std::int64_t Rankings::StageRank(std::int64_t progress) const {
  return 1 + CountAhead(sql_, "rank_stage", "progress", progress);
}

std::int64_t Rankings::InfiniteRank(std::int64_t seconds) const {
  return 1 + CountAhead(sql_, "rank_infinite", "seconds", seconds);
}

std::vector<std::string> Rankings::StageBoard(const PlayerRecord& caller) const {
  // The caller's row uses the record passed in and appears even with a score of 0; a caller among
  // the top players appears a second time below.
  std::vector<std::string> rows{StageRow(StageRank(caller.progress), caller)};
  AppendTop(sql_, "progress DESC, progress_time, id", "progress", rows, StageRow);
  return rows;
}

std::vector<std::string> Rankings::InfiniteBoard(const PlayerRecord& caller) const {
  std::vector<std::string> rows{InfiniteRow(InfiniteRank(caller.infiniteBest), caller)};
  AppendTop(sql_, "infinite_best DESC, infinite_time, id", "infinite_best", rows, InfiniteRow);
  return rows;
}

}  // namespace ember::server
