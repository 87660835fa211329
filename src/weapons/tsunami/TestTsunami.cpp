/*
 * Derives the edges of the camera's view from its centre and stored half sizes, and moves markers
 * onto them. MarkView has to measure before it places anything, because the edge functions read
 * those sizes. Without a camera the centre is the origin and the stored sizes stay as they were.
 */
#include "weapons/tsunami/TestTsunami.h"

#include "engine/render/Camera.h"
#include "weapons/tsunami/TsunamiWeapon.h"

namespace ember {
namespace {

glm::vec2 CentreOf(const Ref<Camera>& camera) { return camera ? camera->Position() : glm::vec2(0, 0); }

void Place(const Ref<Object>& marker, glm::vec2 at) {
  if (marker) marker->SetPosition(at);
}

}  // namespace

float TestTsunami::Left() const { return CentreOf(camera_).x - size_x_; }
float TestTsunami::Right() const { return CentreOf(camera_).x + size_x_; }
float TestTsunami::Bottom() const { return CentreOf(camera_).y - size_y_; }
float TestTsunami::Top() const { return CentreOf(camera_).y + size_y_; }

void TestTsunami::MarkView() {
  if (camera_) {
    const glm::vec2 half = HalfView(*camera_);
    size_x_ = half.x;
    size_y_ = half.y;
  }
  Place(leftTop_Imgae, {Left(), Top()});
  Place(leftBottom_Imgae, {Left(), Bottom()});
  Place(rightTop_Imgae, {Right(), Top()});
  Place(rightBottom_Imgae, {Right(), Bottom()});
  TargetInit();
}

void TestTsunami::TargetInit() {
  // Only x changes; the target keeps its height.
  if (target) target->SetPosition({Left(), target->Position().y});
}

}  // namespace ember
