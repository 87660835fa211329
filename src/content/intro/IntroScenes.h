#pragma once

namespace ember {
class LevelMainGame;
class World;
}  // namespace ember

namespace ember::content {

inline constexpr int kIntroCutscenes = 4, kIntroMap = 5;

/// The intro's cut-scene scene: three short scenes of the story drawn over the battle, with their captions.
void BuildIntroCutscenes(World& world);
/// The field of the intro's fights: the first stage's meadow and kinds.
void BuildIntroMap(World& world);
/// In intro mode, the battle scene's story run and its reduced overlay.
void BuildIntroRun(World& world, LevelMainGame& controller);

}  // namespace ember::content
