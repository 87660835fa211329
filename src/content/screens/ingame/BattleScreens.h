#pragma once
#include "content/screens/ingame/IngameScreens.h"

namespace ember {

class Level;
class LevelMainGame;
class World;

/// The battle's screens on a canvas of their own over the joystick's, with the host that links them to the
/// game, wired to the battle controller, the stage clock and the team's level.
IngameScreens BuildBattleScreens(World& world, LevelMainGame& controller, Level& level);

}  // namespace ember
