#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// The names of the chosen mission and sub-stage, for buttons and editor events.
class DataScene : public Behaviour<DataScene> {
public:
  std::string currentSelectMissionName;
  std::string currentSelectSubStageName;

  void SetCurrentMission(std::string mission, std::string stage) {
    currentSelectMissionName = std::move(mission);
    currentSelectSubStageName = std::move(stage);
  }
  std::vector<std::string> GetCurrentMission() const { return {currentSelectMissionName, currentSelectSubStageName}; }
};

}  // namespace ember
