/*
 * Runs animation clips, the Animator, the Timeline and two small helpers in a real World, and
 * checks the poses they write and the calls they make. Clips name operations as text; a
 * registration that runs before the tests ties those names to Listener methods, which append to a
 * log the tests compare in order. The two fixtures build the objects and move time with
 * World::Tick, 60 ticks to the second, so 30 frames reach 0.5 s.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Bob.h"
#include "engine/animation/HitFlash.h"
#include "engine/animation/Operations.h"
#include "engine/animation/Timeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace ember {
namespace {
using Log = std::vector<std::string>;

// Writes the operations that clips call on it into a log, as "object:operation".
class Listener : public Behaviour<Listener> {
public:
  // Has to be set before an operation is called, as Note uses it unchecked. A copied listener
  // writes to the same log.
  Log* log = nullptr;
  // Runs after Strike is logged, so the entry is there even if the handler changes the animation.
  std::function<void()> onStrike;
  void Strike() {
    Note("Strike");
    if (onStrike) onStrike();
  }
  void End() { Note("End"); }
  // Throws before noting anything, so a call shows up only in the error count.
  void Fail() { throw std::runtime_error("broken"); }

private:
  void Note(const char* what) { log->push_back(Owner().Name() + ":" + what); }
};

// A type that inherits its operations.
class LoudListener : public Listener {
public:
  // Behaviour<Listener> is given only the base type, so the copy is made here to remain a
  // LoudListener.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LoudListener>(*this); }
};

// The lambda is called to initialise a namespace constant, so the names are registered before main
// starts the tests.
const bool registered = [] {
  Operations::Register<Listener>("Strike", &Listener::Strike);
  Operations::Register<Listener>("End", &Listener::End);
  Operations::Register<Listener>("Fail", &Listener::Fail);
  Operations::Register<Listener>("End", &Listener::End);  // again: still called once
  return true;
}();

// Sets the length outright, so a lap can run on past its last event: Walk strikes at 0.25 but
// lasts 0.5.
std::shared_ptr<AnimationClip> Clip(std::string name, bool loop, std::vector<std::pair<float, const char*>> events,
                                    float length) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), loop);
  clip->SetLength(length);
  for (auto& [time, operation] : events) clip->Event(time, operation);
  return clip;
}

TEST(AnimationClip, SamplesEveryKindOfTrackAtAnyTime) {
  World world;
  Object& root = world.Create("Boss");
  Object& arm = root.Child("Body").Child("Arm");
  auto& sprite = arm.Add<SpriteRenderer>();
  AnimationClip clip("Swing");
  // The last track names a child that does not exist; applying the clip has to pass over it and
  // still write the others.
  clip.Position("Body/Arm", {{0, {0, 0}}, {1, {2, 4}}})
      .Rotation("Body/Arm", {{0, 0}, {1, 90}}, Ease::Smooth)
      .Scale("", {{0, {1, 1}}, {2, {3, 1}}})
      .Active("Body", {{0, true}, {1.5f, false}})
      .Frames("Body/Arm", {{0, "arm_up"}, {0.5f, "arm_down"}})
      .Tint("Body/Arm", {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}})
      .Opacity("Body/Arm", {{0, 1}, {1, 0}}, Ease::Step)
      .Position("No/Such/Child", {{0, {9, 9}}});
  // The latest key of the tracks sets the length, here the scale key at 2.
  EXPECT_EQ(clip.Length(), 2);
  struct Case {
    float time;
    glm::vec2 position;
    float rotation, scaleX;
    bool bodyOn;
    const char* frame;
    float green, opacity;
  };
  // Times before the first key or after the last take that key's value, hence -1 and 5. At 0.25
  // the smooth rotation is 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625 of 90 degrees, while the linear
  // scale is 1 + 2 * 0.25 / 2 = 1.25. The stepped opacity stays 1 until its key at 1.
  for (const Case& c :
       {Case{-1, {0, 0}, 0, 1, true, "arm_up", 1, 1},
        Case{0.25f, {0.5f, 1}, 90 * 0.15625f, 1.25f, true, "arm_up", 0.75f, 1},
        Case{0.5f, {1, 2}, 45, 1.5f, true, "arm_down", 0.5f, 1},
        Case{1.75f, {2, 4}, 90, 2.75f, false, "arm_down", 0, 0}, Case{5, {2, 4}, 90, 3, false, "arm_down", 0, 0}}) {
    clip.Apply(root, c.time);
    EXPECT_NEAR(arm.LocalPosition().x, c.position.x, 1e-5) << c.time;
    EXPECT_NEAR(arm.LocalPosition().y, c.position.y, 1e-5) << c.time;
    EXPECT_NEAR(arm.LocalRotation(), c.rotation, 1e-4) << c.time;
    EXPECT_NEAR(root.LocalScale().x, c.scaleX, 1e-5) << c.time;
    EXPECT_EQ(root.Find("Body")->ActiveSelf(), c.bodyOn) << c.time;
    EXPECT_EQ(sprite.sprite, c.frame) << c.time;
    EXPECT_NEAR(sprite.tint.g, c.green, 1e-5) << c.time;
    EXPECT_EQ(sprite.opacity, c.opacity) << c.time;
  }
}

TEST(AnimationClip, MeetsEachEventOnceForEveryLapInAnyStretch) {
  // Walks the stops pairwise, as an animator does frame by frame, and adds up the calls by name.
  // Each inner stop ends one stretch and begins the next, so an event on it must count only once.
  auto count = [](const AnimationClip& clip, std::vector<double> stops) {
    std::map<std::string, int> met;
    for (size_t i = 1; i < stops.size(); ++i)
      clip.EventsBetween(stops[i - 1], stops[i], [&](const ClipEvent& event) {
        ++met[event.operation];
        return true;
      });
    return met;
  };
  const auto once = Clip("Once", false, {{0, "start"}, {0.5f, "mid"}, {1, "end"}}, 1);
  const auto loop = Clip("Loop", true, {{0, "start"}, {0.5f, "mid"}, {1, "end"}}, 1);
  using Met = std::map<std::string, int>;
  // A stretch leaves out its start and includes its end. Starting at -0.001 therefore takes in the
  // event at 0, the empty stretch from 0.5 to 0.5 yields nothing, and the last stretch still meets
  // the end at 1.
  EXPECT_EQ(count(*once, {-0.001, 0.5, 0.5, 1}), (Met{{"start", 1}, {"mid", 1}, {"end", 1}}));
  EXPECT_EQ(count(*once, {-0.001, 40}), (Met{{"start", 1}, {"mid", 1}, {"end", 1}}));
  EXPECT_EQ(count(*once, {0.2, 0.4, 0.6, 0.8}), (Met{{"mid", 1}}));
  // 0 to 3.25 in three stretches: every start and end of a lap, and the middles passed.
  EXPECT_EQ(count(*loop, {-0.001, 0.5, 2.9, 3.25}), (Met{{"start", 4}, {"mid", 3}, {"end", 3}}));
  // Time 100 both ends the hundredth lap and starts the next, so there are 101 starts (0 to 100)
  // but 100 ends (1 to 100).
  EXPECT_EQ(count(*loop, {-0.001, 100}), (Met{{"start", 101}, {"mid", 100}, {"end", 100}}));
}

class AnimatorTest : public testing::Test {
protected:
  // Runs once all members exist, so the log can be handed over although it is declared last.
  AnimatorTest() {
    listener.log = &log;
    animator.AddState(Clip("Attack", false, {{0.5f, "Strike"}, {1, "End"}}, 1));
    animator.AddState(Clip("Walk", true, {{0.25f, "Strike"}}, 0.5f));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
  // Members are initialised in the order declared: the world must precede the boss, and the boss
  // its components.
  World world;
  Object& boss = world.Create("Boss");
  Listener& listener = boss.Add<Listener>();
  Animator& animator = boss.Add<Animator>();
  Log log;
};

TEST_F(AnimatorTest, PlaysOnTheFrameClockWithNoDisplayAndFiresEventsOnce) {
  animator.Play("Attack");
  // 29 frames are about 0.483 s, just short of the strike; the next frame lands on 0.5.
  Frames(29);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (Log{"Boss:Strike"})) << "at 0.5 s, on the frame that reaches it";
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-3);
  // 70 frames pass the 1 s length, so the end has fired once and the normalized time stays at 1.
  Frames(40);
  EXPECT_EQ(log, (Log{"Boss:Strike", "Boss:End"}));
  EXPECT_TRUE(animator.IsFinished());
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, FiresEveryCrossingAtHighSpeedAndWhenLooping) {
  struct Case {
    const char* state;
    float speed;
    int frames;
    // The clip covers frames * speed / 60 seconds. Walk at 6.5 for 60 frames runs 6.5 s, or 13
    // laps; at 600 a single frame runs 10 s, or 20 laps. Attack does not loop, so even 1000 gives
    // one strike.
    size_t strikes;
  };
  // Walk: a strike at 0.25 of every half second lap.
  for (const Case& c : {Case{"Attack", 60, 1, 1}, Case{"Attack", 1000, 5, 1}, Case{"Walk", 1, 60, 2},
                        Case{"Walk", 6.5f, 60, 13}, Case{"Walk", 600, 1, 20}}) {
    log.clear();
    animator.speed = c.speed;
    animator.Play(c.state);
    Frames(c.frames);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Boss:Strike"), long(c.strikes)) << c.state << " at " << c.speed;
  }
}

TEST_F(AnimatorTest, RestartPlaysTheEventsAgainAndAnEventMayPlayAnotherState) {
  animator.Play("Attack");
  // 0.75 s is after the strike but before the end, so the log holds two strikes and no end.
  Frames(45);
  animator.Restart();
  EXPECT_EQ(animator.Time(), 0);
  Frames(45);
  EXPECT_EQ(log, (Log{"Boss:Strike", "Boss:Strike"}));

  // A strike that plays another state ends the old one: its end event never comes.
  log.clear();
  Ref<Animator> self = animator;
  listener.onStrike = [self] { self->Play("Walk"); };
  // One tick now spans about 1.67 s, with strike and end in the same stretch. The Play inside the
  // strike must drop the rest of that stretch, and Walk must not spend it either, or its own
  // strike would be logged.
  animator.speed = 100;
  animator.Play("Attack");
  world.Tick();
  EXPECT_EQ(log, (Log{"Boss:Strike"}));
  EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST_F(AnimatorTest, SamplingSetsThePoseWithoutEvents) {
  auto clip = Clip("Lift", false, {{0.5f, "Strike"}}, 1);
  clip->Position("", {{0, {0, 0}}, {1, {0, 10}}});
  animator.AddState(clip);
  animator.Play("Lift");
  // Moves the clock from 0 to 0.75 and writes y = 10 * 0.75 without calling the strike in between.
  // The frames that follow carry on from 0.75.
  animator.Sample(0.75f);
  EXPECT_NEAR(boss.LocalPosition().y, 7.5f, 1e-5);
  Frames(30);
  EXPECT_TRUE(log.empty()) << "the strike at 0.5 was sampled over, not played through";
  EXPECT_TRUE(animator.IsFinished());
  animator.Play("Lift", 0.25f);
  EXPECT_NEAR(boss.LocalPosition().y, 2.5f, 1e-5) << "play writes its first pose at once";
}

TEST_F(AnimatorTest, EventsReachEveryComponentThatTakesThemAndAThrowEndsOnlyItsCall) {
  Object& part = boss.Child("Arm");
  // Both listeners on the arm must hear an event sent there, the derived one through the
  // operations registered for its base. That is why "Arm:End" is expected twice.
  auto& loud = part.Add<LoudListener>();
  loud.log = &log;
  auto& other = part.Add<Listener>();
  other.log = &log;
  auto clip = Clip("Mixed", false, {{0.1f, "Fail"}, {0.2f, "Strike"}}, 0.2f);
  clip->Event(0.2f, "End", "Arm");
  // No type registers this name. It must pass without an error: the one error counted below is the
  // throw from Fail.
  clip->Event(0.2f, "Unheard");
  animator.AddState(clip);
  // The count is shared beyond this test, so only the difference is checked, and the reset at the
  // end clears the expected error.
  const int errors = Errors::Count();
  animator.Play("Mixed");
  Frames(20);
  EXPECT_EQ(Errors::Count() - errors, 1);
  EXPECT_EQ(log, (Log{"Boss:Strike", "Arm:End", "Arm:End"}));
  Errors::Reset();
}

TEST_F(AnimatorTest, AnUnknownStateIsReportedAndChangesNothing) {
  animator.Play("Walk");
  const int errors = Errors::Count();
  animator.Play("Fly");
  EXPECT_EQ(Errors::Count() - errors, 1);
  EXPECT_EQ(animator.CurrentState(), "Walk");
  Errors::Reset();
}

class TimelineTest : public testing::Test {
protected:
  // King and Camera start at the top level and are moved under Story, the timeline's own object,
  // where it finds them by name.
  TimelineTest() {
    {
      World::Batch batch(world);
      king.SetParent(&scene);
      king.Add<Listener>().log = &log;
      camera.SetParent(&scene);
    }
    // Logged beside the operations, so a test can see that the stop comes after the last event.
    timeline.OnStopped([this] { log.push_back("stopped"); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
  World world;
  Object& scene = world.Create("Story");
  Object& king = world.Create("King");
  Object& camera = world.Create("Camera");
  Timeline& timeline = scene.Add<Timeline>();
  Log log;
};

TEST_F(TimelineTest, PlaysClipsSwitchesAndEventsThenTellsItStopped) {
  auto walk = std::make_shared<AnimationClip>("Walk");
  walk->Position("", {{0, {0, 0}}, {1, {4, 0}}}).Event(0.5f, "Strike");
  timeline.AddClip("King", walk, 0.5f)
      .AddActive("Camera", 0.25f, 1)
      .AddEvent(1.25f, "End", "King")
      .AddCall(1.5f, [this] { log.push_back("call"); });
  // The clip starts at 0.5 and lasts 1 s, so it ends at 1.5, together with the call.
  EXPECT_EQ(timeline.Duration(), 1.5f);
  timeline.Play();
  // Play applies time 0 at once, and the camera's span only opens at 0.25.
  EXPECT_FALSE(camera.ActiveSelf());
  Frames(30);  // 0.5 s
  EXPECT_TRUE(camera.ActiveSelf());
  EXPECT_NEAR(king.LocalPosition().x, 0, 1e-4);
  // At 1 s the clip is at its own 0.5: x = 4 * 0.5 = 2 and its strike fires. The camera's span has
  // just closed, as its end is not included.
  Frames(30);
  EXPECT_NEAR(king.LocalPosition().x, 2, 1e-3);
  EXPECT_EQ(log, (Log{"King:Strike"}));
  EXPECT_FALSE(camera.ActiveSelf());
  Frames(40);
  EXPECT_EQ(log, (Log{"King:Strike", "King:End", "call", "stopped"}));
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_NEAR(king.LocalPosition().x, 4, 1e-4) << "the clip's last pose holds";
}

TEST_F(TimelineTest, StoppingTellsOnlyWhilePlayingAndHoldNeverStops) {
  timeline.SetDuration(1);
  // Stopping before any Play must call nothing, and neither must the second Stop further down.
  timeline.Stop();
  EXPECT_TRUE(log.empty());
  timeline.Play();
  Frames(10);
  timeline.Stop();
  timeline.Stop();
  EXPECT_EQ(log, (Log{"stopped"}));

  log.clear();
  timeline.wrap = Timeline::Wrap::Hold;
  timeline.Play();
  // Two seconds on a 1 s timeline: with Hold the time stays at 1 and it still counts as playing.
  Frames(120);
  EXPECT_TRUE(timeline.IsPlaying());
  EXPECT_EQ(timeline.Time(), 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimelineTest, LoopsPlayTheirEventsEveryLapEvenInOneLongFrame) {
  timeline.wrap = Timeline::Wrap::Loop;
  timeline.AddEvent(0, "Strike", "King").AddEvent(0.5f, "End", "King");
  timeline.speed = 1;
  timeline.Play();
  // About 0.83 s. At 0.5 the first lap's end and the second lap's strike both fire, giving two
  // strikes and one end.
  Frames(50);  // into the second lap of half a second
  EXPECT_EQ(std::count(log.begin(), log.end(), "King:Strike"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "King:End"), 1);
  log.clear();
  // Starts again from 0 although it is still playing; carrying on from 0.83 would give only five
  // strikes below.
  timeline.Play();
  timeline.Advance(2.6f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "King:Strike"), 6) << "at 0, 0.5, 1, ... 2.5";
  EXPECT_EQ(std::count(log.begin(), log.end(), "King:End"), 5);
}

TEST(AnimationHelpers, WalkersBobOnlyWhileMovingAndHitsFlashBack) {
  World world;
  Object& walker = world.Create("Walker");
  Object& figure = walker.Child("Figure");
  auto& sprite = figure.Add<SpriteRenderer>();
  auto& bob = walker.Add<Bob>();
  bob.figure = figure;
  auto& flash = walker.Add<HitFlash>();
  world.Tick();
  float highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // The walker itself has to move, as the bob follows its motion; the figure below it is what
    // rises.
    walker.SetPosition(walker.Position() + glm::vec2(0.05f, 0));
    world.Tick();
    highest = std::max(highest, figure.LocalPosition().y);
  }
  EXPECT_TRUE(bob.IsMoving());
  EXPECT_NEAR(highest, bob.height, 0.01);
  // Half a second of standing still is enough for the figure to return exactly to its rest pose.
  for (int frame = 0; frame < 30; ++frame) world.Tick();
  EXPECT_FALSE(bob.IsMoving());
  EXPECT_EQ(figure.LocalPosition(), glm::vec2(0, 0)) << "settles back at rest";
  EXPECT_EQ(figure.LocalScale(), glm::vec3(1, 1, 1));

  // The colour changes within the call, before a tick, and on the sprite of a child object.
  flash.Flash();
  EXPECT_EQ(sprite.flash, flash.color);
  for (int frame = 0; frame < 12; ++frame) world.Tick();
  EXPECT_FALSE(flash.IsFlashing());
  EXPECT_EQ(sprite.flash, platform::Color::White());
}

}  // namespace
}  // namespace ember
