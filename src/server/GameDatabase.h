#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <stdexcept>

namespace ember::server {

/// Raised when the database cannot be used: damaged, from a newer server, not ours, or in a folder that is
/// read-only or full. The file is left as found.
class DatabaseError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The server's SQLite file: opened, checked and, when new, given the current schema. Every write goes through
/// a transaction that is durable once committed (write-ahead log, full sync), so a killed server loses nothing
/// it has answered and leaves nothing half made.
class GameDatabase {
public:
  static constexpr int kSchemaVersion = 1;

  explicit GameDatabase(const std::filesystem::path& path);

  SQLite::Database& Sql() { return database_; }

private:
  SQLite::Database database_;
};

/// Runs `work` inside BEGIN IMMEDIATE ... COMMIT; an exception rolls everything back and is passed on.
template <typename Work>
auto InTransaction(SQLite::Database& database, Work&& work) {
  database.exec("BEGIN IMMEDIATE");
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      database.exec("COMMIT");
    } else {
      auto result = work();
      database.exec("COMMIT");
      return result;
    }
  } catch (...) {
    try {
      database.exec("ROLLBACK");
    } catch (...) {
      // The original failure is the one worth reporting.
    }
    throw;
  }
}

}  // namespace ember::server
