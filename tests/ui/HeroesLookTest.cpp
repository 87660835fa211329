#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LobbyFixture.h"
#include "app/Drawing.h"
#include "platform/FramePixels.h"
#include "platform/Graphics.h"

namespace ember {
namespace {

using test::LobbyFixture;

// The heroes' pages that the lobby opens for a level-3 player, in both languages, checked for small targets
// and text that does not fit. With HEROES_LOOK_DIR set, each is also saved there as a picture.
TEST(HeroesLook, TheAdventurePageLooksFinishedInBothLanguages) {
  const char* folder = std::getenv("HEROES_LOOK_DIR");
  for (int language : {0, 1}) {
    const char* suffix = language == 0 ? "ko" : "en";
    LobbyFixture lobby({.stage = 1, .stageLevel = 3, .level = 3}, language);
    auto graphics = platform::Graphics::Offscreen(540, 960);
    Services::Get().graphics = graphics.get();
    Drawing drawing(lobby.world, *graphics);
    auto look = [&](const char* name) {
      SCOPED_TRACE(testing::Message() << name << " in " << suffix);
      lobby.Frames(30);
      EXPECT_THAT(lobby.probe.LookFaults(), testing::IsEmpty());
      if (!folder) return;
      drawing.DrawFrame();
      graphics->ReadPixels().SavePng(std::filesystem::path(folder) / fmt::format("heroes_{}_{}.png", name, suffix));
      graphics->EndFrame();
    };
    ASSERT_TRUE(lobby.Tap("Bottom/Dungeon"));
    look("adventure");
    ASSERT_TRUE(lobby.Tap("BtnPanel/Button_CowRoom"));
    look("adventure_later");
    ASSERT_TRUE(lobby.Tap("Message/Sheet/Ok"));
    ASSERT_TRUE(lobby.Tap("Button_Relic"));
    look("relics");
    Services::Get().graphics = nullptr;
  }
}

}  // namespace
}  // namespace ember
