#pragma once

namespace ember {
class LevelMainGame;
class QuestManager;
class UI_Ingame;
class World;
}  // namespace ember

namespace ember::content {

/// Puts the quest phase into the battle scene: the quest manager with its list of quest templates by number
/// and the quest texts in both languages, the canvas of off-screen arrows with the arrow's template, and the
/// head-up display's quest panel; the controller's quest window is the manager.
QuestManager& BuildQuests(World& world, LevelMainGame& controller, UI_Ingame* hud);

}  // namespace ember::content
