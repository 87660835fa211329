#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "platform/Color.h"

namespace ember {

class UiPainter;

/// Something a canvas draws in its rectangle: an image or a label. A graphic that is a raycast target
/// also catches pointers, so what lies beneath it cannot be pressed.
class Graphic : public Component {
public:
  platform::Color color = platform::Color::White();
  bool raycastTarget = true;

  virtual void Draw(UiPainter& painter, const UiFrame& frame) = 0;
  /// Whether a touch inside the rectangle stops here.
  virtual bool CatchesTouches() const { return raycastTarget; }
  RectTransform& Rect() const { return RectTransform::Of(Owner()); }
  void OnCreate() override { RectTransform::Of(Owner()); }
};

}  // namespace ember
