#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Body;
class Camera;

/// A trial boomerang thrower: it throws one boomerang at the nearest thing that comes into its area and
/// throws again once the boomerang is caught, or six seconds after a throw that was not.
class ShootBoomerang : public Behaviour<ShootBoomerang> {
public:
  Ref<Object> player;  // the thrower's own character, which catches
  std::vector<Ref<Object>> charList;
  std::vector<Ref<Object>> characters;
  Ref<Object> boomerangTemplate;
  Ref<Object> nearestChar;
  float boomerangSpeed = 13;
  bool isCanShoot = false;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Shoot();
};

/// The thrown boomerang: out for a second, back for two, then hidden; caught on its way back, or given up
/// three seconds after it hid.
class Boomerang : public Behaviour<Boomerang> {
public:
  bool isCatched = false;
  bool isComming = false;
  Ref<ShootBoomerang> shootBoomerang;
  Ref<Object> spiner;
  float rotationSpeed = 720;  // degrees per second

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void GoBack();
  void Disappear();
  void NoCatch();

private:
  bool IsTemplate() const;
  void FlyTo(glm::vec2 point);
  Routine Spin();
};

/// A trial boomerang that flies a random way and turns back off the edges of the view.
class NewBoomerang : public Behaviour<NewBoomerang> {
public:
  Ref<Camera> mainCamera;
  float screenWidth = 0, screenHeight = 0;  // reference pixels
  Ref<Body> rb;
  glm::vec2 screenPos{0, 0};
  glm::vec2 direction{0, 0};
  float previousPositionX = 0, previousPositionY = 0;
  float duration = 0;
  float speed = 10;

  void OnFirstFrame() override;
  void OnFrame() override;
  void Shoot();
  void End();
  /// The direction after the edge checks: it turns only while it moves further out past an edge.
  static glm::vec2 Bounced(glm::vec2 direction, glm::vec2 screen, glm::vec2 moved, glm::vec2 screenSize);
};

/// Throws a volley of screen-bouncing boomerangs, reusing hidden ones.
class Test_BoomerangShoot : public Behaviour<Test_BoomerangShoot> {
public:
  int count = 3;
  float duration = 3, coolTime = 1;  // coolTime is not read
  Ref<Object> boomerangPool;
  std::vector<Ref<NewBoomerang>> boomerangs;
  Ref<Object> boomerangTemplate;

  void ShootBommerang();
};

}  // namespace ember
