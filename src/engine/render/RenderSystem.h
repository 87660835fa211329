#pragma once
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/TextureCache.h"
#include "platform/Graphics.h"

namespace ember {

class World;
class Camera;
class ScreenTint;

/// Draws a frame of the world when asked: the app asks once per frame in a window, the test tool only for a
/// screenshot, so nothing the game depends on may happen here. The world is seen through the active camera
/// of the highest priority; what lies outside its view is skipped, the rest drawn by sorting order and then
/// from the top of the world down. Then the screen passes (the UI), then the full-screen tints.
class RenderSystem {
public:
  struct Stats {
    int drawn = 0;
    int culled = 0;
  };

  RenderSystem(World& world, platform::Graphics& graphics, TextureCache& textures);

  /// Begins a frame and draws everything into it; the caller shows it (EndFrame) or reads it back.
  void DrawFrame();
  /// The world drawings that the camera sees, in the order they are drawn. Sets each camera's draw shift.
  std::vector<Renderable*> Visible(Camera& camera);
  Camera* FindCamera() const;
  const Stats& LastFrame() const { return stats_; }

  /// For screen passes that are not components on the tree. The pass must outlive its registration.
  void AddScreenPass(ScreenPass& pass);
  void RemoveScreenPass(ScreenPass& pass);

private:
  RenderContext ContextFor(const Camera& camera);
  glm::vec2 ShiftOf(const Object& object) const;
  void DrawScreenPasses();
  void DrawTints();

  World& world_;
  platform::Graphics& graphics_;
  TextureCache& textures_;
  std::vector<ScreenPass*> registered_;
  Stats stats_;
};

}  // namespace ember
