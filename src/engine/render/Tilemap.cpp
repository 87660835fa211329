#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>

namespace ember {

void Tilemap::Resize(int columns, int rows, int fill) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  cells_.assign(size_t(columns_) * size_t(rows_), fill);
}

int Tilemap::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return -1;
  return cells_[size_t(row) * size_t(columns_) + size_t(column)];
}

void Tilemap::Set(int column, int row, int tile) {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
  cells_[size_t(row) * size_t(columns_) + size_t(column)] = tile;
}

Bounds Tilemap::WorldBounds(const RenderContext&) const {
  const glm::vec2 origin = Position();
  return {origin, origin + glm::vec2(columns_, rows_) * cellSize};
}

void Tilemap::Draw(RenderContext& context) const {
  if (cellSize <= 0) return;
  const glm::vec2 origin = Position() + context.shift;
  const Bounds view = context.View();
  const int firstColumn = std::max(0, int(std::floor((view.min.x - origin.x) / cellSize)));
  const int lastColumn = std::min(columns_ - 1, int(std::floor((view.max.x - origin.x) / cellSize)));
  const int firstRow = std::max(0, int(std::floor((view.min.y - origin.y) / cellSize)));
  const int lastRow = std::min(rows_ - 1, int(std::floor((view.max.y - origin.y) / cellSize)));
  // A hair of overlap hides the seams that rounding leaves between neighbours.
  const float onScreen = context.ToScreen(cellSize);
  const glm::vec2 drawn{onScreen + 1, onScreen + 1};
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const int tile = At(column, row);
      if (tile < 0 || tile >= int(palette.size())) continue;
      const platform::Texture texture = context.textures.Get(palette[size_t(tile)], glm::vec2(onScreen), true);
      if (!texture) continue;
      const glm::vec2 topLeft = context.camera.WorldToScreen(origin + glm::vec2(column, row + 1) * cellSize);
      context.graphics.Draw({.texture = texture, .position = topLeft, .size = drawn, .pivot = {0, 0}, .tint = tint});
    }
  }
}

}  // namespace ember
