#include "PhysicsFixture.h"

namespace ember {
namespace {
using test::PhysicsTest;

struct Pairing {
  const char* name;
  std::optional<BodyType> zoneBody;
  std::optional<BodyType> visitorBody;
  bool visitorTrigger;
};

// Box2D pairs fixtures only where a body is dynamic; the others must meet all the same.
TEST_F(PhysicsTest, TriggersEnterStayEveryStepAtRestAndExitWhateverTheBodies) {
  const Pairing pairings[] = {
      {"kinematic zone, dynamic solid", BodyType::Kinematic, BodyType::Dynamic, false},
      {"kinematic zone, kinematic solid", BodyType::Kinematic, BodyType::Kinematic, false},
      {"static zone, kinematic solid", std::nullopt, BodyType::Kinematic, false},
      {"kinematic zone, dynamic trigger", BodyType::Kinematic, BodyType::Dynamic, true},
      {"kinematic zone, kinematic trigger", BodyType::Kinematic, BodyType::Kinematic, true},
      {"static zone, static trigger", std::nullopt, BodyType::Static, true},
      {"dynamic zone, dynamic trigger", BodyType::Dynamic, BodyType::Dynamic, true},
  };
  for (const Pairing& pairing : pairings) {
    SCOPED_TRACE(pairing.name);
    Object& zone = Round("zone", {0, 0}, 1, true, pairing.zoneBody);
    Object& visitor = Round("visitor", {0.5f, 0}, 0.3f, pairing.visitorTrigger, pairing.visitorBody);
    Steps(1);
    const bool bothStatic = !pairing.zoneBody && pairing.visitorBody == BodyType::Static;
    if (bothStatic) {  // two things that never move never meet
      EXPECT_EQ(Take(), Log{});
      world.Destroy(zone);
      world.Destroy(visitor);
      world.Tick();
      continue;
    }
    EXPECT_EQ(Take(), (Log{"zone:TriggerEnter:visitor", "visitor:TriggerEnter:zone"}));
    Steps(30);  // long enough for Box2D to put the bodies to sleep
    EXPECT_EQ(Count("zone:TriggerStay:visitor"), 30);
    EXPECT_EQ(Count("visitor:TriggerStay:zone"), 30);
    Take();
    visitor.SetPosition({3, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Log{"zone:TriggerExit:visitor", "visitor:TriggerExit:zone"}));
    Steps(2);
    EXPECT_EQ(Take(), Log{});
    world.Destroy(zone);
    world.Destroy(visitor);
    world.Tick();
  }
}

TEST_F(PhysicsTest, SolidsPushApartAndReportEnterStayExit) {
  Object& left = Round("left", {-0.3f, 0}, 0.5f, false, BodyType::Dynamic);
  Object& right = Round("right", {0.3f, 0}, 0.5f, false, BodyType::Dynamic);
  Steps(1);
  EXPECT_EQ(Take(), (Log{"left:CollisionEnter:right", "right:CollisionEnter:left"}));
  Steps(20);
  EXPECT_GT(right.Position().x - left.Position().x, 0.95f);  // pushed apart, and at rest
  // Pressed together by velocity against a kinematic wall, they stay in contact.
  Object& wall = Round("wall", {2, 0}, 0.5f, false, BodyType::Kinematic);
  right.Get<Body>()->SetVelocity({3, 0});
  Steps(40);
  EXPECT_GT(Count("right:CollisionStay:wall"), 10);
  EXPECT_LT(wall.Position().x - right.Position().x, 1.05f);
  EXPECT_EQ(wall.Position(), glm::vec2(2, 0));  // nothing pushes a kinematic body
  Take();
  right.Get<Body>()->SetVelocity({0, 0});
  right.SetPosition({0, 5});
  Steps(1);
  EXPECT_EQ(Count("right:CollisionExit:wall"), 1);
  EXPECT_EQ(Count("wall:CollisionExit:right"), 1);
}

// A crowd on a silent layer pushes itself apart without a word; its triggers, and its solids' contacts with
// other layers, are reported as ever, and lifting the silence reports the pair again.
TEST_F(PhysicsTest, SilentLayersPushApartWithoutCallsButTriggersAndOtherLayersReport) {
  constexpr int kCrowd = 3;
  physics.Layers().SetSilent(kCrowd, kCrowd, true);
  Object& left = Round("left", {-0.3f, 0}, 0.5f, false, BodyType::Dynamic);
  Object& right = Round("right", {0.3f, 0}, 0.5f, false, BodyType::Dynamic);
  Object& zone = Round("zone", {0.3f, 0}, 0.3f, true, BodyType::Kinematic);
  Round("bystander", {-1.2f, 0}, 0.5f, false, BodyType::Dynamic);
  for (Object* member : {&left, &right, &zone}) member->SetLayer(kCrowd);
  Steps(20);
  EXPECT_GT(right.Position().x - left.Position().x, 0.95f);
  EXPECT_EQ(Count("left:CollisionEnter:right") + Count("right:CollisionEnter:left"), 0);
  EXPECT_EQ(Count("left:CollisionStay:right"), 0);
  EXPECT_EQ(Count("zone:TriggerEnter:right"), 1);
  EXPECT_EQ(Count("right:TriggerEnter:zone"), 1);
  EXPECT_EQ(Count("left:CollisionEnter:bystander"), 1);
  EXPECT_EQ(Count("bystander:CollisionEnter:left"), 1);

  physics.Layers().SetSilent(kCrowd, kCrowd, false);
  right.SetPosition(left.Position() + glm::vec2(0.6f, 0));
  Take();
  Steps(1);
  EXPECT_EQ(Count("left:CollisionEnter:right"), 1);
  EXPECT_EQ(Count("right:CollisionEnter:left"), 1);
}

struct Change {
  const char* name;
  void (*apply)(World& world, Object& visitor);
  std::vector<std::string> expected;  // in the frame of the change, and in the step after
};

// What either side of an overlap does to it, seen from the zone.
TEST_F(PhysicsTest, SwitchingOffOrDestroyingSendsExitAndOffAndOnResetsTheContact) {
  const Change changes[] = {
      {"object off", [](World&, Object& visitor) { visitor.SetActive(false); }, {"zone:TriggerExit:visitor"}},
      {"collider off",
       [](World&, Object& visitor) { visitor.Get<CircleCollider>()->SetEnabled(false); },
       {"zone:TriggerExit:visitor", "visitor:TriggerExit:zone"}},
      {"body off",
       [](World&, Object& visitor) { visitor.Get<Body>()->SetEnabled(false); },
       {"zone:TriggerExit:visitor", "visitor:TriggerExit:zone"}},
      {"destroyed", [](World& world, Object& visitor) { world.Destroy(visitor); }, {"zone:TriggerExit:visitor"}},
      {"off and on",
       [](World&, Object& visitor) {
         visitor.SetActive(false);
         visitor.SetActive(true);
       },
       {"zone:TriggerExit:visitor", "zone:TriggerEnter:visitor", "visitor:TriggerEnter:zone"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Object& zone = Round("zone", {0, 0}, 1, true, BodyType::Kinematic);
    Object& visitor = Round("visitor", {0.5f, 0}, 0.3f, false, BodyType::Dynamic);
    Ref<Object> left = visitor;
    Steps(3);
    Take();
    change.apply(world, visitor);
    world.Tick();  // the destruction happens at the end of this frame
    Steps(1);
    Log seen;
    for (auto& entry : Take())
      if (entry.find("Stay") == std::string::npos) seen.push_back(entry);
    EXPECT_EQ(seen, change.expected);
    world.Destroy(zone);
    if (left) world.Destroy(*left);
    world.Tick();
    Take();
  }
}

TEST_F(PhysicsTest, SwitchingOnOrGrowingOverAnOverlapSendsEnter) {
  Object& zone = Round("zone", {0, 0}, 1, true, BodyType::Kinematic);
  Object& late = world.Create("late");
  late.SetActive(false);
  late.SetPosition({0.5f, 0});
  late.Add<Body>(BodyType::Dynamic);
  late.Add<CircleCollider>(0.2f);
  Listen(late);
  Object& far = Round("far", {2, 0}, 0.3f, false, BodyType::Dynamic);
  Steps(2);
  EXPECT_EQ(Take(), Log{});
  late.SetActive(true);
  zone.Get<CircleCollider>()->SetRadius(1.9f);
  Steps(1);
  // In the order the colliders were first switched on.
  EXPECT_EQ(Take(), (Log{"zone:TriggerEnter:far", "far:TriggerEnter:zone", "zone:TriggerEnter:late",
                         "late:TriggerEnter:zone"}));
  (void)far;
}

// An enemy that has stood still for seconds is still found by a zone without a body switched on over it.
TEST_F(PhysicsTest, AZoneSwitchedOnOverABodyLongAtRestSendsEnter) {
  Object& resting = Round("resting", {0, 0}, 0.3f, false, BodyType::Dynamic);
  Object& zone = Round("zone", {0, 0}, 1, true);
  zone.SetActive(false);
  Steps(200);
  Take();
  zone.SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(), (Log{"resting:TriggerEnter:zone", "zone:TriggerEnter:resting"}));
  (void)resting;
}

// A zone that moves or shrinks while it still covers its visitor must not lose it for a step.
TEST_F(PhysicsTest, MovingOrShrinkingTriggerSendsNoFalseExit) {
  Object& zone = Round("zone", {0, 0}, 2, true, BodyType::Kinematic);
  Object& crowd = Round("crowd", {0, 0}, 0.5f, false, BodyType::Dynamic);
  Object& sleeper = Round("sleeper", {0.5f, 0.5f}, 0.2f, true, BodyType::Dynamic);
  Steps(40);
  for (int frame = 0; frame < 60; ++frame) {
    zone.SetPosition({0.01f * float(frame % 20), 0});
    zone.Get<CircleCollider>()->SetRadius(2.0f - 0.01f * float(frame));
    world.Tick();
  }
  EXPECT_EQ(Count("zone:TriggerExit:crowd"), 0);
  EXPECT_EQ(Count("zone:TriggerExit:sleeper"), 0);
  EXPECT_EQ(Count("zone:TriggerEnter:crowd"), 1);
  (void)crowd;
  (void)sleeper;
}

TEST_F(PhysicsTest, EventsReachTheBodysObjectButATriggerWithItsOwnBodyKeepsThemToItself) {
  Object& hero = world.Create("hero");
  hero.Add<Body>(BodyType::Kinematic);
  Listen(hero);
  Object& reach = hero.Child("reach");  // no body: part of the hero's
  reach.Add<CircleCollider>(1.0f).SetTrigger(true);
  Listen(reach);
  Object& aura = hero.Child("aura");  // its own body
  aura.Add<Body>(BodyType::Kinematic);
  aura.Add<CircleCollider>(1.0f).SetTrigger(true);
  Listen(aura);
  Round("coin", {0.5f, 0}, 0.1f, true, BodyType::Dynamic);
  Steps(1);
  Log seen;
  for (auto& entry : Take())
    if (entry.find("coin") != std::string::npos) seen.push_back(entry);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (Log{"aura:TriggerEnter:coin", "coin:TriggerEnter:aura", "coin:TriggerEnter:reach",
                       "hero:TriggerEnter:coin", "reach:TriggerEnter:coin"}));
}

/// Switches off whatever its trigger touches, as a zone that kills does.
class Killer : public Behaviour<Killer> {
public:
  void OnTriggerStay(Collider& other) override {
    if (other.Owner().Name() == "enemy") other.Owner().SetActive(false);
  }
};

TEST_F(PhysicsTest, ObjectSwitchedOffDuringTheStepGetsNoMoreEnterOrStayInIt) {
  Object& first = Round("first", {0, 0}, 1, true, BodyType::Kinematic);
  Round("second", {0.2f, 0}, 1, true, BodyType::Kinematic);
  Round("enemy", {0.1f, 0}, 0.3f, false, BodyType::Dynamic);
  Steps(1);
  Take();
  first.Add<Killer>();
  Steps(1);
  // The first zone's stay kills the enemy: the second hears of its exit, never of a stay.
  EXPECT_EQ(Count("second:TriggerStay:enemy"), 0);
  EXPECT_EQ(Count("second:TriggerExit:enemy"), 1);
  EXPECT_EQ(Count("enemy:TriggerStay:second"), 0);
}

class Thrower : public Behaviour<Thrower> {
public:
  void OnTriggerEnter(Collider&) override { throw EngineError("boom"); }
};

TEST_F(PhysicsTest, AThrowEndsOnlyThatCallback) {
  Object& zone = Round("zone", {0, 0}, 1, true, BodyType::Kinematic);
  zone.Add<Thrower>();
  Listen(zone).label = "zone2";
  Round("visitor", {0.1f, 0}, 0.3f, false, BodyType::Dynamic);
  Steps(1);
  expectedErrors = 1;
  EXPECT_EQ(Count("zone2:TriggerEnter:visitor"), 1);
  EXPECT_EQ(Count("visitor:TriggerEnter:zone"), 1);
}

TEST_F(PhysicsTest, ChangingTheTriggerFlagEndsOneKindOfContactAndStartsTheOther) {
  Round("wall", {0, 0}, 1, false, BodyType::Kinematic);
  Object& ball = Round("ball", {0.5f, 0}, 0.3f, false, BodyType::Dynamic);
  Steps(1);
  EXPECT_EQ(Take(), (Log{"wall:CollisionEnter:ball", "ball:CollisionEnter:wall"}));
  ball.Get<CircleCollider>()->SetTrigger(true);
  Steps(1);
  EXPECT_EQ(Take(), (Log{"wall:CollisionExit:ball", "ball:CollisionExit:wall", "wall:TriggerEnter:ball",
                         "ball:TriggerEnter:wall"}));
}

}  // namespace
}  // namespace ember
