/*
 * Draws and hit-tests UI trees with the same recursive walk, handing each object's frame down to
 * its children. DrawAll lays out and then draws the active canvases from the bottom up; RaycastAll
 * takes the same sorted list backwards and stops at the first hit. A canvas nested in another is
 * skipped by the outer walk, because InDrawOrder lists it in its own right.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace ember {
namespace {

UiFrame FrameOf(const Object& object, const UiFrame& parent) {
  if (auto* rect = object.Get<RectTransform>()) return rect->FrameIn(parent);
  return parent;  // an object without a rectangle takes its parent's
}

bool IsNestedCanvas(const Object& object, const Object& root) {
  return &object != &root && object.Get<Canvas>() != nullptr;
}

void DrawNode(Object& object, const Object& root, const UiFrame& parent, UiPainter& painter) {
  if (!object.ActiveSelf() || object.IsPendingDestroy() || IsNestedCanvas(object, root)) return;
  const UiFrame frame = FrameOf(object, parent);
  for (Graphic* graphic : object.GetAll<Graphic>())
    if (graphic->Enabled()) graphic->Draw(painter, frame);
  Mask* mask = object.Get<Mask>();
  const bool clips = mask && mask->Enabled();
  // The clip covers only the children, as the object's own graphics are already drawn. Each push
  // needs its pop, or later siblings would be clipped too.
  if (clips) painter.PushClip(frame.Screen());
  const UiFrame inner = RectTransform::ChildrenFrame(object, frame);
  for (size_t i = 0; i < object.ChildCount(); ++i) DrawNode(object.ChildAt(i), root, inner, painter);
  if (clips) painter.PopClip();
}

// Reverses DrawNode: children before the object itself, last child first, so the first hit found
// is the top-most one.
Object* HitNode(Object& object, const Object& root, const UiFrame& parent, glm::vec2 point) {
  if (!object.ActiveSelf() || object.IsPendingDestroy() || IsNestedCanvas(object, root)) return nullptr;
  const UiFrame frame = FrameOf(object, parent);
  Mask* mask = object.Get<Mask>();
  const bool inside = frame.Screen().Contains(point);
  // Without an enabled mask, children may reach beyond this rectangle and still be hit; a point
  // outside then rules out only the object itself.
  if (!(mask && mask->Enabled() && !inside)) {
    const UiFrame inner = RectTransform::ChildrenFrame(object, frame);
    for (size_t i = object.ChildCount(); i-- > 0;)
      if (Object* hit = HitNode(object.ChildAt(i), root, inner, point)) return hit;
  }
  if (!inside) return nullptr;
  for (Graphic* graphic : object.GetAll<Graphic>())
    if (graphic->Enabled() && graphic->CatchesTouches()) return &object;
  return nullptr;
}

// Gives a nested canvas the frame its parent hands to children, which no outer walk passes to it.
UiFrame AboveFrame(const Object& canvas) {
  const Object* parent = canvas.Parent();
  if (parent && parent->Get<RectTransform>())
    return RectTransform::ChildrenFrame(*parent, parent->Get<RectTransform>()->Frame());
  return UiFrame::FullScreen();
}

}  // namespace

void Canvas::OnCreate() {
  auto& rect = RectTransform::Of(Owner());
  if (!Owner().Parent() || !Owner().Parent()->Get<RectTransform>()) rect.Stretch();
}

void Canvas::Layout() { UiLayout::Run(Owner()); }

void Canvas::Draw(platform::Graphics& graphics, TextureCache* art) {
  UiPainter painter(graphics, art);
  DrawNode(Owner(), Owner(), AboveFrame(Owner()), painter);
}

Object* Canvas::Raycast(glm::vec2 point) const { return HitNode(Owner(), Owner(), AboveFrame(Owner()), point); }

std::vector<Canvas*> Canvas::InDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
    if (canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
  // Stability keeps equal sort orders in the order the world returned them: 1, 0, 1 becomes 0,
  // then the two 1s unchanged.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

void Canvas::DrawAll(const World& world, platform::Graphics& graphics, TextureCache* art) {
  for (Canvas* canvas : InDrawOrder(world)) {
    canvas->Layout();
    canvas->Draw(graphics, art);
  }
}

Object* Canvas::RaycastAll(const World& world, glm::vec2 point) {
  auto canvases = InDrawOrder(world);
  for (auto at = canvases.rbegin(); at != canvases.rend(); ++at)
    if (Object* hit = (*at)->Raycast(point)) return hit;
  return nullptr;
}

}  // namespace ember
