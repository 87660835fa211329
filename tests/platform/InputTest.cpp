/*
 * Checks how key and pointer events turn into the state a frame reads, and how a locale name is
 * cut down to a language code. Events reach an Input by Push or from a script fed by frame number.
 * The stick is then read from the keys still held, and EndFrame closes the frame, so feeding has
 * to come before reading and reading before EndFrame.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

#include "platform/DeviceInfo.h"
#include "platform/ScriptedInput.h"

namespace ember::platform {
namespace {

TEST(Input, KeysMakeAJoystickNoLongerThanOne) {
  struct Case {
    std::vector<Key> held;
    glm::vec2 stick;
  };
  const float diagonal = std::sqrt(0.5f);
  // Opposite keys cancel, and two keys for the same direction count once: Left, A and Up give (-1,
  // 1), scaled to about (-0.707, 0.707). Counting left twice would give (-2, 1) and a flatter
  // stick.
  const Case cases[] = {{{}, {0, 0}},
                        {{Key::W}, {0, 1}},
                        {{Key::Down}, {0, -1}},
                        {{Key::W, Key::D}, {diagonal, diagonal}},
                        {{Key::A, Key::Right}, {0, 0}},
                        {{Key::Left, Key::A, Key::Up}, {-diagonal, diagonal}}};
  for (const Case& c : cases) {
    Input input;
    for (Key key : c.held) input.Push(KeyEvent{key, true});
    EXPECT_NEAR(input.KeyStick().x, c.stick.x, 1e-6);
    EXPECT_NEAR(input.KeyStick().y, c.stick.y, 1e-6);
  }
}

TEST(Input, HeldKeysOutliveTheFrameUntilReleased) {
  Input input;
  ScriptedInput script;
  script.At(1, KeyEvent{Key::D, true});
  script.At(3, KeyEvent{Key::D, false});
  script.At(3, PointerEvent{PointerEvent::Phase::Down, 0, {540, 960}});
  std::vector<float> sticks;
  for (std::uint64_t frame = 0; frame < 5; ++frame) {
    script.Feed(frame, input);
    sticks.push_back(input.KeyStick().x);
    if (frame == 3) {
      EXPECT_EQ(input.Events().size(), 2u);
    }
    input.EndFrame();
  }
  // The press at frame 1 still holds at frame 2 without a new event. The release at frame 3 shows
  // in that same frame, because Feed runs before the stick is read.
  EXPECT_EQ(sticks, (std::vector<float>{0, 1, 1, 0, 0}));
  EXPECT_TRUE(script.Done());
}

TEST(DeviceInfo, TakesTheLanguageFromTheLocaleName) {
  const std::pair<const char*, const char*> cases[] = {{"ko_KR.UTF-8", "ko"}, {"en_US", "en"}, {"de", "de"},
                                                       {"C", "en"},           {"POSIX", "en"}, {"", "en"},
                                                       {"C.UTF-8", "en"}};
  for (auto [locale, language] : cases) EXPECT_EQ(DeviceInfo::LanguageOf(locale), language) << locale;
}

}  // namespace
}  // namespace ember::platform
