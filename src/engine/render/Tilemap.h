#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "platform/Color.h"

namespace ember {

/// A grid of square tiles in the world, its first cell's lower-left corner at the object: ground, paths,
/// walls. Only the cells in view are drawn. The grid keeps to the world's axes and its own cell size: it
/// follows its object's position, not its turn or scale. Cells hold an index into `palette`; -1 leaves a cell empty.
class Tilemap : public RenderBehaviour<Tilemap> {
public:
  std::vector<std::string> palette;
  float cellSize = 1;
  platform::Color tint = platform::Color::White();

  void Resize(int columns, int rows, int fill = -1);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  /// Row 0 is the bottom row. Outside the grid: -1, and writes are ignored.
  int At(int column, int row) const;
  void Set(int column, int row, int tile);

  Bounds WorldBounds(const RenderContext& context) const override;
  void Draw(RenderContext& context) const override;

private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<int> cells_;
};

}  // namespace ember
