/*
 * Checks that opening a window without a display throws, and that SDL events come out as game
 * input. The second test uses SDL's dummy video driver, which needs no screen, puts events into
 * SDL's queue by hand and lets Pump translate them.
 */
#include "platform/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScopedEnvironment.h"
#include "platform/PlatformError.h"

namespace ember::platform {
namespace {

TEST(Window, WithoutADisplayOpeningFailsWithAReason) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr), x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_THROW(Window::Open({}), PlatformError);
}

TEST(Window, TurnsSystemEventsIntoInputInReferenceUnits) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
  auto window = Window::Open({});
  glm::vec2 size = window->Size();
  EXPECT_NEAR(size.x / size.y, 9.0f / 16.0f, 0.01f) << "portrait";

  auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
  SDL_Event click{};
  // The fields are filled by position; the last two are the pointer's x at a quarter of the width
  // and y at half the height, in window units.
  click.button = {
      SDL_MOUSEBUTTONDOWN,         0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, static_cast<int>(size.x / 4),
      static_cast<int>(size.y / 2)};
  push(click);
  SDL_Event escape{};
  escape.key.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  push(escape);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);

  Input input;
  window->Pump(input);
  ASSERT_EQ(input.Events().size(), 3u);
  auto pointer = std::get<PointerEvent>(input.Events()[0]);
  EXPECT_EQ(pointer.phase, PointerEvent::Phase::Down);
  // The reference screen is 1080 by 1920, so a quarter across is 270 and halfway down is 960. The
  // tolerance covers the cut to whole window units: 101 of 405 gives 269.3.
  EXPECT_NEAR(pointer.position.x, 270, 4);
  EXPECT_NEAR(pointer.position.y, 960, 4);
  EXPECT_EQ(std::get<KeyEvent>(input.Events()[1]).key, Key::Back);
  EXPECT_TRUE(input.QuitRequested());
}

}  // namespace
}  // namespace ember::platform
