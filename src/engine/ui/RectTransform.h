#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "platform/Rect.h"

namespace ember {

/// Where a UI object is, as its rectangle in its parent's units and the scale and offset that take
/// those units to the screen (the product of the scales above it and its own).
struct UiFrame {
  platform::Rect rect;  ///< in the parent's units, before this object's own scale
  glm::vec2 scale{1, 1};
  glm::vec2 offset{0, 0};
  glm::vec2 ToScreen(glm::vec2 point) const { return point * scale + offset; }
  glm::vec2 FromScreen(glm::vec2 point) const { return (point - offset) / scale; }
  platform::Rect Screen() const {
    glm::vec2 at = ToScreen(rect.Position());
    return {at.x, at.y, rect.width * scale.x, rect.height * scale.y};
  }
  /// The whole reference screen: the frame above every canvas.
  static UiFrame FullScreen();
};

/// The place of a UI object: a rectangle anchored to its parent's, in reference units of the portrait
/// screen (1080 x 1920, y down). Anchors and pivot run from (0, 0) at the top-left to (1, 1) at the
/// bottom-right. When both anchors meet, `size` is the rectangle's size; where they part on an axis the
/// rectangle stretches with the parent and `size` is added to the anchored span. `position` moves the
/// pivot from where the anchors put it. The rectangle is worked out whenever it is asked for, so an
/// object that is switched off can be written to and measured at once. The object's local scale scales
/// the rectangle about its pivot, and its subtree with it (pop-ups spring open so). The object's own
/// position is not used: a UI object is where its rectangle is.
class RectTransform : public Behaviour<RectTransform> {
public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 position{0, 0};
  glm::vec2 size{100, 100};
  /// Moves what is inside, not the rectangle itself: a pressed button's face sinks so, whatever lays it out.
  glm::vec2 childShift{0, 0};

  /// The rectangle on the reference screen.
  platform::Rect ScreenRect() const { return Frame().Screen(); }
  UiFrame Frame() const;
  /// This object's frame given its parent's (what the drawing pass hands down).
  UiFrame FrameIn(const UiFrame& parent) const;
  /// The rectangle given the parent's, before this object's scale.
  platform::Rect RectIn(const platform::Rect& parent) const;
  glm::vec2 ScreenCenter() const;
  /// The size that the rectangle has now (anchored span plus `size`), unscaled.
  glm::vec2 Size() const;
  /// The parent's rectangle, or the whole screen at the top of a UI tree.
  platform::Rect ParentRect() const;

  // Shorthands for the common shapes.
  /// Fills the parent, inset by `inset` on every side.
  RectTransform& Stretch(float inset = 0);
  /// Anchors pivot and anchors at one point of the parent (e.g. {0.5, 0} for top centre).
  RectTransform& Anchor(glm::vec2 point, glm::vec2 size, glm::vec2 offset = {0, 0});
  /// Stretches across the parent's width at a point of its height.
  RectTransform& StretchWidth(float y, float height, float inset = 0);
  RectTransform& SetSize(glm::vec2 newSize);
  /// Sets the width or height while keeping the anchors (what a "height" field means on a row).
  RectTransform& SetHeight(float height);
  RectTransform& SetWidth(float width);
  /// Moves the rectangle so that its pivot lands on a point of the screen.
  void SetScreenPosition(glm::vec2 point);
  /// Re-parents the object; with keepScreenRect its rectangle stays where it is on screen.
  void SetParent(Object& parent, bool keepScreenRect = true);

  /// Lays out this subtree now, also while it is switched off: lists place their children, fitted labels
  /// grow. Children that are switched off take no room.
  void LayoutNow();
  /// The RectTransform of an object, added on demand.
  static RectTransform& Of(Object& object);
  /// The frame that an object's children live in, given the object's own: moved by its childShift.
  static UiFrame ChildrenFrame(const Object& object, const UiFrame& own);
};

}  // namespace ember
