#include "ui/tutorial/TutorialMask.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiProbe.h"

namespace ember {
namespace {

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
/// The hole is a little larger than its control, so the ring sits outside the control's edge.
constexpr float kHolePad = 14;
constexpr float kArrowSize = 150, kBubbleGap = 24;

bool OnScreen(const platform::Rect& r) {
  const glm::vec2 center = r.Position() + r.Size() * 0.5f;
  return r.width > 0 && r.height > 0 && center.x >= 0 && center.y >= 0 && center.x <= kScreenWidth &&
         center.y <= kScreenHeight;
}

// The name path matches when the object's name is the last part and the other parts name some of its ancestors,
// nearest last. A last part of "*" stands for any child of the part before it, for controls named in play.
bool Matches(const Object& object, const std::vector<std::string>& path) {
  if (path.empty()) return false;
  const Object* above = object.Parent();
  if (path.back() == "*") {
    if (path.size() < 2 || !above || above->Name() != path[path.size() - 2]) return false;
    return Matches(*above, {path.begin(), path.end() - 1});
  }
  if (object.Name() != path.back()) return false;
  for (size_t part = path.size() - 1; part-- > 0;) {
    while (above && above->Name() != path[part]) above = above->Parent();
    if (!above) return false;
    above = above->Parent();
  }
  return true;
}

Object* Search(Object& object, const std::vector<std::string>& path) {
  if (!object.ActiveInHierarchy()) return nullptr;
  // Controls are taken only as the probe of the screen sees them, reachable; this finds plain pictures.
  if (Matches(object, path) && object.Get<RectTransform>() && !object.Get<UiPressHandler>() &&
      OnScreen(RectTransform::Of(object).ScreenRect()))
    return &object;
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (Object* found = Search(object.ChildAt(i), path)) return found;
  return nullptr;
}

/// The pop-up or panel that holds the control: the largest rectangle above it that holds the hole and is well
/// short of the screen, or the hole itself when there is none. The sentence keeps clear of it, so that it never
/// covers what the player is asked to read before pressing (a confirmation's title and its terms).
platform::Rect PanelAround(Object& control, const platform::Rect& hole) {
  platform::Rect panel = hole;
  const glm::vec2 center = hole.Position() + hole.Size() * 0.5f;
  for (Object* above = control.Parent(); above; above = above->Parent()) {
    if (!above->Get<RectTransform>()) continue;
    const platform::Rect r = RectTransform::Of(*above).ScreenRect();
    const bool holds = r.x <= center.x && center.x <= r.x + r.width && r.y <= center.y && center.y <= r.y + r.height;
    if (holds && r.width * r.height < 0.4f * kScreenWidth * kScreenHeight &&
        r.width * r.height > panel.width * panel.height)
      panel = r;
  }
  return panel;
}

/// Where the sentence stands: beyond the arrow on the roomier side of the hole, and clear of the control's panel
/// on that side or the other when it fits there.
float BubbleTop(const platform::Rect& hole, const platform::Rect& panel, bool above, float height) {
  const float top = 200.0f, bottom = kScreenHeight - 200.0f - height;
  const float beyondArrow =
      above ? hole.y - kArrowSize - kBubbleGap - height : hole.y + hole.height + kArrowSize + kBubbleGap;
  const float abovePanel = std::min(beyondArrow, panel.y - kBubbleGap - height);
  const float belowPanel = std::max(beyondArrow, panel.y + panel.height + kBubbleGap);
  for (const float y : above ? std::array{abovePanel, belowPanel} : std::array{belowPanel, abovePanel})
    if (y >= top && y <= bottom) return y;
  return std::clamp(beyondArrow, top, bottom);
}

void SetRect(const Ref<RectTransform>& rect, platform::Rect r) {
  if (!rect) return;
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->position = r.Position();
  rect->size = {std::max(r.width, 0.0f), std::max(r.height, 0.0f)};
}

}  // namespace

Object* TutorialMask::FindShown(World& world, const std::vector<std::string>& path, bool pressed,
                                platform::Rect* rect) {
  if (path.empty()) return nullptr;
  // The controls as drawn first, clipped by the lists around them and not covered by another screen; then any
  // picture (the stick's ring).
  for (const UiProbe::Control& control : UiProbe(world).Controls()) {
    const bool pressable = control.reachable && control.interactable;
    if (control.object && (pressable || !pressed) && Matches(*control.object, path) && OnScreen(control.rect)) {
      if (rect) *rect = control.rect;
      return control.object;
    }
  }
  for (Object* root : world.Roots())
    if (Object* found = Search(*root, path)) {
      if (rect) *rect = RectTransform::Of(*found).ScreenRect();
      return found;
    }
  return nullptr;
}

bool TutorialMask::Showing() const { return content && content->ActiveSelf(); }

void TutorialMask::Place() {
  // The control is looked for with the mask off, so that the mask's own dim never hides it.
  if (content) content->SetActive(false);
  platform::Rect hole;
  Object* control = target.empty() ? nullptr : FindShown(GetWorld(), target, blocks, &hole);
  if (!control && !fallback.empty()) control = FindShown(GetWorld(), fallback, blocks, &hole);
  shownTarget_ = control ? Ref<Object>(*control) : Ref<Object>();
  const bool shown = target.empty() || control;
  if (content) content->SetActive(shown);
  if (!shown) return;
  if (!control) {
    // A mask that only speaks: the sentence in the middle, nothing dimmed or pointed at.
    for (const Ref<RectTransform>& shade : shades)
      if (shade) shade->Owner().SetActive(false);
    for (const Ref<RectTransform>& part : {ring, arrowDown, arrowUp})
      if (part) part->Owner().SetActive(false);
    if (bubble) SetRect(bubble, {90, 960, 900, bubble->size.y});
    return;
  }
  hole = {hole.x - kHolePad, hole.y - kHolePad, hole.width + 2 * kHolePad, hole.height + 2 * kHolePad};
  const float bottom = hole.y + hole.height, right = hole.x + hole.width;
  const platform::Rect pieces[4] = {{0, 0, kScreenWidth, hole.y},
                                    {0, bottom, kScreenWidth, kScreenHeight - bottom},
                                    {0, hole.y, hole.x, hole.height},
                                    {right, hole.y, kScreenWidth - right, hole.height}};
  for (size_t i = 0; i < shades.size(); ++i) {
    if (!shades[i]) continue;
    shades[i]->Owner().SetActive(blocks);
    SetRect(shades[i], pieces[i]);
  }
  if (ring) {
    ring->Owner().SetActive(true);
    SetRect(ring, hole);
  }
  // The arrow stands on the roomier side of the hole and bobs towards it; the sentence stands beyond it.
  const bool above = hole.y + hole.height * 0.5f > kScreenHeight * 0.5f;
  const float bob = 12 * std::sin(float(GetWorld().GetTime().unscaledNow) * 6.0f);
  const float centerX = std::clamp(hole.x + hole.width * 0.5f, kArrowSize * 0.5f, kScreenWidth - kArrowSize * 0.5f);
  const float arrowY = above ? hole.y - kArrowSize - 8 + bob : bottom + 8 - bob;
  if (arrowDown) {
    arrowDown->Owner().SetActive(above);
    SetRect(arrowDown, {centerX - kArrowSize * 0.5f, arrowY, kArrowSize, kArrowSize});
  }
  if (arrowUp) {
    arrowUp->Owner().SetActive(!above);
    SetRect(arrowUp, {centerX - kArrowSize * 0.5f, arrowY, kArrowSize, kArrowSize});
  }
  if (bubble) {
    const float height = bubble->size.y;
    SetRect(bubble, {90, BubbleTop(hole, PanelAround(*control, hole), above, height), 900, height});
  }
}

}  // namespace ember
