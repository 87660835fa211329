#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// The scene the game opens with.
inline constexpr int kFirstScene = 0;

/// Tells the world every scene the game has, by build index.
void RegisterScenes(World& world);

}  // namespace ember::content
