/*
 * Holds two separate boomerang trials. In the first, ShootBoomerang throws one Boomerang at a
 * time: isCanShoot closes at the throw, and the boomerang itself reopens it when caught or given
 * up, then asks for the next throw. Its flight is a chain of delayed calls, GoBack, Disappear and
 * NoCatch. In the second, Test_BoomerangShoot picks idle NewBoomerang objects or makes more, and
 * each of them flies at constant speed, mirrored at the view's edges, until its End hides it for
 * reuse.
 */
#include "weapons/prototypes/BoomerangPrototypes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"

namespace ember {
namespace {

/// The nearest object of a list to a point, strictly nearer winning.
Object* Nearest(const std::vector<Ref<Object>>& list, glm::vec2 from) {
  Object* best = nullptr;
  float bestDistance = 0;
  for (const Ref<Object>& listed : list) {
    Object* candidate = listed.Get();
    if (!candidate) continue;
    const float distance = glm::length(candidate->Position() - from);
    // The first live candidate is taken whatever its distance, and on a tie the earlier entry of
    // the list stays.
    if (!best || distance < bestDistance) best = candidate, bestDistance = distance;
  }
  return best;
}

}  // namespace

void ShootBoomerang::OnFirstFrame() {
  if (Object* made = boomerangTemplate.Get()) made->SetActive(false);
  isCanShoot = true;
}

void ShootBoomerang::OnTriggerEnter(Collider& other) {
  Object& comer = other.Owner();
  // Boomerangs, the thrower itself and its player are never targets.
  if (comer.Get<Boomerang>() || &comer == &Owner() || player == &comer) return;
  charList.push_back(comer);
  Shoot();
}

void ShootBoomerang::OnTriggerExit(Collider& other) {
  std::erase_if(charList, [&](const Ref<Object>& c) { return c == &other.Owner(); });
}

void ShootBoomerang::Shoot() {
  if (!isCanShoot || charList.empty() || !boomerangTemplate) return;
  characters = charList;
  Object* nearest = Nearest(characters, Position());
  if (!nearest) return;
  // Must be set before the copy is activated, because the boomerang reads its target from here on
  // its first frame.
  nearestChar = nearest;
  Object& made = GetWorld().Instantiate(*boomerangTemplate, boomerangTemplate->Position());
  made.SetRotation(0);
  made.SetActive(true);
  // Stays false for the boomerang's whole life; its catch or NoCatch sets it again.
  isCanShoot = false;
  characters.clear();
}

bool Boomerang::IsTemplate() const { return shootBoomerang && shootBoomerang->boomerangTemplate == &Owner(); }

void Boomerang::OnFirstFrame() {
  isCatched = isComming = false;
  // The template carries this component too, and must not fly or schedule its own destruction.
  if (IsTemplate() || !shootBoomerang) return;
  Start(Spin());
  // The target's position is read once, so the boomerang flies straight on even if the target
  // moves. With the target gone it gets no velocity here, but the return is still scheduled.
  if (Object* target = shootBoomerang->nearestChar.Get()) FlyTo(target->Position());
  Ref<Boomerang> self = *this;
  Invoke("GoBack", 1, [self] {
    if (self) self->GoBack();
  });
}

void Boomerang::FlyTo(glm::vec2 point) {
  const glm::vec2 gap = point - Position();
  const glm::vec2 along = glm::length(gap) > 0 ? glm::normalize(gap) : glm::vec2{0, 0};
  if (auto* body = Get<Body>()) body->SetVelocity(along * shootBoomerang->boomerangSpeed);
}

Routine Boomerang::Spin() {
  // Three seconds cover the one second out and the two back; at 720 degrees per second that is
  // about six turns.
  for (float spun = 0; spun < 3; spun += GetWorld().GetTime().delta) {
    if (Object* turned = spiner.Get())
      turned->SetLocalRotation(turned->LocalRotation() + rotationSpeed * GetWorld().GetTime().delta);
    co_await NextFrame();
  }
}

void Boomerang::GoBack() {
  if (!shootBoomerang) return;
  // Aims at where the thrower stands now and does not follow it afterwards.
  FlyTo(shootBoomerang->Position());
  isComming = true;
  Ref<Boomerang> self = *this;
  Invoke("Disappear", 2, [self] {
    if (self) self->Disappear();
  });
}

void Boomerang::Disappear() {
  // Only hides the object: it has to live on until NoCatch, which lets the thrower shoot again. An
  // uncaught throw thus blocks the next for 1 + 2 + 3 = 6 s.
  Owner().SetActive(false);
  Ref<Boomerang> self = *this;
  Invoke("NoCatch", 3, [self] {
    if (self) self->NoCatch();
  });
}

void Boomerang::NoCatch() {
  if (ShootBoomerang* thrower = shootBoomerang.Get()) {
    // Has to come before Shoot, which returns at once while the flag is false.
    thrower->isCanShoot = true;
    thrower->Shoot();
  }
  GetWorld().Destroy(Owner());
}

void Boomerang::OnTriggerEnter(Collider& other) {
  ShootBoomerang* thrower = shootBoomerang.Get();
  // Counts only on the way back, so the player touching a boomerang that is still flying out does
  // not catch it.
  if (!thrower || IsTemplate() || !isComming || thrower->player != &other.Owner()) return;
  isCatched = true;
  thrower->isCanShoot = true;
  thrower->Shoot();
  GetWorld().Destroy(Owner());
}

void NewBoomerang::OnFirstFrame() {
  mainCamera = GetWorld().FindObjectOfType<Camera>();
  screenWidth = Camera::kScreen.x;
  screenHeight = Camera::kScreen.y;
  rb = Get<Body>();
  // Gives the first edge check a real starting point; otherwise the first movement would be
  // measured from the world's origin.
  previousPositionX = Position().x;
  previousPositionY = Position().y;
}

void NewBoomerang::Shoot() {
  Random& random = GetWorld().GetRandom();
  const glm::vec2 raw{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  direction = glm::length(raw) > 1e-5f ? glm::normalize(raw) : glm::vec2{0, 0};
  if (!rb) rb = Get<Body>();  // thrown in the frame it was made
  if (Body* body = rb.Get()) body->SetVelocity(speed * direction);
  Ref<NewBoomerang> self = *this;
  Invoke("End", duration, [self] {
    if (self) self->End();
  });
}

void NewBoomerang::End() {
  if (Body* body = rb.Get()) body->SetVelocity({0, 0});
  Owner().SetActive(false);
}

glm::vec2 NewBoomerang::Bounced(glm::vec2 direction, glm::vec2 screen, glm::vec2 moved, glm::vec2 screenSize) {
  // Screen y runs down; `moved` is in the world, y up.
  if (screen.y < 0 && moved.y > 0) direction.y = -direction.y;
  // Each test needs both a position past the edge and movement further out. At x = 1010 on a
  // screen 1000 wide, moving right, (0.6, 0.8) becomes (-0.6, 0.8). A frame later it may still be
  // at 1005, but it now moves left and keeps its direction instead of flipping back. In a corner
  // both axes can turn in one call.
  if (screen.y > screenSize.y && moved.y < 0) direction.y = -direction.y;
  if (screen.x < 0 && moved.x < 0) direction.x = -direction.x;
  if (screen.x > screenSize.x && moved.x > 0) direction.x = -direction.x;
  return direction;
}

void NewBoomerang::OnFrame() {
  Camera* camera = mainCamera.Get();
  if (!camera) return;
  screenPos = camera->WorldToScreen(Position());
  const glm::vec2 moved = Position() - glm::vec2{previousPositionX, previousPositionY};
  const glm::vec2 turned = Bounced(direction, screenPos, moved, {screenWidth, screenHeight});
  if (turned != direction) {
    platform::Log::Debug("{}",
                         turned.y != direction.y ? (moved.y > 0 ? "Top" : "Bottom") : (moved.x < 0 ? "Left" : "Right"));
    direction = turned;
    // The velocity is written only when the direction turns; in between the body keeps the one it
    // has.
    if (Body* body = rb.Get()) body->SetVelocity(speed * direction);
  }
  previousPositionX = Position().x;
  previousPositionY = Position().y;
}

void Test_BoomerangShoot::ShootBommerang() {
  if (!boomerangTemplate) return;
  std::vector<NewBoomerang*> volley;
  for (int i = 0; i < count; ++i) {
    NewBoomerang* picked = nullptr;
    for (const Ref<NewBoomerang>& kept : boomerangs)
      if (NewBoomerang* idle = kept.Get(); idle && !idle->Owner().ActiveSelf()) {
        picked = idle;
        break;
      }
    if (picked) {
      // Showing it also takes it out of the idle search, so the next pass cannot pick it again.
      picked->Owner().SetActive(true);
      picked->Owner().SetPosition(Position());
    } else {
      Object& made = GetWorld().Instantiate(*boomerangTemplate, boomerangPool.Get());
      made.SetActive(true);
      picked = made.Get<NewBoomerang>();
      boomerangs.push_back(picked);
    }
    // Must precede Shoot, which schedules End with this duration.
    picked->duration = duration;
    volley.push_back(picked);
  }
  for (NewBoomerang* boomerang : volley) boomerang->Shoot();
}

}  // namespace ember
