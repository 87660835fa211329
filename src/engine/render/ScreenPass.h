#pragma once

namespace ember {
namespace platform {
class Graphics;
}

/// Something drawn on the screen after the world, in reference units: a canvas of the UI, a debug overlay.
/// A component that implements it is found on the tree and drawn while it is active and enabled; anything
/// else can be registered with the RenderSystem. Lower orders are drawn first, under higher ones.
class ScreenPass {
public:
  virtual ~ScreenPass() = default;
  virtual int ScreenOrder() const { return 0; }
  virtual void DrawScreen(platform::Graphics& graphics) = 0;
};

}  // namespace ember
