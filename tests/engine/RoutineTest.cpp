/*
 * Drives coroutines and delayed calls by ticking a world by hand, then reads back what ran from
 * string logs and counters. Starting a routine runs it inside the call up to its first wait, and
 * later steps run during ticks, so the number of ticks between two checks is part of what is
 * tested. The expected counts rest on a tick of 1/60 s. The seed test needs no world, and the last
 * test watches a shared pointer's count through two nested routines.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace ember {
namespace {

/// Counts its way through waits, so tests can see where a routine is.
class Walker : public Behaviour<Walker> {
public:
  std::vector<std::string> steps;

  Routine Walk() {
    steps.push_back("start");
    co_await NextFrame();
    steps.push_back("frame");
    co_await Seconds(0.5f);
    steps.push_back("half");
    co_await Inner();
    steps.push_back("end");
  }
  Routine Inner() {
    steps.push_back("inner");
    co_await NextFrame();
    steps.push_back("inner done");
  }
  Routine SwitchOwnerOff() {
    steps.push_back("before");
    Owner().SetActive(false);
    steps.push_back("after");  // the running step finishes
    co_await NextFrame();
    steps.push_back("never");
  }
  Routine Instant() {
    steps.push_back("instant");
    // Makes this function a coroutine although it waits for nothing; without it the body would be
    // a plain function that returns no Routine.
    co_return;
  }
};

void Ticks(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Tick();
}

TEST(Routines, RunAtOnceToTheFirstWaitThenYieldAtLeastAFrameEachWait) {
  World world;
  auto& walker = world.Create("walker").Add<Walker>();
  RoutineHandle handle = walker.Start(walker.Walk());
  EXPECT_EQ(walker.steps, (std::vector<std::string>{"start"}));
  world.Tick();
  EXPECT_EQ(walker.steps.back(), "frame");
  // Half a second is 30 ticks: after 29 the wait still holds, and the next one ends it and runs
  // straight on into Inner up to its own wait.
  Ticks(world, 29);
  EXPECT_EQ(walker.steps.back(), "frame");
  world.Tick();
  EXPECT_EQ(walker.steps.back(), "inner");
  // One tick finishes Inner and resumes Walk, so "inner done" and "end" are logged in the same
  // frame.
  world.Tick();
  EXPECT_EQ(walker.steps.back(), "end");
  EXPECT_FALSE(handle);
  EXPECT_FALSE(walker.Start(walker.Instant()));  // ended in its first step: an empty handle
}

TEST(Routines, EndForGoodWhenTheirObjectIsSwitchedOffButFinishTheRunningStep) {
  World world;
  Object& parent = world.Create("parent");
  auto& walker = parent.Child("walker").Add<Walker>();
  walker.Start(walker.Walk());
  // Off and on again with no tick between: the routine is still lost, and 100 ticks are far more
  // than the 32 a whole walk takes.
  parent.SetActive(false);
  parent.SetActive(true);
  Ticks(world, 100);
  EXPECT_EQ(walker.steps, (std::vector<std::string>{"start"}));

  walker.steps.clear();
  walker.Start(walker.SwitchOwnerOff());
  EXPECT_EQ(walker.steps, (std::vector<std::string>{"before", "after"}));
  walker.Owner().SetActive(true);
  Ticks(world, 3);
  EXPECT_EQ(walker.steps, (std::vector<std::string>{"before", "after"}));
}

TEST(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  World world;
  auto& walker = world.Create("walker").Add<Walker>();
  int real = 0;
  // The counter is a parameter and not a capture, because the lambda is a temporary that dies with
  // this statement, while the coroutine keeps its parameters until it ends.
  walker.Start([](int& count) -> Routine {
    co_await RealSeconds(0.1f);
    ++count;
  }(real));
  walker.Start(walker.Walk());
  world.GetTime().scale = 0;
  Ticks(world, 120);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(walker.steps.back(), "frame");
}

TEST(Routines, StopByNameOrHandle) {
  World world;
  auto& walker = world.Create("walker").Add<Walker>();
  RoutineHandle first = walker.Start(walker.Walk(), "walk");
  walker.Start(walker.Walk(), "walk");
  // Both walks share the name, so one call ends the two of them and also empties the handle of the
  // first.
  walker.Stop("walk");
  EXPECT_FALSE(first);
  Ticks(world, 60);
  EXPECT_EQ(walker.steps, (std::vector<std::string>{"start", "start"}));
}

TEST(DelayedCalls, SurviveTheirObjectSwitchedOffStackCancelAndDieWithTheComponent) {
  World world;
  Object& object = world.Create("caller");
  auto& walker = object.Add<Walker>();
  int single = 0, repeating = 0;
  walker.Invoke("once", 0.5f, [&] { ++single; });
  walker.Invoke("once", 0.5f, [&] { ++single; });
  walker.InvokeRepeating("tick", 0, 0.25f, [&] { ++repeating; });
  object.SetActive(false);
  Ticks(world, 60);
  EXPECT_EQ(single, 2);
  EXPECT_EQ(repeating, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0 s
  walker.CancelInvoke("tick");
  EXPECT_FALSE(walker.IsInvoking("tick"));
  // Due after six ticks, but the object goes at the end of the next one, so the call never runs.
  walker.Invoke("late", 0.1f, [&] { ++single; });
  world.Destroy(object);
  Ticks(world, 30);
  EXPECT_EQ(single, 2);
  EXPECT_EQ(repeating, 5);
}

TEST(Determinism, TheSameSeedGivesTheSameRun) {
  auto run = [](uint64_t seed) {
    Random random(seed);
    std::vector<float> values;
    for (int i = 0; i < 100; ++i) values.push_back(random.Range(-5.0f, 5.0f) + float(random.Range(0, 10)));
    return values;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
  Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(2.0f, 3.0f);
    ASSERT_TRUE(value >= 2.0f && value < 3.0f);
    // The upper bound is left out for whole numbers as well: 4 to 6 yields 4 or 5.
    const int whole = random.Range(4, 6);
    ASSERT_TRUE(whole == 4 || whole == 5);
  }
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

/// Awaits a routine that waits on a named condition owning a shared pointer: the owner must be released
/// exactly once, however the two routines end.
class Nest : public Behaviour<Nest> {
public:
  std::shared_ptr<bool> flag = std::make_shared<bool>(false);
  Routine Inner() {
    std::shared_ptr<bool> held = flag;
    auto raised = [held] { return *held; };
    co_await Until(raised);
  }
  Routine Outer() {
    co_await NextFrame();
    co_await Inner();
  }
};

TEST(Routines, ANestedConditionReleasesWhatItOwnsOnce) {
  World world;
  auto& nest = world.Create("nest").Add<Nest>();
  nest.Start(nest.Outer());
  Ticks(world, 2);
  *nest.flag = true;
  Ticks(world, 3);
  // Just the member is left as an owner: a higher count would mean a leaked copy in a routine or
  // its condition, a lower one a double release.
  EXPECT_EQ(nest.flag.use_count(), 1);
}

}  // namespace
}  // namespace ember
