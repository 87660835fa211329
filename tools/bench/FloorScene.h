#pragma once
// The floor that the battle is held to: a crowd chasing a hero, 60 zones (4 large, the rest circling) and the
// pick-ups, in bare Box2D with no game on top, laid out as the stand-alone floor program lays it.
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

namespace ember::bench {

class FloorScene {
public:
  FloorScene(int enemyCount, int pickUpCount) {
    enum Layer : uint16 { Hero = 1, Enemy = 2, Zone = 4, PickUp = 8 };
    std::mt19937 random(1);
    auto unit = [&] { return std::uniform_real_distribution<float>(-1, 1)(random); };
    Circle(b2_kinematicBody, {0, 0}, .4f, false, Hero, Enemy | PickUp);
    for (int i = 0; i < enemyCount; ++i) {
      const float angle = unit() * b2_pi, distance = 8 + (unit() + 1) * std::sqrt(float(enemyCount)) * .4f;
      enemies_.push_back(
          Circle(b2_dynamicBody, distance * b2Vec2(cosf(angle), sinf(angle)), .4f, false, Enemy, Hero | Enemy | Zone));
    }
    for (int i = 0; i < 60; ++i)
      zones_.push_back(Circle(b2_kinematicBody, {unit() * 6, unit() * 6}, i < 4 ? 3.f : .3f, true, Zone, Enemy));
    for (int i = 0; i < pickUpCount; ++i) Circle(b2_dynamicBody, {unit() * 40, unit() * 40}, .2f, true, PickUp, Hero);
  }

  /// One step: the crowd heads for the hero, the small zones circle, the world steps 1/50 s.
  void Step() {
    for (b2Body* enemy : enemies_) {
      b2Vec2 toHero = -enemy->GetPosition();
      toHero.Normalize();
      enemy->SetLinearVelocity(2.f * toHero);
    }
    for (size_t i = 4; i < zones_.size(); ++i)
      zones_[i]->SetTransform({6 * cosf(float(step_) * .05f + float(i)), 6 * sinf(float(step_) * .03f + float(i))}, 0);
    world_.Step(.02f, 8, 3);
    ++step_;
  }

private:
  b2Body* Circle(b2BodyType type, b2Vec2 at, float radius, bool trigger, uint16 layer, uint16 meets) {
    b2BodyDef body;
    body.type = type, body.position = at, body.fixedRotation = true;
    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &shape, fixture.density = 1, fixture.friction = 0, fixture.isSensor = trigger;
    fixture.filter.categoryBits = layer, fixture.filter.maskBits = meets;
    b2Body* made = world_.CreateBody(&body);
    made->CreateFixture(&fixture);
    return made;
  }

  b2World world_{{0, 0}};
  std::vector<b2Body*> enemies_, zones_;
  int step_ = 0;
};

}  // namespace ember::bench
