#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// The ground and props of the cow pasture, in place of a stage number.
inline constexpr int kPastureLook = -1;

/// The map scenes of stages 2 to 10 and of the endless fields: each with its own ground and props, its
/// stage progress, its event manager and clock, and one stage record per sub-level.
void BuildStageMap(World& world, int stage);

/// Registers the map scenes of stages 2 to 10 at their build indexes, and the endless map and the cow pasture
/// at their own.
void RegisterStageMaps(World& world);

}  // namespace ember::content
