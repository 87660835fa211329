/*
 * Builds a texture cache, a renderer and a canvas pass around one graphics target, and leaves each
 * frame to the renderer with that pass registered.
 */
#include "app/Drawing.h"

#include "engine/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiScreenPass.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

namespace ember {
namespace {

std::filesystem::path ArtFolder() {
  const auto* files = Services::Get().files;
  return files ? files->Asset("art") : std::filesystem::path("assets/art");
}

}  // namespace

// Member order matters: the renderer and the canvas pass are both constructed from the texture
// cache, so it comes before them.
struct Drawing::Parts {
  platform::Graphics& graphics;
  TextureCache textures;
  RenderSystem renderer;
  UiScreenPass canvases;

  Parts(World& world, platform::Graphics& target)
      : graphics(target), textures(target, ArtFolder()), renderer(world, target, textures), canvases(world, textures) {
    renderer.AddScreenPass(canvases);
  }
  // Members go in reverse order, canvases before renderer, so the pass is unregistered while both
  // still exist.
  ~Parts() { renderer.RemoveScreenPass(canvases); }
};

Drawing::Drawing(World& world, platform::Graphics& graphics) : parts_(std::make_unique<Parts>(world, graphics)) {}
Drawing::~Drawing() = default;

void Drawing::DrawFrame() { parts_->renderer.DrawFrame(); }
platform::Graphics& Drawing::Graphics() { return parts_->graphics; }
size_t Drawing::PictureCount() const { return parts_->textures.LoadedCount(); }

}  // namespace ember
