#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"

namespace ember::test {

/// Writes each contact it gets as "label:Kind:other", where other is the other collider's object.
class ContactLog : public Behaviour<ContactLog> {
public:
  std::vector<std::string>* log = nullptr;
  std::string label;

  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(Collider& other) override { Note("CollisionEnter", other); }
  void OnCollisionStay(Collider& other) override { Note("CollisionStay", other); }
  void OnCollisionExit(Collider& other) override { Note("CollisionExit", other); }

private:
  void Note(const char* what, Collider& other) { log->push_back(label + ":" + what + ":" + other.Owner().Name()); }
};

/// A world with its physics, and builders for round things that log their contacts.
class PhysicsTest : public ::testing::Test {
protected:
  using Log = std::vector<std::string>;

  void SetUp() override { Errors::Reset(); }
  void TearDown() override { EXPECT_EQ(Errors::Count(), expectedErrors); }

  /// A circle on a new root object; with a body type it gets its own Body, else it is static.
  Object& Round(std::string name, glm::vec2 at, float radius, bool trigger, std::optional<BodyType> body = {}) {
    Object& object = world.Create(std::move(name));
    object.SetPosition(at);
    if (body) object.Add<Body>(*body);
    object.Add<CircleCollider>(radius).SetTrigger(trigger);
    Listen(object);
    return object;
  }
  ContactLog& Listen(Object& object) {
    auto& listener = object.Add<ContactLog>();
    listener.log = &log;
    listener.label = object.Name();
    return listener;
  }
  /// Runs frames until this many physics steps have passed.
  void Steps(int count) {
    const uint64_t until = world.GetTime().step + uint64_t(count);
    while (world.GetTime().step < until) world.Tick();
  }
  /// Every entry of the log since the last call, which clears it.
  Log Take() { return std::exchange(log, {}); }
  int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }

  World world;
  PhysicsWorld physics{world};
  Log log;
  int expectedErrors = 0;
};

}  // namespace ember::test
