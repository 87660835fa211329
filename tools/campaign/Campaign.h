#pragma once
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
  Battle Play(int stage, int level);
  bool Steps(const std::string& script);

  CampaignOptions options_;
  std::ostream& out_;
  std::ostringstream log_;
  server::GameTables tables_;
  playtest::Runner game_;
  Spender spender_;
};

}  // namespace ember::campaign
