#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

namespace ember::platform {

void Graphics::DrawNineSlice(Texture texture, Rect source, const Rect& borders, const Rect& target, Color tint) {
  if (source.width <= 0 || source.height <= 0) {
    glm::vec2 size = TextureSize(texture);
    source = {0, 0, size.x, size.y};
  }
  // Corners keep their size unless the target is too small for two of them, then they shrink alike.
  float fitX = std::min(1.0f, target.width / std::max(borders.x + borders.width, 1e-6f));
  float fitY = std::min(1.0f, target.height / std::max(borders.y + borders.height, 1e-6f));
  float fromX[4] = {source.x, source.x + borders.x, source.x + source.width - borders.width, source.x + source.width};
  float fromY[4] = {source.y, source.y + borders.y, source.y + source.height - borders.height,
                    source.y + source.height};
  float toX[4] = {target.x, target.x + borders.x * fitX, target.x + target.width - borders.width * fitX,
                  target.x + target.width};
  float toY[4] = {target.y, target.y + borders.y * fitY, target.y + target.height - borders.height * fitY,
                  target.y + target.height};
  // The parts meet on whole pixels: a part that ends inside a pixel and its neighbour that starts in the next
  // would each round alone and leave a pixel's gap between them, a thin line of what lies below.
  const Viewport& view = View();
  for (float* edges : {toX, toY}) {
    const int axis = edges == toX ? 0 : 1;
    for (int i = 0; i < 4; ++i)
      edges[i] = (std::round(edges[i] * view.scale + view.offset[axis]) - view.offset[axis]) / view.scale;
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Sprite part{.texture = texture,
                  .source = {fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]},
                  .position = {toX[column], toY[row]},
                  .size = {toX[column + 1] - toX[column], toY[row + 1] - toY[row]},
                  .pivot = {0, 0},
                  .tint = tint};
      if (part.source.width > 0 && part.source.height > 0 && part.size.x > 0 && part.size.y > 0) Draw(part);
    }
  }
}

void Graphics::DrawTiled(Texture texture, Rect source, const Rect& target, Color tint) {
  if (source.width <= 0 || source.height <= 0) {
    glm::vec2 size = TextureSize(texture);
    source = {0, 0, size.x, size.y};
  }
  if (source.width <= 0 || source.height <= 0) return;
  for (float y = 0; y < target.height; y += source.height) {
    for (float x = 0; x < target.width; x += source.width) {
      float width = std::min(source.width, target.width - x);
      float height = std::min(source.height, target.height - y);
      Draw({.texture = texture,
            .source = {source.x, source.y, width, height},
            .position = {target.x + x, target.y + y},
            .size = {width, height},
            .pivot = {0, 0},
            .tint = tint});
    }
  }
}

}  // namespace ember::platform
