#pragma once

#include "data/LanguageData.h"

namespace ember {

class LevelMain;
class LobbyScreens;
class Object;
class World;

namespace content {

/// The lobby scene: its controller and its screens on one canvas.
void BuildLobbyScene(World& world);
/// The lobby's screens on a canvas: the home page with its stage map, the menu bar, the bar blocker and the
/// lobby pop-ups, wired to one another and to the controller (which may be absent, as in a look at the
/// screens alone). Returns the set that ties them together.
LobbyScreens& BuildLobbyScreens(Object& canvas, LevelMain* levelMain);

/// A text table of the lobby from assets/text/.
LanguageData LobbyTexts(const char* file);

}  // namespace content
}  // namespace ember
