#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// The field without an edge: a small grid of ground tiles that follows the leading member. Whenever the
/// leader walks into another cell, the tiles of the cells around it move into place, so the same few tiles
/// serve every direction for ever. The ground object's first child is the tile template.
class WorldScrolling : public Behaviour<WorldScrolling> {
public:
  glm::ivec2 currentTilePosition{0, 0};
  glm::ivec2 playerTilePosition{0, 0};
  float tileSize = 20;
  int terrainTileHorizontalCount = 4;
  int terrainTileVerticalCount = 4;
  int fieldOfVisionHeight = 3;
  int fieldOfVisionWidth = 3;
  /// Pictures given to the copies in turn, so that neighbouring cells differ; empty keeps the template's.
  std::vector<std::string> tileVariants;

  int Priority() const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void UpdateTilesOnScreen();
  /// Wraps a cell coordinate into the grid: the mathematical remainder, always 0 to count − 1.
  int CalculatePositionOnAxis(int currentValue, bool horizontal) const;
  glm::vec2 CalculatTilePosition(int x, int y) const { return {tileSize * float(x), tileSize * float(y)}; }
  void Add(Object& tile, int x, int y);
  /// The cell a world coordinate lies in: rounded down, so that −0.5 is in cell −1.
  int CellOf(float coordinate) const;
  Object* TileAt(int x, int y) const;

private:
  std::vector<Ref<Object>> terrainTiles_;  // [x * vertical count + y]
};

}  // namespace ember
