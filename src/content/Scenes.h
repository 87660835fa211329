#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// Tells the world every scene the game has, by build index.
void RegisterScenes(World& world);

/// Loads what the game opens with: the logo, which leads to the title and the login.
void LoadFirstScene(World& world);

}  // namespace ember::content
