#pragma once

#include <string>
#include <vector>

namespace ember {

/// A sample of the player's record as the server once sent it, kept by the title controller. Nothing reads
/// it: the login fills the server records instead.
struct SampleServerData {
  int userLevel = 0;
  std::string userName;
  float userExperience = 0;
  int userCoins = 0;
  int userRunePoints = 0;
  int userFoodPoints = 0;
  std::vector<std::string> userTeamList;
  int userFormationNum = 0;
  std::vector<std::string> pocketCharacte;
};

}  // namespace ember
