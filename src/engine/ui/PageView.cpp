/*
 * Slides a row of equally wide pages by changing the content's x position. Dragging sets the
 * offset directly; on release a target page is chosen and handed to Settle, and OnLateFrame then
 * springs the offset there. The page number changes when the target is chosen, so onPageChanged
 * runs before the content arrives.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/UiMotion.h"

namespace ember {

int PageView::PageCount() const {
  if (!content) return 0;
  int count = 0;
  for (size_t i = 0; i < content->Owner().ChildCount(); ++i) count += content->Owner().ChildAt(i).ActiveSelf();
  return count;
}

float PageView::PageWidth() const { return RectTransform::Of(Owner()).Size().x; }

float PageView::Offset() const { return content ? -content->position.x : 0; }

void PageView::SetOffset(float offset) {
  if (!content || content->position.x == -offset) return;
  content->position.x = -offset;
  onScrolled.Invoke(offset);
}

// Leaves the content's position alone, so a layout in the middle of a swipe keeps the offset.
void PageView::PlaceChildren() {
  if (!content) return;
  // The content spans all pages from the window's left edge; each page fills the window.
  const float width = PageWidth();
  RectTransform& area = *content;
  area.anchorMin = {0, 0};
  area.anchorMax = {0, 1};
  area.pivot = {0, 0};
  area.size = {width * float(PageCount()), 0};
  int index = 0;
  for (size_t i = 0; i < area.Owner().ChildCount(); ++i) {
    Object& child = area.Owner().ChildAt(i);
    if (!child.ActiveSelf()) continue;
    RectTransform& page = RectTransform::Of(child);
    page.anchorMin = {0, 0};
    page.anchorMax = {0, 1};
    page.pivot = {0, 0};
    page.size = {width, 0};
    // The index counts active pages only, so a page that is switched off leaves no gap.
    page.position = {width * float(index++), 0};
  }
}

int PageView::NearestPage() const {
  const float width = PageWidth();
  if (width <= 0 || PageCount() == 0) return 0;
  return std::clamp(int(std::lround(Offset() / width)), 0, PageCount() - 1);
}

void PageView::GoToPage(int page, bool animate) {
  if (PageCount() == 0) return;
  Settle(std::clamp(page, 0, PageCount() - 1));
  // Settle has just started the spring; a jump has to cancel it again and clear its speed.
  if (!animate) {
    PlaceChildren();
    SetOffset(float(page_) * PageWidth());
    moving_ = false;
    springSpeed_ = 0;
  }
}

void PageView::Settle(int page) {
  const bool changed = page != page_;
  page_ = page;
  // Set even when the page stays the same: this is what springs a short swipe back.
  moving_ = true;
  if (changed) onPageChanged.Invoke(page_);
}

bool PageView::WantsDrag(glm::vec2 delta) const { return std::abs(delta.x) > std::abs(delta.y); }

void PageView::OnBeginDrag(const UiPointer& pointer) {
  dragging_ = true;
  moving_ = false;
  pointerStart_ = pointer.pressPosition;  // the content keeps to the finger from where it went down
  dragStartOffset_ = Offset();
  dragTime_ = 0;
}

void PageView::OnDrag(const UiPointer& pointer) {
  if (!dragging_) return;
  const float scale = RectTransform::Of(Owner()).Frame().scale.x;
  // Pointer movement is in screen units: 100 to the left at scale 0.5 adds 200 to the offset. A
  // zero scale counts as 1 to avoid dividing by it.
  float offset = dragStartOffset_ - (pointer.position.x - pointerStart_.x) / (scale == 0 ? 1 : scale);
  // Past the first and last page the pages trail the finger at half speed.
  const float last = float(std::max(0, PageCount() - 1)) * PageWidth();
  if (offset < 0) offset *= 0.5f;
  if (offset > last) offset = last + (offset - last) * 0.5f;
  SetOffset(offset);
}

void PageView::OnEndDrag(const UiPointer&) {
  if (!dragging_) return;
  dragging_ = false;
  const float width = PageWidth();
  const float moved = Offset() - float(page_) * width;
  int target = page_;
  // A flick is quick over the whole swipe, however short.
  const float swiped = Offset() - dragStartOffset_;
  // The time is at least one frame, so a drag released before any frame passed does not divide by
  // zero.
  const bool flicked = std::abs(swiped) / std::max(dragTime_, Time::kFrame) >= flickSpeed;
  // `moved` counts from the current page and `swiped` from where the drag began; they differ when
  // a drag catches pages in motion. A flick must agree with both, so flicking back towards the
  // current page just lands on it. A move of 0.25 widths rounds to 0 and is raised to 1; 1.6
  // widths turns two pages.
  if (moved > width * swipeShare || (flicked && swiped > 0 && moved > 0)) {
    target = page_ + std::max(1, int(std::lround(moved / width)));
  } else if (moved < -width * swipeShare || (flicked && swiped < 0 && moved < 0)) {
    target = page_ - std::max(1, int(std::lround(-moved / width)));
  }
  Settle(std::clamp(target, 0, std::max(0, PageCount() - 1)));
}

void PageView::OnLateFrame() {
  const float dt = GetWorld().GetTime().unscaledDelta;
  if (dt <= 0) return;
  if (dragging_) {
    dragTime_ += dt;
    return;
  }
  if (!moving_) return;
  // Worked out anew each frame, so the spring follows a change of the window's width.
  const float target = float(page_) * PageWidth();
  const float now = Offset();
  float next = SmoothDamp(now, target, springSpeed_, snapTime, dt);
  if (std::abs(next - target) < 0.5f) {
    next = target;
    moving_ = false;
    springSpeed_ = 0;
  }
  SetOffset(next);
}

}  // namespace ember
