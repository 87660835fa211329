#pragma once

namespace ember {
class World;
}

namespace ember::content {

inline constexpr int kCowMap = 18;

/// The cow pasture: a fenced field with herds that wake as the team comes near, the cow king at one of three
/// spots, a goblin that runs between escape points round the fences, and the portal home.
void BuildCowMap(World& world);

}  // namespace ember::content
