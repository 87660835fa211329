/*
 * Makes one arrow on the first frame and then, while the target is outside the view, places and
 * turns it every frame. The direction from the player to the target picks the screen edge, and the
 * target's offset from the view's centre picks the point along that edge. Viewport y runs up here
 * while screen and UI y run down, hence the repeated 1 - y.
 */
#include "quests/prototype/TestNavi.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/ui/RectTransform.h"

namespace ember::prototype {

void TestNavi::OnFirstFrame() {
  if (Object* arrow = indicator.Get()) {
    Object& made = GetWorld().Instantiate(*arrow, indicatorCanvas.Get());
    made.SetLocalScale(glm::vec3(1, 1, 1));
    instance = made;
  }
  const glm::vec2 screen = Camera::kScreen;
  defaultAngle = glm::degrees(std::acos(screen.y / glm::length(screen)));
}

// Looks the camera up again whenever the reference is empty; the result can still be null, and
// OnFrame then leaves the arrow as it is.
Camera* TestNavi::View() {
  if (!camera) {
    if (Camera* found = GetWorld().FindObjectOfType<Camera>()) camera = *found;
  }
  return camera.Get();
}

// Degrees count from straight up, positive to the right. On a shared limit the earlier test wins,
// so exactly defaultAngle is "up". An offset of (0.5, 1) in that band gives x = 0.5 + 0.5 * 0.46 /
// 1 = 0.73. The left and down bands subtract because their divisor is negative for a target past
// that edge.
TestNavi::Placement TestNavi::Place(float degrees, glm::vec2 fromCentre, float defaultAngle) {
  if (-defaultAngle <= degrees && degrees <= defaultAngle)
    return {{std::clamp(0.5f + fromCentre.x * 0.46f / fromCentre.y, 0.06f, 0.94f), 0.96f}, "up"};
  if (defaultAngle <= degrees && degrees <= 180 - defaultAngle)
    return {{0.94f, std::clamp(0.5f + fromCentre.y * 0.44f / fromCentre.x, 0.04f, 0.96f)}, "right"};
  if (defaultAngle - 180 <= degrees && degrees <= -defaultAngle)
    return {{0.06f, std::clamp(0.5f - fromCentre.y * 0.44f / fromCentre.x, 0.04f, 0.96f)}, "left"};
  return {{std::clamp(0.5f - fromCentre.x * 0.46f / fromCentre.y, 0.06f, 0.94f), 0.04f}, "down"};
}

void TestNavi::OnFrame() {
  Object* arrow = instance.Get();
  Camera* view = View();
  Object* from = player.Get();
  if (!arrow || !view || !from) return;
  const glm::vec2 screen = view->WorldToScreen(Position()) / Camera::kScreen;
  const glm::vec2 viewport{screen.x, 1 - screen.y};
  const bool onScreen = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
  arrow->SetActive(!onScreen);
  if (onScreen) return;

  const glm::vec2 toward = Position() - from->Position();
  // The floor on the length avoids dividing by zero, and the clamp keeps rounding from leaving
  // acos's domain.
  float c = glm::degrees(std::acos(std::clamp(toward.y / std::max(glm::length(toward), 1e-6f), -1.f, 1.f)));
  // acos yields only 0 to 180, so the side supplies the sign: a target level with the player and
  // to its left becomes -90.
  if (from->Position().x > Position().x) c = -c;
  const Placement placed = Place(c, viewport - glm::vec2(0.5f), defaultAngle);
  band = placed.band;

  if (RectTransform* rect = arrow->Get<RectTransform>()) {
    const glm::vec2 anchor{placed.anchor.x, 1 - placed.anchor.y};  // the UI's y runs down
    rect->anchorMin = rect->anchorMax = anchor;
    rect->position = {0, 0};
  }
  // The arrow aims from its own place on the edge, not from the player, so the anchor is taken
  // back into the world.
  const glm::vec2 arrowInWorld = view->ScreenToWorld(glm::vec2(placed.anchor.x, 1 - placed.anchor.y) * Camera::kScreen);
  const glm::vec2 aim = Position() - arrowInWorld;
  arrow->SetLocalRotation(glm::degrees(std::atan2(aim.y, aim.x)));
}

}  // namespace ember::prototype
