#include "app/Drawing.h"

#include "engine/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiArt.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

namespace ember {
namespace {

/// Puts every canvas of the UI over the world, in their sort order.
class CanvasPass : public ScreenPass {
public:
  CanvasPass(World& world, UiArt& art) : world_(world), art_(art) {}
  int ScreenOrder() const override { return 0; }
  void DrawScreen(platform::Graphics& graphics) override { Canvas::DrawAll(world_, graphics, &art_); }

private:
  World& world_;
  UiArt& art_;
};

std::filesystem::path ArtFolder() {
  const auto* files = Services::Get().files;
  return files ? files->Asset("art") : std::filesystem::path("assets/art");
}

}  // namespace

struct Drawing::Parts {
  platform::Graphics& graphics;
  TextureCache textures;
  UiArt art;
  RenderSystem renderer;
  CanvasPass canvases;

  Parts(World& world, platform::Graphics& target)
      : graphics(target),
        textures(target, ArtFolder()),
        art(target, ArtFolder()),
        renderer(world, target, textures),
        canvases(world, art) {
    renderer.AddScreenPass(canvases);
  }
  ~Parts() { renderer.RemoveScreenPass(canvases); }
};

Drawing::Drawing(World& world, platform::Graphics& graphics) : parts_(std::make_unique<Parts>(world, graphics)) {}
Drawing::~Drawing() = default;

void Drawing::DrawFrame() { parts_->renderer.DrawFrame(); }
platform::Graphics& Drawing::Graphics() { return parts_->graphics; }

}  // namespace ember
