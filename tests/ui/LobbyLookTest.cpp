#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LobbyFixture.h"
#include "app/Drawing.h"
#include "platform/FramePixels.h"
#include "platform/Graphics.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_Popup.h"

namespace ember {
namespace {

using test::LobbyFixture;

// The home page and each of its pop-ups, in both languages, checked for small targets, a second gold
// button and text that does not fit. With LOBBY_LOOK_DIR set, each is also saved there as a picture.
TEST(LobbyLook, TheHomeAndItsPopupsLookFinishedInBothLanguages) {
  const char* folder = std::getenv("LOBBY_LOOK_DIR");
  for (int language : {0, 1}) {
    const char* suffix = language == 0 ? "ko" : "en";
    LobbyFixture lobby({.stage = 2, .stageLevel = 4, .level = 2}, language);
    auto graphics = platform::Graphics::Offscreen(540, 960);
    Services::Get().graphics = graphics.get();
    Drawing drawing(lobby.world, *graphics);
    lobby.Lobby().uI_MainHome->SetVisible_MailNotice(true);
    auto look = [&](const char* name) {
      SCOPED_TRACE(testing::Message() << name << " in " << suffix);
      lobby.Frames(30);  // pop-ups have sprung open
      EXPECT_THAT(lobby.probe.LookFaults(), testing::IsEmpty());
      for (const auto& text : lobby.probe.VisibleTexts())
        EXPECT_EQ(text.text.find('_'), std::string::npos) << text.text;
      if (!folder) return;
      drawing.DrawFrame();
      graphics->ReadPixels().SavePng(std::filesystem::path(folder) / fmt::format("lobby_{}_{}.png", name, suffix));
      graphics->EndFrame();
    };
    look("home");
    ASSERT_TRUE(lobby.Tap("Stage2/Panel/Level5"));
    look("stage");
    ASSERT_TRUE(lobby.Tap("NoClearPanel/Cancel"));
    ASSERT_TRUE(lobby.Tap("Stage2/Panel/Level3"));
    look("stage_cleared");
    ASSERT_TRUE(lobby.Tap("ClearPanel/Cancel"));
    ASSERT_TRUE(lobby.Tap("Bottom/Shop"));
    look("message");
    ASSERT_TRUE(lobby.Tap("Message/Sheet/Ok"));
    lobby.Back();  // the closed message's key only turns back to the question
    lobby.Back();
    ASSERT_TRUE(lobby.Lobby().uI_Popup->popUp_exit->ActiveSelf());
    look("exit");
    ASSERT_TRUE(lobby.Tap("Exit/Sheet/Buttons/Cancel"));
    ASSERT_TRUE(lobby.Tap("Stage/Next"));
    look("locked");  // stage 3 waits for stage 2
    Services::Get().graphics = nullptr;
  }
}

}  // namespace
}  // namespace ember
