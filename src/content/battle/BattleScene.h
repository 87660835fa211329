#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// The battle scene's build index, and the first of the stage maps (stage n is map 5 + n).
inline constexpr int kBattleScene = 3;
inline constexpr int kFirstStageMap = 6;

/// The battle: the team under the joystick, its registry and controller, the pick-up pool, the damage numbers,
/// the presentations of the win and the loss, and the debug tools (switched off).
void BuildBattleScene(World& world);
/// Stage 1's map, loaded beside the battle: the meadow, its props and its stage records.
void BuildStage1Map(World& world);
/// Loads the battle alone with the map of `stage` added.
void LoadBattle(World& world, int stage);

}  // namespace ember::content
