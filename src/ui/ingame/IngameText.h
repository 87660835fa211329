#pragma once

namespace ember {

/// The rows of the battle screens' text table, assets/text/ingame.json.
enum class IngameText {
  PauseTitle = 0,
  Continue,
  Settings,
  Lobby,
  QuitGame,
  Weapons,
  Items,
  LevelUp,
  Redraw,
  SpeedUp,
  Complete,
  Double,
  TimeSurvived,
  EnemiesSlain,
  CoinsCollected,
  Music,
  SoundEffects,
  Close,
  MonsterRush,
  BossAppears,
  Rewards,
  Level,
  Quest,
  SettingsTitle,
  Count
};

}  // namespace ember
