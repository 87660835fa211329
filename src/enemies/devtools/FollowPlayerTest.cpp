/*
 * Sets the body's velocity towards the target anew each frame, at full speed however near it is.
 */
#include "enemies/devtools/FollowPlayerTest.h"

#include <glm/geometric.hpp>

#include "engine/physics/Body.h"

namespace ember {

void FollowPlayerTest::OnFirstFrame() {
  // A body on this object replaces one assigned beforehand; without one, the assigned body stays.
  if (Body* body = Get<Body>()) rgdbd2d = *body;
}

void FollowPlayerTest::OnFrame() {
  const Object* target = palyer.Get();
  if (!target) return;
  const glm::vec2 toward = target->Position() - Position();
  const float distance = glm::length(toward);
  if (distance < kArrival) GetWorld().Destroy(Owner());
  // Dividing by a distance of zero would give NaN, so on top of the target the velocity is zero.
  if (Body* body = rgdbd2d.Get()) body->SetVelocity(distance > 1e-6f ? toward / distance * speed : glm::vec2{0, 0});
}

}  // namespace ember
