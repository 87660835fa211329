/*
 * Checks that a singleton component survives a scene change and that the screen fade runs on real
 * time.
 */
#include "core/FadeManager.h"
#include "core/PersistentSingleton.h"

namespace ember {
namespace {

class Jukebox : public PersistentSingleton<Jukebox> {};

TEST(PersistentSingleton, FindsOrMakesOneAndKeepsItAcrossLoads) {
  World world;
  world.RegisterScene(1, "a", [](World&) {});
  world.RegisterScene(2, "b", [](World&) {});
  world.LoadScene(1);
  world.Tick();
  Jukebox& made = Jukebox::Instance();
  // The object's name is made from the full type name, namespaces included.
  EXPECT_EQ(made.Owner().Name(), "ember::(anonymous namespace)::Jukebox (Singleton)");
  world.LoadScene(2);
  world.Tick();
  world.Tick();
  EXPECT_EQ(&Jukebox::Instance(), &made);
  Jukebox::ForceClose();
}

TEST(FadeManager, AdvancesOncePerFrameInUnscaledTime) {
  World world;
  FadeManager& fade = world.Create("Fade").Add<FadeManager>();
  world.Tick();
  EXPECT_EQ(fade.alpha, 0);
  world.GetTime().scale = 0;  // a paused result screen
  fade.StartFadeOut(0.5f);
  // The argument is a speed, not a duration: 60 frames at 0.5 a second give 0.5. The next 120
  // would reach 1.5 but stop at exactly 1.
  for (int frame = 0; frame < 60; ++frame) world.Tick();
  EXPECT_NEAR(fade.alpha, 0.5f, 0.02f);
  for (int frame = 0; frame < 120; ++frame) world.Tick();
  EXPECT_EQ(fade.alpha, 1);
  fade.StartFadeIn(0.5f);
  EXPECT_EQ(fade.alpha, 1);
  for (int frame = 0; frame < 200; ++frame) world.Tick();
  EXPECT_EQ(fade.alpha, 0);
}

}  // namespace
}  // namespace ember
