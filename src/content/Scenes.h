#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// Tells the world every scene the game has, by build index.
void RegisterScenes(World& world);

/// Loads what the game opens with: for now stage 1's battle, until the lobby stands before it.
void LoadFirstScene(World& world);

}  // namespace ember::content
