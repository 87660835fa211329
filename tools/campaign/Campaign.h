#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "Spender.h"
#include "playtest/Runner.h"
#include "server/GameTables.h"

namespace ember::campaign {

struct CampaignOptions {
  uint64_t seed = 1;
  int lastStage = 10;
  int maxTries = 8;  // a sub-level lost this often is a wall, and the campaign stops there
  /// Keeps the game's and its server's files here, with the table so far; a campaign started on a folder that
  /// already holds one goes on from the first sub-level not yet won.
  std::optional<std::filesystem::path> dataDir;
};

/// A new player's way from 1-1 to the last sub-level: before every battle the player spends all they have,
/// then the bot plays the next sub-level until it is won. Prints a row a sub-level as it is won.
class Campaign {
public:
  Campaign(const CampaignOptions& options, std::ostream& out);
  /// 0 when every sub-level was won within the tries; 1 at a wall or a failure, which the table ends with.
  int Run();

private:
  struct Battle {
    bool ran = false, won = false;
    double seconds = 0;
    int level = 0;
    double middleBossDown = -1;  // the stage time at which the middle boss fell, if it did
  };
  /// How far an earlier campaign on the same data folder came, read before the game starts.
  struct Earlier {
    bool played = false;
    int64_t progress = 0, lastStamp = 0;
  };
  static Earlier ReadEarlier(const CampaignOptions& options);
  static playtest::RunOptions GameOptions(const CampaignOptions& options, const Earlier& earlier);
  /// Brings a new player to the lobby, or the kept one back to it after the table so far.
  bool Start();
  Battle Play(int stage, int level);
  bool Steps(const std::string& script);
  /// A line of the table: printed at once and, with a data folder, kept there for a later run.
  void Print(const std::string& line);
  std::filesystem::path TableFile() const;

  CampaignOptions options_;
  std::ostream& out_;
  std::ostringstream log_;
  server::GameTables tables_;
  Earlier earlier_;
  playtest::Runner game_;
  Spender spender_;
};

}  // namespace ember::campaign
