/*
 * Exercises the settings panel and the support mail text against a community world with its own
 * preferences, clipboard and scripted server. Stored switches are read when the panel is
 * initialised and written back when toggled. Account actions leave a request open until the test
 * answers it, and only then does the panel show its code or its pop-up. A successful load asks the
 * world to quit once the player confirms.
 */
#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "data/PreferenceKeys.h"
#include "net/ServerRecords.h"
#include "ui/lobby/community/SupportMail.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember {
namespace {

// The body keeps the first eight characters of the identifier followed by an ellipsis, so support
// can match an account without the mail carrying the full value. In the address, a space becomes
// %20, a plus %2B and a line break %0A, since a raw plus or space could be read differently by the
// mail program.
TEST(Settings, TheSupportMailCarriesOnlyTheStartOfTheAccountIdentifier) {
  const std::string uuid = "3f2a9c41-77d0-4e8b-9a0e-5c1b2d3e4f60";
  const std::string body = SupportMailBody("Write here", {"Nick", uuid, "1.0.0", "Box", "Linux 6"});
  EXPECT_EQ(body.find(uuid), std::string::npos);
  EXPECT_NE(body.find("UUID: 3f2a9c41…"), std::string::npos) << body;
  EXPECT_NE(body.find("Nickname: Nick\n"), std::string::npos);
  const std::string address = SupportMailAddress("help@example.org", "Bug / other", "a b+c\n");
  EXPECT_EQ(address.find(' '), std::string::npos);
  EXPECT_EQ(address.find('+'), std::string::npos);
  EXPECT_NE(address.find("body=a%20b%2Bc%0A"), std::string::npos) << address;
}

// With neither switch stored, both start on. Once either is stored, a missing one reads as off:
// "True" for the music alone gives music on and effects off.
TEST(Settings, SoundSwitchesStartOnOnceAndAreStoredAsToggled) {
  struct Case {
    const char* bgm;
    const char* effect;
    bool bgmOn, effectOn;
  } cases[] = {{nullptr, nullptr, true, true}, {"True", nullptr, true, false}, {"False", "True", false, true}};
  for (const Case& c : cases) {
    testing_ui::CommunityWorld w;
    platform::Preferences& store = w.store.store;
    // A null in a case means the key is absent, so whatever the world stored beforehand has to go
    // first.
    store.DeleteAll();
    if (c.bgm) store.SetString(prefs::kSoundBgm, c.bgm);
    if (c.effect) store.SetString(prefs::kSoundEffect, c.effect);
    // A language of -1 must come out of initialisation as 0.
    store.SetInt(prefs::kLanguage, -1);
    UI_SettingPanel& settings = *w.screens.settings;
    settings.Init_UI_SettingPanel();
    EXPECT_EQ(settings.isOnSoundBgm, c.bgmOn);
    EXPECT_EQ(settings.isOnSoundEffect, c.effectOn);
    EXPECT_EQ(settings.btn_Sound_Bgm->ChildAt(0).ActiveSelf(), c.bgmOn);
    EXPECT_EQ(settings.btn_Sound_Bgm->ChildAt(1).ActiveSelf(), !c.bgmOn);
    EXPECT_EQ(store.GetInt(prefs::kLanguage), 0);
    settings.Change_Set_Sound_Bgm();
    EXPECT_EQ(store.GetString(prefs::kSoundBgm), c.bgmOn ? "False" : "True");
  }
}

// Saving comes first, then a refused load and a load that succeeds. The same OK button ends both
// loads, but it requests the quit only after the success; after the refusal it merely closes the
// pop-up and the player can enter another code.
TEST(Settings, ASaveCodeIsShownAndCopiedAndALoadedAccountEndsTheRun) {
  testing_ui::CommunityWorld w;
  UI_SettingPanel& settings = *w.screens.settings;
  // The load request sends this stored identifier as its deviceId, which is checked below.
  w.store.store.SetString(prefs::kUuid, "device-1");
  settings.Enable_SettingPanel(true);
  settings.OpenAccount();
  settings.ClickButton_SaveGame();
  w.Answer("SetAccountAction", R"({"result":0,"tempPassword":"K7Q2"})");
  EXPECT_EQ(settings.text_ShowCode->Text(), "K7Q2");
  EXPECT_EQ(w.clipboard->Text(), "K7Q2");

  settings.text_EnterCode->SetText("WRONG");
  settings.ClickButton_LoadGame();
  const std::string body = w.Open("SetAccountAction").body;
  EXPECT_NE(body.find(R"("deviceId":"device-1")"), std::string::npos) << body;
  w.Answer("SetAccountAction", R"({"result":-40115})");
  EXPECT_TRUE(settings.popup_Load->ActiveSelf());
  EXPECT_EQ(settings.popupLoadText->VisibleText(), settings.texts->Text(UI_SettingPanel::kLoadFailed));
  settings.ClickButton_LoadOk();
  EXPECT_FALSE(settings.popup_Load->ActiveSelf());
  EXPECT_FALSE(w.world.QuitRequested());

  settings.text_EnterCode->SetText("K7Q2");
  settings.ClickButton_LoadGame();
  w.Answer("SetAccountAction", R"({"result":0})");
  EXPECT_EQ(settings.popupLoadText->VisibleText(), settings.texts->Text(UI_SettingPanel::kLoaded));
  settings.ClickButton_LoadOk();
  EXPECT_TRUE(w.world.QuitRequested());
}

// The message pop-up alone would not prove that the press was stopped, so the test also looks for
// an open request.
TEST(Settings, AnEventWithoutAnAddressSaysSoAndSendsNothing) {
  testing_ui::CommunityWorld w;
  UI_SettingPanel& settings = *w.screens.settings;
  settings.Enable_SettingPanel(true);
  settings.ClickButton_Event();
  settings.ClickButton_SendEvent();
  EXPECT_TRUE(settings.popup_EventMessage->ActiveSelf());
  EXPECT_FALSE(w.HasOpen("SetSNSAction"));
  settings.CloseEventMessage();
  EXPECT_FALSE(settings.popup_EventMessage->ActiveSelf());
  // With no address or link set, their buttons are not offered.
  EXPECT_FALSE(settings.mailButton->ActiveSelf());
  EXPECT_FALSE(settings.forumButton->ActiveSelf());
}

}  // namespace
}  // namespace ember
