#pragma once

#include <string>

namespace artgen {

/// Composes a still of a battle from the generated art (ground, team, a crowd of enemies, pick-ups,
/// effects, bars and joystick) at 540 x 960, and beside it a level-up choice built from the sliced widgets, so that
/// contrast and sizes can be judged together, the way a player will see them.
bool DrawBattleMockup(const std::string& artFolder, const std::string& png);

}  // namespace artgen
