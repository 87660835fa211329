#pragma once
#include <memory>

namespace ember {

namespace platform {
class Graphics;
}
class World;

/// Everything needed to draw the game into one target: its pictures, the UI's pictures, the renderer,
/// and the pass that puts the canvases over the world. The window has one, the screenshot canvas another.
class Drawing {
public:
  Drawing(World& world, platform::Graphics& graphics);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  /// Draws the whole frame; the caller shows it or reads it back.
  void DrawFrame();
  platform::Graphics& Graphics();
  /// Pictures rasterised so far, one for each size they were drawn at.
  size_t PictureCount() const;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace ember
