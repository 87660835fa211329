#pragma once
#include <glm/vec2.hpp>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/Color.h"
#include "platform/Viewport.h"

namespace ember {

class Object;

/// The eye on the battle: looks at the world from its object's position, sized by how many world units it
/// shows from the centre to the top of the screen. It can follow an object. The world's y points up and the
/// screen's down; screen points are in reference units of the portrait screen (see platform::Viewport).
class Camera : public Behaviour<Camera> {
public:
  static constexpr glm::vec2 kScreen = platform::Viewport::kReferenceSize;

  float halfHeight = 5;  // world units from the centre of the view to its top edge
  int priority = 0;      // of the active cameras, the world is seen through the highest
  Ref<Object> follow;    // stays centred on this object when set
  glm::vec2 followOffset{0, 0};
  /// Seconds to close most of the distance to the followed object; 0 keeps it exactly centred.
  float followLag = 0;
  platform::Color background{0.24f, 0.55f, 0.30f, 1};

  /// Reference units of the screen per world unit.
  float Zoom() const { return kScreen.y * 0.5f / halfHeight; }
  glm::vec2 WorldToScreen(glm::vec2 world) const;
  glm::vec2 ScreenToWorld(glm::vec2 screen) const;
  /// What the camera sees, in world units.
  Bounds View() const;
  /// The point the view is centred on when drawing: a followed body is drawn between its steps, so the view
  /// moves with the drawing, not with the last step.
  glm::vec2 DrawCenter() const { return Position() + drawShift_; }

  void OnLateFrame() override;
  /// Called by the renderer before a frame with the followed object's interpolation offset.
  void SetDrawShift(glm::vec2 shift) { drawShift_ = shift; }

private:
  glm::vec2 drawShift_{0, 0};
};

}  // namespace ember
