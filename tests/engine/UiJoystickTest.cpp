/*
 * Steers a joystick with keys and with a finger and checks the direction it reports. The fixture
 * builds the touch area, ring and knob and wires them to the component. Keys are read on the tick
 * after they change, while pointer events move the stick at once. Directions have y pointing up,
 * although screen y grows downwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace ember {
namespace {
using test::UiFixture;

struct StickFixture : UiFixture {
  Object& area = Box(canvas, "Joystick", {0, 960, 1080, 960});
  Joystick& stick = area.Add<Joystick>();
  // Ring and knob carry no picture, so touches on them fall through to the area.
  Object& base = Box(area, "Base", {0, 0, 240, 240}, false);
  Object& handle = Box(base, "Handle", {0, 0, 100, 100}, false);

  StickFixture() {
    RectTransform::Of(base).Anchor({0.5f, 0.5f}, {240, 240}, {0, 200});
    stick.radius = 100;
    stick.base = RectTransform::Of(base);
    stick.handle = RectTransform::Of(handle);
    world.Tick();
  }
  void ExpectDirection(glm::vec2 expected) {
    EXPECT_NEAR(stick.Direction().x, expected.x, 1e-4f);
    EXPECT_NEAR(stick.Direction().y, expected.y, 1e-4f);
  }
};

TEST(UiJoystick, KeysMoveTheHandle) {
  using platform::Key;
  struct Case {
    std::vector<Key> held;
    glm::vec2 direction;
  };
  // Each part of a diagonal of length 1, so two keys together are no faster than one.
  const float diagonal = std::sqrt(0.5f);
  const Case cases[] = {
      {{}, {0, 0}},
      {{Key::D}, {1, 0}},
      {{Key::Left}, {-1, 0}},
      {{Key::W, Key::D}, {diagonal, diagonal}},
      {{Key::Down, Key::S}, {0, -1}},
      {{Key::A, Key::D}, {0, 0}},
  };
  for (const Case& c : cases) {
    StickFixture ui;
    for (Key key : c.held) ui.Key(key);
    ui.world.Tick();
    ui.ExpectDirection(c.direction);
    // The handle is drawn where the stick points; the team's aim reads the reverse of HandleDirection.
    EXPECT_NEAR(RectTransform::Of(ui.handle).position.x, c.direction.x * 100, 1e-3f);
    // HandleDirection points the opposite way at unit length. Where x is 0 the expected value is
    // set directly, as dividing by the length would fail for the stick at rest.
    EXPECT_NEAR(-ui.stick.HandleDirection().x, c.direction.x == 0 ? 0 : c.direction.x / glm::length(c.direction),
                1e-4f);
    for (Key key : c.held) ui.Key(key, false);
    ui.world.Tick();
    ui.ExpectDirection({0, 0});
  }
}

TEST(UiJoystick, AFingerAnywhereInTheAreaSteersFromWhereItLanded) {
  StickFixture ui;
  ui.world.GetTime().scale = 0;
  const glm::vec2 rest = RectTransform::Of(ui.base).ScreenCenter();
  ui.Down({300, 1500});
  EXPECT_EQ(RectTransform::Of(ui.base).ScreenCenter(), glm::vec2(300, 1500));
  ui.ExpectDirection({0, 0});
  // 50 units up out of a radius of 100 gives 0.5.
  ui.Move({300, 1450});
  ui.ExpectDirection({0, 0.5f});
  ui.Move({700, 1500});  // beyond the radius: full deflection, no more
  ui.ExpectDirection({1, 0});
  EXPECT_TRUE(ui.stick.IsHeld());
  ui.Up({700, 1500});
  ui.ExpectDirection({0, 0});
  EXPECT_EQ(RectTransform::Of(ui.base).ScreenCenter(), rest);
  // Fixed: the ring stays, and the finger steers from its centre.
  ui.stick.floating = false;
  ui.Down({rest.x + 30, rest.y});
  // A fixed ring measures from its own centre, so the touch deflects at once, by 30 of 100, where
  // the floating one began at zero.
  ui.ExpectDirection({0.3f, 0});
  ui.stick.Release();  // the battle stopping the team lets go of the stick
  ui.ExpectDirection({0, 0});
}

}  // namespace
}  // namespace ember
