#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Interpolated.h"
#include "engine/render/ScreenTint.h"
#include "engine/scene/World.h"

namespace ember {

RenderSystem::RenderSystem(World& world, platform::Graphics& graphics, TextureCache& textures)
    : world_(world), graphics_(graphics), textures_(textures) {}

Camera* RenderSystem::FindCamera() const {
  Camera* best = nullptr;
  for (Camera* camera : world_.FindObjectsOfType<Camera>())
    if (camera->IsActiveAndEnabled() && (!best || camera->priority > best->priority)) best = camera;
  return best;
}

glm::vec2 RenderSystem::ShiftOf(const Object& object) const {
  const Interpolated* moving = object.GetInParent<Interpolated>();
  return moving ? moving->DrawOffset(world_.GetTime().stepAlpha) : glm::vec2(0, 0);
}

RenderContext RenderSystem::ContextFor(const Camera& camera) { return {graphics_, camera, textures_}; }

std::vector<Renderable*> RenderSystem::Visible(Camera& camera) {
  const Object* followed = camera.follow.Get();
  camera.SetDrawShift(followed && camera.followLag <= 0 ? ShiftOf(*followed) : glm::vec2(0, 0));
  RenderContext context = ContextFor(camera);
  const Bounds view = camera.View();
  struct Item {
    Renderable* renderable;
    float y;
  };
  std::vector<Item> items;
  stats_ = {};
  for (Renderable* renderable : world_.FindObjectsOfType<Renderable>()) {
    if (!renderable->IsActiveAndEnabled()) continue;
    const glm::vec2 shift = ShiftOf(renderable->Owner());
    if (!renderable->WorldBounds(context).Moved(shift).Overlaps(view)) {
      ++stats_.culled;
      continue;
    }
    items.push_back({renderable, renderable->SortY() + shift.y});
  }
  // Tree order breaks ties, so equal drawings never swap from one frame to the next.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.renderable->sortingOrder != b.renderable->sortingOrder)
      return a.renderable->sortingOrder < b.renderable->sortingOrder;
    return a.y > b.y;
  });
  std::vector<Renderable*> visible;
  visible.reserve(items.size());
  for (const Item& item : items) visible.push_back(item.renderable);
  stats_.drawn = int(visible.size());
  return visible;
}

void RenderSystem::DrawFrame() {
  Camera* camera = FindCamera();
  graphics_.BeginFrame(camera ? camera->background : platform::Color::Black());
  graphics_.SetClip(std::nullopt);
  if (camera) {
    RenderContext context = ContextFor(*camera);
    for (Renderable* renderable : Visible(*camera)) {
      context.shift = ShiftOf(renderable->Owner());
      renderable->Draw(context);
    }
  }
  DrawScreenPasses();
  DrawTints();
}

void RenderSystem::DrawScreenPasses() {
  std::vector<ScreenPass*> passes;
  for (ScreenPass* pass : world_.FindObjectsOfType<ScreenPass>())
    if (dynamic_cast<Component&>(*pass).IsActiveAndEnabled()) passes.push_back(pass);
  passes.insert(passes.end(), registered_.begin(), registered_.end());
  std::stable_sort(passes.begin(), passes.end(),
                   [](ScreenPass* a, ScreenPass* b) { return a->ScreenOrder() < b->ScreenOrder(); });
  for (ScreenPass* pass : passes) {
    pass->DrawScreen(graphics_);
    graphics_.SetClip(std::nullopt);  // a pass that clipped must not clip the next
  }
}

void RenderSystem::DrawTints() {
  std::vector<ScreenTint*> tints;
  for (ScreenTint* tint : world_.FindObjectsOfType<ScreenTint>())
    if (tint->IsActiveAndEnabled()) tints.push_back(tint);
  // The lowest depth is on top, so it is drawn last.
  std::stable_sort(tints.begin(), tints.end(), [](ScreenTint* a, ScreenTint* b) { return a->depth > b->depth; });
  for (ScreenTint* tint : tints) tint->Draw(graphics_, textures_);
}

void RenderSystem::AddScreenPass(ScreenPass& pass) {
  if (std::find(registered_.begin(), registered_.end(), &pass) == registered_.end()) registered_.push_back(&pass);
}

void RenderSystem::RemoveScreenPass(ScreenPass& pass) { std::erase(registered_, &pass); }

}  // namespace ember
