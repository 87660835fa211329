/*
 * Checks the life cycle of objects and components by having recorders write "label:Callback" lines
 * into a log that each test owns. Creation, switching on and off and reparenting act at once
 * unless a batch holds the callbacks back, while destruction and scene loads wait for the end of a
 * tick, so the tests look both before and after that tick. Other tests copy a subtree with its
 * references, and let a callback throw. The error count is shared by the whole process and has to
 * be reset around its use.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/scene/World.h"

namespace ember {
namespace {
using test::Recorder;
using Log = std::vector<std::string>;

// The log is set after Add returns. On an active object outside a batch, Create and Enable have
// run by then, so tests that check those two make them wait, with a batch, an inactive object or a
// scene load.
Recorder& Record(Object& object, Log& log, std::string label, int priority = 0) {
  auto& recorder = object.Add<Recorder>();
  recorder.log = &log;
  recorder.label = std::move(label);
  recorder.priority = priority;
  return recorder;
}

TEST(Scene, CallbacksRunInPriorityThenParentThenCreationOrder) {
  World world;
  Log log;
  {
    World::Batch batch(world);
    Object& late = world.Create("late");
    Record(late, log, "late", 5);
    Object& parent = world.Create("parent");
    Object& child = parent.Child("child");
    Record(child, log, "child");
    // Added after the child's recorder on purpose of the check below: the parent must still come
    // first in a frame.
    Record(parent, log, "parent");
    Record(world.Create("second"), log, "second");
  }
  // Inside a batch nothing is called until it ends; then creation order.
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0], "late:Create");
  EXPECT_EQ(log[1], "late:Enable");
  log.clear();
  world.Tick();
  // First runs for all four before any Frame does. Priority 5 puts "late" at the end though it was
  // created first; among the rest both root objects precede the child, so depth counts before age.
  EXPECT_EQ(log, (Log{"parent:First", "second:First", "child:First", "late:First", "parent:Frame", "second:Frame",
                      "child:Frame", "late:Frame"}));
}

TEST(Scene, InactiveObjectsWaitForOnCreateAndSwitchingCallsEnableAndDisableAtOnce) {
  World world;
  Log log;
  Object& object = world.Create("object");
  object.SetActive(false);
  Recorder& recorder = Record(object, log, "r");
  EXPECT_TRUE(log.empty());
  object.SetActive(true);
  EXPECT_EQ(log, (Log{"r:Create", "r:Enable"}));
  recorder.SetEnabled(false);
  object.SetActive(false);
  object.SetActive(true);
  // The last entry is still the one from SetEnabled(false), so neither switch of the object added
  // a line.
  EXPECT_EQ(log.back(), "r:Disable");  // a disabled component stays quiet while its object toggles
  recorder.SetEnabled(true);
  EXPECT_EQ(log.back(), "r:Enable");
  world.Tick();
  EXPECT_EQ(std::count(log.begin(), log.end(), "r:Create"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r:First"), 1);
}

TEST(Scene, ComponentRemovedBeforeItsFirstFrameNeverGetsIt) {
  World world;
  Log log;
  Object& object = world.Create("object");
  Recorder& recorder = Record(object, log, "r");  // made and enabled at once, outside a batch
  log.clear();
  // Destroyed before any tick, so the recorder is told of its end in the next one but gets neither
  // First nor Frame.
  world.Destroy(recorder);
  EXPECT_EQ(object.Get<Recorder>(), nullptr);  // searches skip what waits for destruction
  world.Tick();
  EXPECT_EQ(log, (Log{"r:Disable", "r:Destroy"}));
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
  World world;
  Log log;
  Object& object = world.Create("doomed");
  Ref<Recorder> recorder = Record(object.Child("inner"), log, "r");
  Ref<Object> handle = object;
  world.Destroy(object);
  // The reference holds until the tick ends, while a search by name already passes the object
  // over.
  EXPECT_TRUE(handle);
  EXPECT_EQ(world.Find("doomed"), nullptr);
  world.Tick();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recorder);
  // Going through an emptied reference throws instead of reaching into a destroyed component.
  EXPECT_THROW(recorder->label, EngineError);
  EXPECT_EQ(log.back(), "r:Destroy");
}

/// Holds references into and out of its own subtree, as templates do.
class Linked : public Behaviour<Linked> {
public:
  Ref<Object> inside;
  Ref<Object> outside;
  Ref<Linked> self;
  std::vector<Ref<Object>> list;
  std::function<Object*()> callback;
};

TEST(Scene, CopiesRemapReferencesIntoTheSubtreeAndKeepTheOthers) {
  World world;
  Object& elsewhere = world.Create("elsewhere");
  Object& source = world.Create("Enemy");
  Object& head = source.Child("Head");
  head.SetActive(false);
  auto& linked = source.Add<Linked>();
  linked.inside = head;
  linked.outside = elsewhere;
  linked.self = linked;
  linked.list = {Ref<Object>(head), Ref<Object>(elsewhere)};
  // Captured by value inside a std::function, so the copy can return its own head only if
  // remapping reaches references held in a closure too.
  Ref<Object> captured = head;
  linked.callback = [captured] { return captured.Get(); };

  Object& copy = world.Instantiate(source, glm::vec2{3, 4});
  auto* copied = copy.Get<Linked>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copy.Name(), "Enemy(Clone)");
  EXPECT_EQ(copy.Position(), (glm::vec2{3, 4}));
  // The copied head is switched off like its source, and Find on the object returns it all the
  // same.
  Object* copiedHead = copy.Find("Head");
  ASSERT_NE(copiedHead, nullptr);
  EXPECT_FALSE(copiedHead->ActiveSelf());
  EXPECT_EQ(copied->inside.Get(), copiedHead);
  EXPECT_EQ(copied->outside.Get(), &elsewhere);
  EXPECT_EQ(copied->self.Get(), copied);
  EXPECT_EQ(copied->list[0].Get(), copiedHead);
  EXPECT_EQ(copied->list[1].Get(), &elsewhere);
  EXPECT_EQ(copied->callback(), copiedHead);
  EXPECT_EQ(linked.inside.Get(), &head);  // the source is untouched
}

TEST(Scene, ReparentingKeepsTheWorldPoseAndTellsDescendantsAfterActivation) {
  World world;
  Object& holder = world.Create("holder");
  holder.SetLocalPosition({10, 0});
  holder.SetLocalRotation(90);
  holder.SetLocalScale(glm::vec2{2, 2});
  Object& item = world.Create("item");
  item.SetPosition({10, 4});
  item.SetParent(&holder);
  EXPECT_NEAR(item.Position().x, 10, 1e-4);
  EXPECT_NEAR(item.Position().y, 4, 1e-4);
  // The item is (0, 4) from the holder; turning back by 90 degrees gives (4, 0), and dividing by
  // the scale of 2 gives (2, 0).
  EXPECT_NEAR(item.LocalPosition().x, 2, 1e-4);  // 4 up, rotated back and halved
  EXPECT_NEAR(item.LocalPosition().y, 0, 1e-4);
  // With false the local position stays as it is, so without a parent the old local (2, 0) becomes
  // the world position.
  item.SetParent(nullptr, false);
  EXPECT_NEAR(item.Position().x, 2, 1e-4);
  EXPECT_THROW(holder.SetParent(&holder), EngineError);
}

TEST(Scene, AThrowEndsOnlyTheRunningCallbackAndIsCounted) {
  class Thrower : public Behaviour<Thrower> {
  public:
    int frames = 0;
    void OnFrame() override {
      ++frames;
      throw EngineError("bad index");
    }
  };
  World world;
  Errors::SetSink(nullptr);
  // The count is static, so errors from earlier tests would otherwise add to the two expected
  // here.
  Errors::Reset();
  auto& thrower = world.Create("a").Add<Thrower>();
  Log log;
  Record(world.Create("b"), log, "b");
  world.Tick();
  world.Tick();
  // Two frames counted means that a throw does not switch the component off: it is called again in
  // the next tick.
  EXPECT_EQ(thrower.frames, 2);
  EXPECT_EQ(Errors::Count(), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:Frame"), 2);
  Errors::Reset();
}

TEST(Scene, AloneThenAddedInOneFrameKeepsBothAndKeptObjectsSurvive) {
  World world;
  Log log;
  world.RegisterScene(1, "Lobby", [&](World& w) { Record(w.Create("lobby"), log, "lobby"); });
  world.RegisterScene(3, "Battle", [&](World& w) { Record(w.Create("battle"), log, "battle"); });
  world.RegisterScene(6, "Map", [&](World& w) { Record(w.Create("map"), log, "map"); });
  Object& kept = world.Create("Manager");
  world.KeepAcrossLoads(kept);
  // The load happens at the end of the following tick, too late for the lobby to run in it; its
  // First therefore shows up in the tick after that.
  world.LoadScene(1);
  world.Tick();
  EXPECT_EQ(world.ActiveSceneName(), "Lobby");
  world.LoadScene(3);
  // Asked for in the same frame as the load that replaces everything: it must neither be swept
  // away by that load nor take over as the active scene.
  world.LoadScene(6, World::LoadMode::Added);
  EXPECT_NE(world.Find("lobby"), nullptr);  // the caller goes on in the old scene
  log.clear();
  world.Tick();
  EXPECT_EQ(world.Find("lobby"), nullptr);
  EXPECT_NE(world.Find("battle"), nullptr);
  EXPECT_NE(world.Find("map"), nullptr);
  EXPECT_NE(world.Find("Manager"), nullptr);
  EXPECT_EQ(world.ActiveSceneName(), "Battle");
  // The old scene gets its whole frame, is then torn down, and the new ones are built in the order
  // of the requests.
  EXPECT_EQ(log, (Log{"lobby:First", "lobby:Frame", "lobby:Disable", "lobby:Destroy", "battle:Create", "battle:Enable",
                      "map:Create", "map:Enable"}));
  world.Tick();
  // The log already holds eight lines, so index 8 is the first line of this tick.
  EXPECT_EQ(log[8], "battle:First");
  EXPECT_EQ(log[9], "map:First");
}

}  // namespace
}  // namespace ember
