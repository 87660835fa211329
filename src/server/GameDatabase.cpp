/*
 * Opens the server's SQLite file, decides whether it may be used and creates the tables when it is
 * empty. The constructor opens the file, reads its schema version, refuses a newer one and checks
 * the integrity of an existing database before it changes any setting that is stored in the file.
 * Only then does it set the journal mode and, for version 0, build the schema. SQLite failures on
 * the way are turned into DatabaseError with the path in the message.
 */
#include "server/GameDatabase.h"

#include <fmt/format.h>

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace ember::server {
namespace {

// Runs only on an empty file, so editing it changes nothing in a database that already exists. The
// CHECK clauses make SQLite reject a write that would take a balance or a spare count below zero,
// and UNIQUE (user_id, code) keeps one row for each hero or relic of a player, with further copies
// counted in spare. The ranking indexes put the higher result first, then the earlier time, then
// the lower id. A chat row may have no user, which marks a system message.
constexpr const char* kSchema = R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  nickname TEXT NOT NULL,
  nickname_changes INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL,
  exp INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL,
  food INTEGER NOT NULL,
  food_max INTEGER NOT NULL,
  food_stamp INTEGER NOT NULL,
  hero_tickets INTEGER NOT NULL,
  relic_tickets INTEGER NOT NULL,
  rune_points INTEGER NOT NULL,
  stage INTEGER NOT NULL DEFAULT 0,
  stage_level INTEGER NOT NULL DEFAULT 0,
  progress INTEGER NOT NULL DEFAULT 0,
  progress_time INTEGER NOT NULL DEFAULT 0,
  infinite_best INTEGER NOT NULL DEFAULT 0,
  infinite_time INTEGER NOT NULL DEFAULT 0,
  main_event TEXT NOT NULL DEFAULT '0',
  represent_char INTEGER NOT NULL,
  language TEXT NOT NULL DEFAULT 'en',
  ad_421 INTEGER NOT NULL DEFAULT 0,
  ad_422 INTEGER NOT NULL DEFAULT 0,
  recruits INTEGER NOT NULL DEFAULT 0,
  team_changes INTEGER NOT NULL DEFAULT 0,
  ad_goods INTEGER NOT NULL DEFAULT 0,
  shop_buys INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL,
  CHECK (gold >= 0 AND food >= 0 AND hero_tickets >= 0 AND relic_tickets >= 0 AND rune_points >= 0)
);
CREATE INDEX users_by_progress ON users (progress DESC, progress_time, id);
CREATE INDEX users_by_infinite ON users (infinite_best DESC, infinite_time, id);
CREATE TABLE rank_stage (progress INTEGER PRIMARY KEY, players INTEGER NOT NULL);
CREATE TABLE rank_infinite (seconds INTEGER PRIMARY KEY, players INTEGER NOT NULL);
CREATE TABLE devices (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users (id));
CREATE TABLE sessions (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users (id), created INTEGER NOT NULL);
CREATE INDEX sessions_by_user ON sessions (user_id);
CREATE TABLE save_codes (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users (id),
  expires INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE heroes (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users (id),
  code INTEGER NOT NULL,
  spare INTEGER NOT NULL DEFAULT 0 CHECK (spare >= 0),
  level INTEGER NOT NULL DEFAULT 1,
  in_team INTEGER NOT NULL DEFAULT 0,
  team_time TEXT NOT NULL DEFAULT '',
  UNIQUE (user_id, code)
);
CREATE TABLE relics (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users (id),
  code INTEGER NOT NULL,
  upgrade INTEGER NOT NULL DEFAULT 0,
  spare INTEGER NOT NULL DEFAULT 0 CHECK (spare >= 0),
  equipped INTEGER NOT NULL DEFAULT 0,
  UNIQUE (user_id, code)
);
CREATE TABLE runes (user_id INTEGER NOT NULL REFERENCES users (id), floor INTEGER NOT NULL, key INTEGER NOT NULL,
  PRIMARY KEY (user_id, floor));
CREATE TABLE quest_claims (user_id INTEGER NOT NULL REFERENCES users (id), quest_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, quest_id));
CREATE TABLE recruit_sets (user_id INTEGER PRIMARY KEY REFERENCES users (id), cards TEXT NOT NULL,
  won INTEGER NOT NULL);
CREATE TABLE mail (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users (id),
  template TEXT NOT NULL,
  rewards TEXT NOT NULL,
  state INTEGER NOT NULL,
  created INTEGER NOT NULL
);
CREATE INDEX mail_by_user ON mail (user_id, id);
CREATE TABLE chat (
  id INTEGER PRIMARY KEY,
  user_id INTEGER REFERENCES users (id),
  nickname TEXT NOT NULL,
  represent_char INTEGER NOT NULL,
  text TEXT NOT NULL,
  created INTEGER NOT NULL
);
CREATE TABLE blocks (user_id INTEGER NOT NULL REFERENCES users (id), target INTEGER NOT NULL REFERENCES users (id),
  PRIMARY KEY (user_id, target));
CREATE TABLE reports (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users (id),
  target INTEGER NOT NULL REFERENCES users (id), text TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE sns_entries (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users (id), url TEXT NOT NULL,
  comment TEXT NOT NULL, email TEXT NOT NULL, created INTEGER NOT NULL);
)sql";

// A file that SQLite cannot read is damaged only when SQLite says so; a read-only or full folder, or a file
// of someone else's, leaves it as it was and must not be called damaged.
DatabaseError Unusable(const std::filesystem::path& path, const SQLite::Exception& e) {
  // The low byte is the primary code, which extended codes carry along: 267 (SQLITE_CORRUPT_VTAB)
  // & 0xff is 11, SQLITE_CORRUPT.
  const int code = e.getErrorCode() & 0xff;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
    return DatabaseError(fmt::format("{} is damaged: {}", path.string(), e.what()));
  }
  return DatabaseError(fmt::format("cannot use {}: {} (is its folder read-only or full?)", path.string(), e.what()));
}

// The schema version of a file, 0 for an empty file; throws for anything that is not ours.
int ReadSchemaVersion(SQLite::Database& database, const std::filesystem::path& path) {
  try {
    // SQLite does not read a file's content when opening it, so a file that is no database at all
    // first fails here.
    SQLite::Statement tables(database, "SELECT count(*) FROM sqlite_master");
    tables.executeStep();
    // A file just created by Open has no tables and also counts as version 0.
    if (tables.getColumn(0).getInt() == 0) return 0;
    SQLite::Statement hasMeta(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
    hasMeta.executeStep();
    // The DatabaseErrors thrown inside this try pass both handlers below, because they are neither
    // SQLite exceptions nor logic errors.
    if (hasMeta.getColumn(0).getInt() == 0) {
      throw DatabaseError(fmt::format("{} is not an Emberguard database", path.string()));
    }
    SQLite::Statement version(database, "SELECT value FROM meta WHERE key = 'schema_version'");
    if (!version.executeStep()) throw DatabaseError(fmt::format("{} has no schema version", path.string()));
    return std::stoi(version.getColumn(0).getString());
  } catch (const SQLite::Exception& e) {
    throw Unusable(path, e);
  } catch (const std::logic_error&) {
    // std::stoi throws invalid_argument for text without a leading number and out_of_range for one
    // too large; both are logic errors.
    throw DatabaseError(fmt::format("{} has a damaged schema version", path.string()));
  }
}

void CheckIntegrity(SQLite::Database& database, const std::filesystem::path& path) {
  try {
    // The quick check leaves out comparing indexes with their tables, which makes it faster than
    // the full one. It answers a single "ok" row or a list of problems, of which the first goes
    // into the message.
    SQLite::Statement check(database, "PRAGMA quick_check");
    check.executeStep();
    const std::string verdict = check.getColumn(0).getString();
    if (verdict != "ok") throw DatabaseError(fmt::format("{} is damaged: {}", path.string(), verdict));
  } catch (const SQLite::Exception& e) {
    throw Unusable(path, e);
  }
}

SQLite::Database Open(const std::filesystem::path& path) {
  try {
    // A missing file is created, but a missing folder is not and ends in the error below.
    return SQLite::Database(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(fmt::format("cannot open {}: {}", path.string(), e.what()));
  }
}

}  // namespace

GameDatabase::GameDatabase(const std::filesystem::path& path) : database_(Open(path)) {
  // Read-only checks first, so that a file we must refuse is not changed by our settings.
  database_.setBusyTimeout(5000);
  const int version = ReadSchemaVersion(database_, path);
  if (version > kSchemaVersion) {
    throw DatabaseError(fmt::format("{} comes from a newer server (schema {}, this server knows {})", path.string(),
                                    version, kSchemaVersion));
  }
  // A version 0 file has no tables yet, so there is nothing to check.
  if (version > 0) CheckIntegrity(database_, path);

  try {
    // WAL mode is remembered in the file, while the next two settings belong to the connection and
    // must be made at every open. They stand before the transaction because SQLite ignores a
    // change of foreign_keys inside one.
    database_.exec("PRAGMA journal_mode = WAL");
    database_.exec("PRAGMA synchronous = FULL");
    database_.exec("PRAGMA foreign_keys = ON");
    if (version == 0) {
      // Tables and version stamp are committed together. If the tables could be kept without the
      // stamp, the next start would refuse the file for having no schema version; after a rollback
      // it is still empty and is set up afresh.
      InTransaction(database_, [&] {
        database_.exec(kSchema);
        SQLite::Statement stamp(database_, "INSERT INTO meta (key, value) VALUES ('schema_version', ?)");
        // Stored as text, which ReadSchemaVersion turns back into a number.
        stamp.bind(1, std::to_string(kSchemaVersion));
        stamp.exec();
      });
    }
  } catch (const SQLite::Exception& e) {
    throw Unusable(path, e);
  }
}

}  // namespace ember::server
