#include <gtest/gtest.h>

#include <cstdlib>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/IntroGameSystem.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "ui/lobby/UI_Popup.h"

namespace ember {
namespace {

// The game's Escape key, as the window hands it over, reaches the back key of the lobby it logged in to.
TEST(BackKey, EscapeInTheLobbyAsksWhetherToQuit) {
  Errors::Reset();
  std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-back-XXXXXX").string();
  const std::filesystem::path data = mkdtemp(pattern.data());
  platform::VirtualClock clock;
  {
    AppOptions options = test::Headless(3, data);
    options.language = "en";
    App app(options, clock);
    Services::Get().http->SetLockstep(true);
    World& world = app.GetWorld();
    for (int frame = 0; frame < 3600 && world.ActiveSceneName() != "03.Main"; ++frame) {
      // A new account meets the intro story first, and skips it.
      if (auto* intro = world.FindObjectOfType<IntroGameSystem>())
        if (intro->introGameState == IntroGameSystem::IntroGameState::Story01) intro->SkipButton();
      app.Frame();
    }
    ASSERT_EQ(world.ActiveSceneName(), "03.Main");
    for (int frame = 0; frame < 10; ++frame) app.Frame();
    UI_Popup& popups = *world.FindObjectOfType<UI_Popup>();
    ASSERT_TRUE(popups.popUp_exit);
    EXPECT_FALSE(popups.popUp_exit->ActiveSelf());

    app.Input().Push(platform::KeyEvent{platform::Key::Back, true, false});
    for (int frame = 0; frame < 30; ++frame) app.Frame();  // held for half a second
    app.Input().Push(platform::KeyEvent{platform::Key::Back, false, false});
    app.Frame();
    EXPECT_TRUE(popups.popUp_exit->ActiveSelf());
    EXPECT_EQ(Errors::Count(), 0);
  }
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace ember
