#pragma once

namespace ember {
class Level;
class LevelMainGame;
class LobbyScreens;
class UI_Tutorial;
class World;
}  // namespace ember

namespace ember::content {

/// The lobby's tutorial on a canvas over every lobby screen: the masks of the lobby's steps, the skip button
/// above them and the closing pop-up, wired to the lobby's screens.
UI_Tutorial& BuildLobbyTutorial(World& world, LobbyScreens& screens);
/// The battle's tutorial: the hints of the first stage (move, gems, the level-up, the card), which hold the
/// stage's timeline back until the card is chosen.
UI_Tutorial& BuildBattleTutorial(World& world, LevelMainGame& controller, Level& level);

}  // namespace ember::content
