#pragma once

namespace ember {

/// The order in which the battle's components take their first frame (and, with it, every later callback):
/// lower first. Movers and the ground lay themselves out before the formation picks its leader; the enemy
/// manager and the ground's layout follow; then the controller sets the battle up; members read their stat
/// sheets last, and weapons (priority 0) come after the member that carries them.
namespace first_frame {
inline constexpr int kMovers = -50;      // PlayerMove, GetItemTriggerController, TerrainTile
inline constexpr int kFormation = -40;   // Formation, StageEventManager, PauseManager
inline constexpr int kEnemies = -30;     // EnemiesManager, WorldScrolling
inline constexpr int kController = -20;  // LevelMainGame
inline constexpr int kMembers = -10;     // Character, QuestManager, IntroGameSystem
}  // namespace first_frame

}  // namespace ember
