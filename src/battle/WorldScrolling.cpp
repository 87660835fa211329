/*
 * Keeps a fixed grid of ground tiles laid out around the leading member. OnCreate fills the grid
 * with copies of the template; OnFrame turns the leader's position into a cell and calls
 * UpdateTilesOnScreen only when that cell changes. Each visible cell is wrapped to a grid slot,
 * whose tile is moved there. The grid must have at least as many columns and rows as are visible,
 * or two cells would claim one tile.
 */
#include "battle/WorldScrolling.h"

#include <glm/geometric.hpp>

#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/TerrainTile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Numbers.h"

namespace ember {

int WorldScrolling::Priority() const { return first_frame::kEnemies; }

void WorldScrolling::OnCreate() {
  terrainTiles_.assign(size_t(terrainTileHorizontalCount * terrainTileVerticalCount), {});
  if (Owner().ChildCount() == 0) return;
  // The template gets no slot of its own; only its copies enter the grid.
  Object& prototype = Owner().ChildAt(0);
  for (int i = 0; i < terrainTileHorizontalCount; ++i)
    for (int j = 0; j < terrainTileVerticalCount; ++j) {
      Object& tile = GetWorld().Instantiate(prototype, &Owner());
      if (!tileVariants.empty())
        if (auto* sprite = tile.GetInChildren<SpriteRenderer>(true))
          sprite->sprite = tileVariants[size_t(i + j) % tileVariants.size()];
      Add(tile, i, j);
    }
}

void WorldScrolling::Add(Object& tile, int x, int y) {
  if (x < 0 || y < 0 || x >= terrainTileHorizontalCount || y >= terrainTileVerticalCount) return;
  // TileAt must use the same formula: with 4 rows, cell (2, 1) is at index 2 * 4 + 1 = 9.
  terrainTiles_[size_t(x * terrainTileVerticalCount + y)] = tile;
}

Object* WorldScrolling::TileAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= terrainTileHorizontalCount || y >= terrainTileVerticalCount) return nullptr;
  return terrainTiles_[size_t(x * terrainTileVerticalCount + y)].Get();
}

// Needed for a leader who starts in cell (0, 0): OnFrame sees no change of cell there and would
// lay out nothing.
void WorldScrolling::OnFirstFrame() { UpdateTilesOnScreen(); }

int WorldScrolling::CellOf(float coordinate) const {
  // Truncation goes toward zero, so negative coordinates take one more step down: at size 20, -25
  // gives -1 and then cell -2.
  const int cell = Truncate(coordinate / tileSize);
  return coordinate < 0 ? cell - 1 : cell;
}

void WorldScrolling::OnFrame() {
  GameManager* battle = GameManager::instance.Get();
  Object* leader = battle ? battle->currentCenterCharacter.Get() : nullptr;
  if (!leader) return;
  const glm::vec2 at = leader->Position();
  playerTilePosition = {CellOf(at.x), CellOf(at.y)};
  if (playerTilePosition == currentTilePosition) return;
  currentTilePosition = playerTilePosition;
  UpdateTilesOnScreen();
}

int WorldScrolling::CalculatePositionOnAxis(int currentValue, bool horizontal) const {
  const int count = horizontal ? terrainTileHorizontalCount : terrainTileVerticalCount;
  if (currentValue >= 0) return currentValue % count;
  // The C++ remainder of a negative number is not positive, hence the shift by one: with count 4,
  // -1 gives 3 + 0 = 3 and -4 gives 3 - 3 = 0.
  return count - 1 + (currentValue + 1) % count;
}

void WorldScrolling::UpdateTilesOnScreen() {
  // The halves are whole numbers: a width of 3 covers -1 to 1, and a width of 4 covers -2 to 2,
  // five cells.
  for (int dx = -(fieldOfVisionWidth / 2); dx <= fieldOfVisionWidth / 2; ++dx)
    for (int dy = -(fieldOfVisionHeight / 2); dy <= fieldOfVisionHeight / 2; ++dy) {
      const int a = playerTilePosition.x + dx;
      const int b = playerTilePosition.y + dy;
      Object* tile = TileAt(CalculatePositionOnAxis(a, true), CalculatePositionOnAxis(b, false));
      if (!tile) continue;
      // The slot comes from the wrapped cell but the place from the unwrapped one: with 4 columns
      // of size 20, cell -1 takes a tile of column 3 to x = -20.
      const glm::vec2 target = CalculatTilePosition(a, b);
      const glm::vec2 gap = tile->Position() - target;
      // A tile already in place is skipped, so it does not roll its spawn entries again.
      if (glm::dot(gap, gap) < 1e-10f) continue;
      tile->SetPosition(target);
      if (TerrainTile* terrain = tile->Get<TerrainTile>()) terrain->Spawn();
    }
}

}  // namespace ember
