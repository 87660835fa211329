/*
 * Scrolls content behind a window by drag, wheel and fling. Measuring is done in screen units, and
 * MoveContent alone converts a movement to the content's own position and reports it. While a drag
 * lasts, OnDrag places the content and OnLateFrame measures its speed; after the release
 * OnLateFrame lets it coast on that speed or springs it back. The movement mode decides what
 * happens past the ends.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/UiMotion.h"

namespace ember {
namespace {

// Pulling past an end gives less and less: the content trails the finger.
float RubberBand(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it: in a window of 1000, a pull of 1000 shows as about
  // 355. The sign follows the pull.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// The offset, on one axis, that brings [low, low + length] inside [viewLow, viewLow + viewLength].
// Content shorter than the window keeps to its start.
float AxisOvershoot(float low, float length, float viewLow, float viewLength) {
  // For a window from 0 to 1000 and content 1500 long, a start at 100 gives -100, a start at -700
  // (end at 800) gives 200, and a start from -500 to 0 gives 0.
  if (length <= viewLength) return viewLow - low;
  const float high = low + length, viewHigh = viewLow + viewLength;
  if (low > viewLow) return viewLow - low;
  if (high < viewHigh) return viewHigh - high;
  return 0;
}

}  // namespace

platform::Rect ScrollView::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view->ScreenRect();
  return RectTransform::Of(Owner()).ScreenRect();
}

// Needs content to be set, as do Overshoot and MoveContent; their callers test it first.
glm::vec2 ScrollView::ContentScreenPosition() const { return content->ScreenRect().Position(); }

glm::vec2 ScrollView::Overshoot() const {
  const platform::Rect view = ViewRect(), area = content->ScreenRect();
  glm::vec2 offset{AxisOvershoot(area.x, area.width, view.x, view.width),
                   AxisOvershoot(area.y, area.height, view.y, view.height)};
  return offset * Axes();
}

void ScrollView::MoveContent(glm::vec2 screenDelta) {
  screenDelta *= Axes();
  if (screenDelta == glm::vec2(0, 0)) return;
  // The content's position is in its parent's units.
  const UiFrame frame = content->Frame();
  const glm::vec3 own = content->Owner().LocalScale();
  // The frame's scale includes the content's own, which does not affect its position, so it is
  // divided out. With a parent scale of 0.5, 10 on screen moves the position by 20.
  const glm::vec2 parentScale = frame.scale / glm::vec2(own.x == 0 ? 1 : own.x, own.y == 0 ? 1 : own.y);
  content->position += screenDelta / parentScale;
  // Skipped without listeners, because NormalizedPosition lays out the whole content.
  if (!onValueChanged.Empty()) onValueChanged.Invoke(NormalizedPosition());
}

// x runs from 0 at the left to 1 at the right, y from 1 at the top to 0 at the bottom. Content
// 1500 high in a window of 1000, scrolled down by 125, gives y = 0.75. An axis that fits the
// window reports its start, and content pulled past an end gives values outside 0 to 1.
glm::vec2 ScrollView::NormalizedPosition() {
  if (!content) return {0, 0};
  content->LayoutNow();
  const platform::Rect view = ViewRect(), area = content->ScreenRect();
  glm::vec2 position{0, 1};
  if (area.width > view.width) position.x = (view.x - area.x) / (area.width - view.width);
  if (area.height > view.height) position.y = 1 - (view.y - area.y) / (area.height - view.height);
  return position;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  if (!content) return;
  content->LayoutNow();
  const platform::Rect view = ViewRect(), area = content->ScreenRect();
  glm::vec2 delta{0, 0};
  if (area.width > view.width) delta.x = (view.x - (area.width - view.width) * position.x) - area.x;
  if (area.height > view.height) delta.y = (view.y - (area.height - view.height) * (1 - position.y)) - area.y;
  // A fling still running would carry the content away from the place just set.
  velocity_ = {0, 0};
  MoveContent(delta);
}

void ScrollView::SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

bool ScrollView::WantsDrag(glm::vec2 delta) const {
  if (horizontal && vertical) return true;
  if (vertical) return std::abs(delta.y) >= std::abs(delta.x);
  if (horizontal) return std::abs(delta.x) > std::abs(delta.y);
  return false;
}

// Stops the fling in either case; the result tells whether it was fast enough to count as caught.
bool ScrollView::CatchPress() {
  const bool coasting = std::abs(velocity_.x) > catchSpeed || std::abs(velocity_.y) > catchSpeed;
  velocity_ = {0, 0};
  return coasting;
}

void ScrollView::OnBeginDrag(const UiPointer& pointer) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {0, 0};
  pointerStart_ = pointer.pressPosition;  // the content keeps to the finger from where it went down
  contentStart_ = lastContent_ = ContentScreenPosition();
}

void ScrollView::OnDrag(const UiPointer& pointer) {
  if (!content || !dragging_) return;
  // Counted from the start of the drag rather than from the last event, so what the ends hold back
  // does not add up and the content meets the finger again on the way back.
  glm::vec2 wanted = contentStart_ + (pointer.position - pointerStart_);
  const glm::vec2 now = ContentScreenPosition();
  MoveContent(wanted - now);
  if (movement != Movement::Unrestricted) {
    const glm::vec2 over = Overshoot();
    if (movement == Movement::Clamped) {
      MoveContent(over);
    } else {
      const platform::Rect view = ViewRect();
      // Back within the end, then out again by the rubber band's share of the pull.
      glm::vec2 trail{over.x == 0 ? 0 : over.x + RubberBand(-over.x, view.width),
                      over.y == 0 ? 0 : over.y + RubberBand(-over.y, view.height)};
      MoveContent(trail);
    }
  }
}

// The velocity is kept, and OnLateFrame carries on with it as the fling.
void ScrollView::OnEndDrag(const UiPointer&) { dragging_ = false; }

void ScrollView::OnWheel(float amount) {
  if (!content) return;
  velocity_ = {0, 0};
  glm::vec2 step = vertical ? glm::vec2(0, amount * wheelStep) : glm::vec2(amount * wheelStep, 0);
  MoveContent(step);
  // The wheel stops at the ends at once, in Elastic mode too.
  if (movement != Movement::Unrestricted) MoveContent(Overshoot());
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  const float dt = GetWorld().GetTime().unscaledDelta;
  if (dt <= 0) return;
  const glm::vec2 now = ContentScreenPosition();
  if (dragging_) {
    // The speed of the finger, smoothed, becomes the fling.
    const glm::vec2 speed = (now - lastContent_) / dt;
    // A frame of 0.02 s moves the velocity a fifth of the way to the new speed. A finger that
    // rests before letting go therefore brings it down, and the content does not fly off.
    velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10);
    lastContent_ = now;
    return;
  }
  const glm::vec2 over = movement == Movement::Unrestricted ? glm::vec2(0, 0) : Overshoot();
  glm::vec2 move{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (movement == Movement::Elastic && over[axis] != 0) {
      const float target = now[axis] + over[axis];
      move[axis] = SmoothDamp(now[axis], target, springSpeed_[axis], elasticity, dt) - now[axis];
      // Past an end the spring takes over from the fling on that axis; the other axis goes on by
      // itself.
      velocity_[axis] = 0;
    } else if (inertia) {
      springSpeed_[axis] = 0;
      // The power makes decelerationRate the share of speed left after one second, whatever the
      // frame rate. Below 1 unit a second the speed is cut to 0, since it would otherwise only
      // approach it.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      move[axis] = velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0;
    }
  }
  MoveContent(move);
  if (movement == Movement::Clamped) {
    // Checked again after the move, which may have carried the content past an end; the fling ends
    // on the axis that hit it.
    const glm::vec2 after = Overshoot();
    if (after.x != 0) velocity_.x = 0;
    if (after.y != 0) velocity_.y = 0;
    MoveContent(after);
  }
  lastContent_ = ContentScreenPosition();
}

}  // namespace ember
