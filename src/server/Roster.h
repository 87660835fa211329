#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ember::server {

/// One hero a player owns.
struct OwnedHero {
  std::int64_t seq = 0;  // the charSeq the client sends back
  int code = 0;          // the hero's number
  int spare = 0;         // copies beyond the first
  int level = 1;
  bool inTeam = false;
  std::string teamTime;  // orders the team; renewed on joining
};

/// The heroes of one player.
class Roster {
public:
  Roster(SQLite::Database& sql, std::int64_t userId) : sql_(sql), userId_(userId) {}

  /// Team members first, in the order they joined, then the others by number.
  std::vector<OwnedHero> All() const;
  std::vector<OwnedHero> Team() const;
  std::optional<OwnedHero> BySeq(std::int64_t seq) const;
  std::optional<OwnedHero> ByCode(int code) const;
  bool Owns(int code) const { return ByCode(code).has_value(); }
  int Count() const;

  /// A new hero, or one more copy of an owned one. Returns true for a new hero.
  bool Grant(int code);
  void SetLevel(std::int64_t seq, int level, int spare);
  /// Puts a hero into the team with a join time that sorts after every member's.
  void Join(std::int64_t seq, std::int64_t nowMicros);
  void Leave(std::int64_t seq);

private:
  std::vector<OwnedHero> Query(const char* where, std::int64_t value) const;

  SQLite::Database& sql_;
  std::int64_t userId_;
};

/// Join times are fixed-width texts, so they sort as the client compares them.
std::string TeamTimeText(std::int64_t micros);

}  // namespace ember::server
