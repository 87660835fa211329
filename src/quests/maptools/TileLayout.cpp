/*
 * Three tools lay copies of a template tile as a border ring, a filled grid or a line. Each keeps
 * the tiles it laid in its own list, so that the next `Make` can remove them first; tiles missing
 * from that list would stay in the world.
 */
#include "quests/maptools/TileLayout.h"

namespace ember {

Object& TileLayout::Lay(World& world, const Object& tile, glm::vec2 at, Object* parent) {
  Object& copy = world.Instantiate(tile, parent);
  // Set after copying, so a hidden or turned template still gives a visible, upright tile.
  copy.SetPosition(at);
  copy.SetRotation(0);
  copy.SetActive(true);
  return copy;
}

void TileLayout::ClearTiles(World& world, std::vector<Ref<Object>>& tiles) {
  for (Ref<Object>& tile : tiles) {
    // A tile already destroyed elsewhere leaves an empty reference, which is skipped.
    if (Object* laid = tile.Get()) world.DestroyImmediate(*laid);
  }
  tiles.clear();
}

void MapMake::Make() {
  if (!borderList.empty()) Clear();
  const Object* tile = borderSprite.Get();
  const int columns = borderSize.x, rows = borderSize.y;
  // The old ring is gone by now, so a missing template leaves no tiles at all. Zero rows need no
  // test, as the inner loop then does not run.
  if (!tile || columns <= 0) return;
  const glm::vec2 origin{GridOrigin(Position().x, columns, tileWidth, spacing),
                         GridOrigin(Position().y, rows, tileHeight, spacing)};
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      // Cells off all four edges are skipped: 4 columns by 3 rows lay 10 tiles and leave the 2
      // inner cells empty.
      if (i != 0 && i != columns - 1 && j != 0 && j != rows - 1) continue;
      const glm::vec2 at = origin + glm::vec2((tileWidth + spacing) * float(i), (tileHeight + spacing) * float(j));
      Object& laid = Lay(GetWorld(), *tile, at, center.Get());
      laid.SetName("Tile");
      borderList.push_back(laid);
    }
  }
}

void MapMake_Floor::Make() {
  Clear();
  const Object* tile = tilePrefab.Get();
  Object* parent = center.Get();
  if (!tile || !parent) return;
  const glm::vec2 origin{GridOrigin(parent->Position().x, borderSize.x, tileWidth, spacing),
                         GridOrigin(parent->Position().y, borderSize.y, tileHeight, spacing)};
  for (int i = 0; i < borderSize.x; ++i) {
    for (int j = 0; j < borderSize.y; ++j) {
      const glm::vec2 at = origin + glm::vec2((tileWidth + spacing) * float(i), (tileHeight + spacing) * float(j));
      tileList.push_back(Lay(GetWorld(), *tile, at, parent));
    }
  }
}

void MapMake_Line::Make() {
  Clear();
  const Object* tile = borderSprite.Get();
  if (!tile) return;
  const bool vertical = tileDirection == TileDirection::Up || tileDirection == TileDirection::Down;
  if (vertical) {
    tileHeight = tileDirection == TileDirection::Up ? -1.f : 1.f;
  } else {
    // In this tool the tile's width or height is overwritten with a sign for the direction and
    // does not set the step.
    tileWidth = tileDirection == TileDirection::Left ? 1.f : -1.f;
  }
  // Tiles run from the far end towards this object, stopping one unit short of it.
  const float sign = vertical ? -tileHeight : -tileWidth;
  const int n = timeCount;
  for (int k = 0; k < n; ++k) {
    // With three tiles, `Up` gives offsets 3, 2, 1 on y and `Left` gives -3, -2, -1 on x.
    const float offset = sign * float(n - k);
    const glm::vec2 at = Position() + (vertical ? glm::vec2(0, offset) : glm::vec2(offset, 0));
    borderList.push_back(Lay(GetWorld(), *tile, at, &Owner()));
  }
}

}  // namespace ember
