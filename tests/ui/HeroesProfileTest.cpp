/*
 * Tests the profile screen's nickname change, its avatar list and its experience text against a
 * scripted server. Setup fills the data container and builds the screen, but each test opens the
 * panel itself with Start_UI_ProfilePanel. A new name goes into the data container before the
 * server has answered, so the nickname tests answer the open request and tick to see whether the
 * name stays or goes back.
 */
#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "ScreenShots.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/MainManager.h"
#include "data/LanguageData.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "platform/FramePixels.h"
#include "ui/lobby/heroes/UI_ProfilePanel.h"

namespace ember {
namespace {

struct ProfileFixture : HeroScreenFixture {
  UI_ProfilePanel* screen = nullptr;

  void SetUp() override {
    MainManager& mm = StartRoot();
    DataContainer& data = mm.dataContainer();
    data.userName = "Ash";
    data.userLevel = 7;
    data.userExperience = 37.5f;
    for (int hero = 1; hero <= 6; ++hero) {
      data.characterInfoList.push_back({.objName = "hero_" + std::to_string(hero - 1),
                                        .chrSprite = fmt::format("hero_{:02}", hero - 1),
                                        .chrNum = std::to_string(hero),
                                        .tier = std::to_string((hero - 1) % 4 + 1)});
      // Each hero of the catalogue is also owned, so the picker must offer all six.
      api::CharInfoData owned;
      owned.charType = hero;
      data.pocketCharacters.push_back(owned);
    }
    // Sprites count from 0 and hero numbers from 1, so "hero_02" is hero 3, and the avatar with
    // idx 3 must be the selected one.
    data.userProfileImage = "hero_02";
    mm.records().userInfo.nicknameChangeCount = "1";
    mm.records().userInfo.goldPoint = "1000";
    Object& canvas = world.Create("LobbyCanvas");
    canvas.Add<Canvas>();
    screen = &content::heroes::BuildProfileScreen(canvas);
    world.Tick();
  }
  // Takes the player's steps in order: open the pop-up, type, confirm. The tick at the end lets
  // the request reach the transport, so a caller can answer transport.Open() straight away.
  void SendName(const char* name) {
    screen->ClickButton_ChangeNickname();
    screen->newNickname->SetText(name);
    screen->Click_ChangeNickname();
    Tick();
  }
};

TEST_F(ProfileFixture, ARefusedNicknameBringsTheOldOneBack) {
  screen->Start_UI_ProfilePanel();
  SendName("Blaze");
  // The name is already the new one while the request is unanswered; the refusal below must put
  // back both the data and the label.
  EXPECT_EQ(MainManager::Instance().dataContainer().userName, "Blaze");
  transport.Answer(transport.Open(), R"({"result":-10105})");
  Tick(2);
  EXPECT_EQ(MainManager::Instance().dataContainer().userName, "Ash");
  EXPECT_EQ(screen->user_NickName->VisibleText(), "Ash");
}

TEST_F(ProfileFixture, AnAcceptedNicknameStaysAndIsDrawnAsTyped) {
  screen->Start_UI_ProfilePanel();
  // A label that read the tags as markup would show just Neo, so this name proves that typed text
  // is drawn as it stands.
  SendName("<b>Neo</b>");
  transport.Answer(transport.Open(), R"({"result":0})");
  Tick(2);
  EXPECT_EQ(MainManager::Instance().dataContainer().userName, "<b>Neo</b>");
  EXPECT_EQ(screen->user_NickName->VisibleText(), "<b>Neo</b>");
  EXPECT_FALSE(screen->popupChangeNickname->ActiveSelf());
}

TEST_F(ProfileFixture, OffersEveryOwnedHeroOnceAndMarksThePicture) {
  screen->Start_UI_ProfilePanel();
  // Opened twice on purpose: the second call must leave six avatars, not twelve.
  screen->Start_UI_ProfilePanel();
  ASSERT_EQ(screen->avatarBundleList.size(), 6u);
  for (const Ref<UI_ProfileAvatar>& avatar : screen->avatarBundleList) {
    EXPECT_EQ(avatar->isSelected, avatar->idx == 3) << avatar->idx;
  }
  EXPECT_EQ(screen->user_Exp_Text->VisibleText(), "37.5/100");
}

TEST_F(ProfileFixture, LooksRightInBothLanguages) {
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    screen->Start_UI_ProfilePanel();
    Tick(20);
    shots.Checked("profile_" + tag);
    screen->ClickButton_ChangeNickname();
    Tick(20);
    shots.Save("profile_nickname_" + tag);
    // Closes the pop-up so that the next language's first picture shows the panel without it.
    screen->CancleChangeNickname();
  });
}

}  // namespace
}  // namespace ember
