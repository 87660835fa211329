/*
 * Keeps an arrow at the screen's edge for a target out of view. The first frame makes the arrow
 * from the manager's template. Each late frame then projects the target into the view, picks a
 * side by its bearing from the stored member, and places and turns the arrow. View points here
 * have y running up, while screen points and display anchors run down, hence the flips.
 */
#include "quests/QuestIndicator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestManager.h"

namespace ember {
namespace {

constexpr float kDegrees = 57.29578f;

Camera* MainCamera(World& world) {
  // The timeline's follow camera is preferred; a search of the world is the fallback.
  if (LevelMainGame* controller = LevelMainGame::Current())
    if (Camera* camera = controller->followCamera.Get()) return camera;
  return world.FindObjectOfType<Camera>();
}

}  // namespace

float QuestIndicator::DiagonalAngle(glm::vec2 screen) {
  const float diagonal = glm::length(screen);
  // A 3 by 4 screen has a diagonal of 5, so the angle is acos(0.8), about 36.87 degrees. The
  // length test avoids a division by zero, and the clamp keeps rounding from pushing acos out of
  // its domain.
  if (diagonal < 1e-15f) return 0;
  return std::acos(std::clamp(screen.y / diagonal, -1.0f, 1.0f)) * kDegrees;
}

float QuestIndicator::BearingFromUp(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 way = to - from;
  const float length = glm::length(way);
  float angle = length < 1e-15f ? 0 : std::acos(std::clamp(way.y / length, -1.0f, 1.0f)) * kDegrees;
  // acos gives 0 to 180 and cannot tell left from right, so the sign comes from x: from (0, 0) to
  // (-3, 4) is about -36.87. Straight down stays +180.
  if (from.x > to.x) angle = -angle;
  return angle;
}

glm::vec2 QuestIndicator::EdgeAnchor(glm::vec2 view, float angle, float diagonal, glm::vec2 previous) {
  const float d = view.x - 0.5f, e = view.y - 0.5f;
  // Where the line from the view's centre toward the target crosses the band of the side it leaves by.
  auto across = [](float along, float over, float reach, float low, float high) {
    // With over at 0 there is no slope to follow, so the sign of along picks an end of the band.
    return over == 0 ? (along >= 0 ? high : low) : std::clamp(0.5f + along * reach / over, low, high);
  };
  // The diagonal splits the turn into top, right, left and bottom, and on a shared corner the
  // earlier test wins. With diagonal 36.87, angle 20 and view (0.75, 1.5), x is 0.5 + 0.25 * 0.46
  // / 1 = 0.615 and y is 0.96. The angle is measured from the member and the view from the
  // screen's centre, so the two may disagree; the clamp then holds the arrow inside its band.
  if (-diagonal <= angle && angle <= diagonal) return {across(d, e, 0.46f, 0.06f, 0.94f), 0.96f};
  if (diagonal <= angle && angle <= 180 - diagonal) return {0.94f, across(e, d, 0.44f, 0.04f, 0.96f)};
  if (diagonal - 180 <= angle && angle <= -diagonal) return {0.06f, across(-e, d, 0.44f, 0.04f, 0.96f)};
  if (angle <= diagonal - 180 || 180 - diagonal <= angle) return {across(-d, e, 0.46f, 0.06f, 0.94f), 0.04f};
  return previous;
}

void QuestIndicator::OnFirstFrame() {
  if (!questManager) questManager = GetWorld().FindObjectOfType<QuestManager>(true);
  QuestManager* manager = questManager.Get();
  if (!manager) return;
  indicator = manager->indicator;
  indicatorCanvas = manager->indicatorCanvas;
  if (GameManager* battle = GameManager::instance.Get()) player = battle->currentCenterCharacter;
  // The instance test keeps a target to one arrow.
  if (Object* arrow = indicator.Get(); arrow && !instance) {
    Object& made = GetWorld().Instantiate(*arrow, indicatorCanvas.Get());
    made.SetLocalScale(glm::vec3(1, 1, 1));
    made.SetActive(false);
    instance = made;
  }
  isDestroy = false;
  defaultAngle = DiagonalAngle(Camera::kScreen);
}

void QuestIndicator::OnLateFrame() { SetIndicator(); }

void QuestIndicator::OnDisable() {
  if (Object* arrow = instance.Get()) arrow->SetActive(false);
}

void QuestIndicator::DestroyIndicator() {
  isDestroy = true;
  if (Object* arrow = instance.Get()) arrow->SetActive(false);
}

bool QuestIndicator::IsOffScreen() {
  Camera* camera = MainCamera(GetWorld());
  if (!camera) return false;
  const glm::vec2 screen = camera->WorldToScreen(Position()) / Camera::kScreen;
  // A screen y of -0.2 becomes 1.2, above the top edge. Points exactly on 0 or 1 still count as in
  // view.
  viewPoint_ = {screen.x, 1 - screen.y};
  const bool off = viewPoint_.x < 0 || viewPoint_.x > 1 || viewPoint_.y < 0 || viewPoint_.y > 1;
  if (Object* arrow = instance.Get()) arrow->SetActive(off && !isDestroy);
  return off;
}

void QuestIndicator::SetIndicator() {
  Object* arrow = instance.Get();
  if (!arrow) return;
  // IsOffScreen has to run first: it refreshes viewPoint_ for EdgeAnchor and also hides the arrow
  // when the target is in view or dead.
  if (!IsOffScreen() || isDestroy) return;
  const Object* from = player.Get();
  const glm::vec2 origin = from ? from->Position() : Position();
  const float bearing = BearingFromUp(origin, Position());
  anchor_ = EdgeAnchor(viewPoint_, bearing, defaultAngle, anchor_);
  auto& rect = RectTransform::Of(*arrow);
  // The display's anchors run from the top.
  rect.anchorMin = rect.anchorMax = {anchor_.x, 1 - anchor_.y};
  rect.position = {0, 0};
  Camera* camera = MainCamera(GetWorld());
  // Turns the anchor back into screen pixels: a y of 0.96 lies 4% of the height below the top.
  const glm::vec2 arrowAt =
      camera ? camera->ScreenToWorld(anchor_ * glm::vec2(1, -1) * Camera::kScreen + glm::vec2(0, Camera::kScreen.y))
             : Position();
  const glm::vec2 toward = Position() - arrowAt;
  // The rotation is 0 when the target lies due right of the arrow and grows counterclockwise.
  arrow->SetLocalRotation(std::atan2(toward.y, toward.x) * kDegrees);
}

}  // namespace ember
