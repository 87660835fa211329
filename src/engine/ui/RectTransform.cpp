/*
 * Works out UI rectangles from anchors, pivot, size and position, and maps them to the screen.
 * Nothing is cached: Frame climbs through the parents on each call, so a write to any field above
 * shows at once. The setters solve the same equations backwards, from a wanted size or screen
 * place to the stored fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiLayout.h"
#include "platform/Viewport.h"

namespace ember {

UiFrame UiFrame::FullScreen() {
  const glm::vec2 screen = platform::Viewport::kReferenceSize;
  return {{0, 0, screen.x, screen.y}, {1, 1}, {0, 0}};
}

// In a parent 1000 wide at 0, anchors 0 and 1, size -40, pivot 0.5 and position 0 give an extent
// of 960, the pivot at 500 and the corner at 20.
platform::Rect RectTransform::RectIn(const platform::Rect& parent) const {
  const glm::vec2 origin = parent.Position();
  const glm::vec2 span = parent.Size();
  const glm::vec2 low = origin + span * anchorMin;
  const glm::vec2 high = origin + span * anchorMax;
  const glm::vec2 extent = high - low + size;
  const glm::vec2 pivotAt = low + (high - low) * pivot + position;
  const glm::vec2 corner = pivotAt - extent * pivot;
  return {corner.x, corner.y, extent.x, extent.y};
}

namespace {
// The frame that the children of `object` live in: its own, or the screen above a UI tree.
UiFrame ChildFrameOf(const Object* object) {
  if (!object) return UiFrame::FullScreen();
  if (auto* rect = object->Get<RectTransform>()) return RectTransform::ChildrenFrame(*object, rect->Frame());
  // A parent without a RectTransform ends the climb, and the UI tree starts afresh below it.
  return UiFrame::FullScreen();
}
}  // namespace

UiFrame RectTransform::FrameIn(const UiFrame& parent) const {
  UiFrame frame;
  frame.rect = RectIn(parent.rect);
  // Own scale about the pivot, on top of the parent's mapping.
  const glm::vec3 scale3 = Owner().LocalScale();
  const glm::vec2 own{scale3.x, scale3.y};
  const glm::vec2 pivotAt = frame.rect.Position() + frame.rect.Size() * pivot;
  frame.scale = parent.scale * own;
  // Chosen so that the pivot lands where the parent's mapping puts it. With the pivot at 100, a
  // parent at 1:1 and an own scale of 0.5, the offset is 50: point 100 stays at 100 while 0 moves
  // to 50.
  frame.offset = parent.ToScreen(pivotAt) - pivotAt * frame.scale;
  return frame;
}

UiFrame RectTransform::Frame() const { return FrameIn(ChildFrameOf(Owner().Parent())); }

platform::Rect RectTransform::ParentRect() const { return ChildFrameOf(Owner().Parent()).rect; }

glm::vec2 RectTransform::Size() const {
  const platform::Rect rect = RectIn(ParentRect());
  return {rect.width, rect.height};
}

glm::vec2 RectTransform::ScreenCenter() const {
  const platform::Rect rect = ScreenRect();
  return rect.Position() + rect.Size() * 0.5f;
}

RectTransform& RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  position = {0, 0};
  size = {-2 * inset, -2 * inset};
  return *this;
}

RectTransform& RectTransform::Anchor(glm::vec2 point, glm::vec2 newSize, glm::vec2 offset) {
  anchorMin = anchorMax = pivot = point;
  size = newSize;
  position = offset;
  return *this;
}

RectTransform& RectTransform::StretchWidth(float y, float height, float inset) {
  anchorMin = {0, y};
  anchorMax = {1, y};
  pivot = {0.5f, y};
  size = {-2 * inset, height};
  position = {0, 0};
  return *this;
}

RectTransform& RectTransform::SetSize(glm::vec2 newSize) {
  SetWidth(newSize.x);
  return SetHeight(newSize.y);
}

RectTransform& RectTransform::SetWidth(float width) {
  // `size` is what comes on top of the anchored span: for a width of 900 over a span of 1000 it
  // becomes -100. Where the anchors meet, the span is 0 and `size` is the width itself.
  const float span = ParentRect().width * (anchorMax.x - anchorMin.x);
  size.x = width - span;
  return *this;
}

RectTransform& RectTransform::SetHeight(float height) {
  const float span = ParentRect().height * (anchorMax.y - anchorMin.y);
  size.y = height - span;
  return *this;
}

void RectTransform::SetScreenPosition(glm::vec2 point) {
  const UiFrame frame = Frame();
  const glm::vec2 pivotAt = frame.rect.Position() + frame.rect.Size() * pivot;
  const UiFrame parent = ChildFrameOf(Owner().Parent());
  // Own scale leaves the pivot in place, so the parent's mapping alone gives its screen point, and
  // dividing by the parent's scale turns the gap into position units.
  position += (point - parent.ToScreen(pivotAt)) / parent.scale;
}

void RectTransform::SetParent(Object& parent, bool keepScreenRect) {
  // Must be read before the move, since the rectangle depends on the parent.
  const platform::Rect before = ScreenRect();
  Owner().SetParent(&parent, false);
  if (!keepScreenRect) return;
  // Keep the anchors; solve position and size for the same rectangle under the new parent.
  const UiFrame above = ChildFrameOf(&parent);
  const glm::vec3 scale3 = Owner().LocalScale();
  // The screen size includes the object's own scale as well as those above it, and `size` is
  // stored before both.
  const glm::vec2 total = above.scale * glm::vec2(scale3.x, scale3.y);
  const glm::vec2 extent = before.Size() / total;
  const glm::vec2 span = above.rect.Size() * (anchorMax - anchorMin);
  size = extent - span;
  const glm::vec2 pivotScreen = before.Position() + before.Size() * pivot;
  // With position at zero, RectIn shows where the anchors alone put the pivot; what is left to the
  // wanted point becomes the position.
  position = {0, 0};
  const platform::Rect bare = RectIn(above.rect);
  const glm::vec2 barePivot = bare.Position() + bare.Size() * pivot;
  position = (pivotScreen - above.offset) / above.scale - barePivot;
}

void RectTransform::LayoutNow() { UiLayout::Run(Owner()); }

UiFrame RectTransform::ChildrenFrame(const Object& object, const UiFrame& own) {
  UiFrame inner = own;
  // The shift is in the object's units and the offset in screen units, so a shift of 8 at scale
  // 0.5 moves the children by 4. The rectangle stays as it was, so the children's anchors do not
  // change.
  if (auto* rect = object.Get<RectTransform>()) inner.offset += rect->childShift * own.scale;
  return inner;
}

RectTransform& RectTransform::Of(Object& object) {
  if (auto* rect = object.Get<RectTransform>()) return *rect;
  // The new one has the default shape: 100 x 100 at the parent's centre.
  return object.Add<RectTransform>();
}

}  // namespace ember
