#pragma once
#include "engine/render/ScreenPass.h"

namespace ember {

class TextureCache;
class World;

/// Draws the UI over the world: every active canvas of the world, laid out and drawn by sort order, with
/// the game's art. The app registers one with the RenderSystem (RenderSystem::AddScreenPass).
class UiScreenPass : public ScreenPass {
public:
  /// Over other screen passes, which are the world's own overlays.
  static constexpr int kOrder = 100;

  UiScreenPass(const World& world, TextureCache& art) : world_(world), art_(art) {}
  int ScreenOrder() const override { return kOrder; }
  void DrawScreen(platform::Graphics& graphics) override;

private:
  const World& world_;
  TextureCache& art_;
};

}  // namespace ember
