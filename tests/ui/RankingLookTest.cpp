// Builds every community screen with the app's drawing, full and empty, in both languages, saves what a
// player would see under the temporary folder, and asks the probe for faults of the look.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "LobbyFixture.h"
#include "app/Drawing.h"
#include "content/screens/community/CommunityScreens.h"
#include "core/MainManager.h"
#include "data/DataContainer.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiProbe.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Settings.h"
#include "ui/lobby/community/PopUserInfoT.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/UI_Battlepass.h"
#include "ui/lobby/community/UI_ChattingPanel.h"
#include "ui/lobby/community/UI_MailBox.h"
#include "ui/lobby/community/UI_Ranking.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember {
namespace {

// Makes a row that serves both chat and mail, which share the MailListInfo type; mails pass an
// empty sender and number.
api::MailListInfo Message(int seq, std::string who, std::string userSeq, std::string text) {
  api::MailListInfo row;
  row.seq = std::to_string(seq);
  row.senderName = std::move(who);
  row.userSeq = std::move(userSeq);
  row.title = std::move(text);
  // The remainder keeps the minute at one digit after the fixed zero, so seq 3 gives 12:03 and seq
  // 13 would give the same.
  row.regDate = "2026-12-29 12:0" + std::to_string(seq % 10) + ":00";
  return row;
}

// Writes a full set of data straight into the root, with no requests. It appends to the lists, so
// a second call on the same root would double them.
void Fill(MainManager& mm) {
  DataContainer& data = mm.dataContainer();
  // Forty rows for each board. The fourth stage name carries tags, an ampersand and quotes, which
  // must be drawn as typed, while the others use Korean letters.
  for (int i = 0; i < 40; ++i) {
    data.rankInfoList.push_back({std::to_string(i + 1), std::to_string(100 + i), "1",
                                 i == 3 ? "<b>Bold</b> & \"quoted\"" : fmt::format("용사{}", i), std::to_string(50 - i),
                                 std::to_string(300 - i), std::to_string(12 - i / 4), "", "", "", "", ""});
    data.rankInfo_InfinityList.push_back({std::to_string(i + 1), std::to_string(100 + i), "1",
                                          fmt::format("Runner{}", i), "30", std::to_string(3725 * (40 - i))});
  }
  ServerRecords& records = mm.records();
  // The same number as the sender of the third chat message below, which makes that message the
  // player's own.
  records.userInfo.userSeq = "7";
  records.currentVersion = "1.0.0";
  api::UserInfoTarget& other = records.userInfoT;
  // A name with a colour tag, to show whether a player's text can restyle the label.
  other.nickname = "<color=#ff0000>Rival</color>";
  other.userLevel = "31";
  other.combatTotalWin = "12";
  other.combatTotalLose = "3";
  // Standings joined by '|'; the simpler popup takes the endless rank from the second piece and
  // the battle rank from the third, here 9 and 0.
  other.ranking = "4|9|0";
  other.etcInfo = "01h02m05s|6|11";
  other.stage = "3";
  other.stageLevel = "0";
  other.totalStageClear = "25";
  other.pstInfo = "";
  for (int i = 0; i < 3; ++i) {
    api::CharInfoData hero;
    hero.charType = i + 1;
    hero.charGrade = std::to_string(i + 2);
    other.characterInfoList.push_back(hero);
  }
  for (int i = 0; i < 4; ++i) {
    api::UmulListInfo relic;
    // A slot above zero marks the relic as equipped. The popup leaves out relics in slot 0, so
    // with 0 here there would be nothing to open for the detail picture.
    relic.itemSlot = 1;
    relic.itemGrade = i + 1;
    relic.itemCode = std::to_string(i + 1);
    relic.itemOption = "1_0.1";
    relic.itemUpgrade = "2";
    other.relicItemList.push_back(relic);
  }
  for (int i = 0; i < 6; ++i) {
    api::MailListInfo mail = Message(i + 1, "", "", i == 0 ? "Welcome gift" : fmt::format("Stage reward {}", i));
    // Two mails wait and four are taken, so both looks share one page. The mail opened for the
    // detail picture is the first, which still has its reward.
    mail.rewardItemYN = i < 2 ? "1" : "2";
    mail.rewardItem = "11_500|1_2000";
    mail.content = "Thank you for playing. Here is a little something for the road.";
    records.mailList.listInfo.push_back(mail);
  }
}

// Runs the empty pass before the full one, since the same root serves both and Fill is not undone.
// Each pass goes through every page in English and then Korean, and each picture's name carries
// the page, the pass and the language.
TEST(CommunityLook, EveryPageInBothLanguagesFullAndEmpty) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "community-look";
  std::filesystem::create_directories(out);
  platform::Files files(std::filesystem::temp_directory_path() / "community-look-data", platform::Files::FindAssets());
  std::unique_ptr<platform::Graphics> graphics = platform::Graphics::Offscreen(540, 960);
  Services::Get() = Services{};
  Services::Get().files = &files;
  Services::Get().graphics = graphics.get();
  testing_net::FakeTransport transport;
  MainManager::transportOverride = &transport;
  platform::Settings links;
  Services::Get().settings = &links;
  {
    // This block ends the drawing and the world while the graphics, files and transport still
    // exist, and before the root is closed.
    World world;
    MainManager& mm = MainManager::Instance();
    mm.InitMainManager();
    Object& canvasObject = world.Create("Canvas");
    canvasObject.Add<Canvas>();
    RectTransform::Of(canvasObject).Stretch();
    Object& popups = canvasObject.Child("Popups");
    RectTransform::Of(popups).Stretch();
    // The builder gets Home too. Among the pictures it is switched on only for the preview, which
    // shows what the lobby has of the chat while the panel is closed.
    Object& home = canvasObject.Child("Home");
    RectTransform::Of(home).Stretch();
    content::CommunityScreens screens = content::BuildCommunityScreens(canvasObject, popups, &home);
    // Home was added to the canvas after Popups, so Popups is moved back to the end of the
    // children to lie on top.
    popups.SetAsLastSibling();
    Drawing drawing(world, *graphics);
    world.Tick();
    std::vector<std::string> faults;
    auto shoot = [&](const std::string& name) {
      // Three frames let layout and changes made by the last call settle before the picture.
      for (int i = 0; i < 3; ++i) world.Tick();
      drawing.DrawFrame();
      graphics->ReadPixels().SavePng(out / (name + ".png"));
      graphics->EndFrame();
      // The probe looks at the same state that was just drawn, and each fault is kept with the
      // picture's name.
      for (const std::string& fault : UiProbe(world).LookFaults()) faults.push_back(name + ": " + fault);
    };
    // Hides each page that may still be open, so that none shows through the next picture. The
    // simpler player popup is not among them and has to be closed where it is used.
    auto hideAll = [&] {
      home.SetActive(false);
      screens.ranking->Enable_Ranking(false);
      screens.otherPlayer->SetActive_popup(false);
      screens.mail->Enable_MailBox(false);
      screens.chat->ActiveFalse_ChatPanel();
      screens.settings->Enable_SettingPanel(false);
      screens.battlePass->Enable_Battlepass(false);
    };
    for (bool full : {false, true}) {
      if (full) {
        Fill(mm);
        // Only the full pass has these links, so the settings page is also drawn without them. The
        // value merely has to be present.
        for (const char* key : {"support.email", "community.link_1", "community.link_2"}) links.Set(key, "x");
        // The panel was built before the links were set, so it is initialised again to take them
        // in.
        screens.settings->Init_UI_SettingPanel();
      }
      for (int lang : {1, 0}) {
        screens.settings->ClickButton_ChangeLang(lang);
        const std::string tag = fmt::format("{}-{}", full ? "full" : "empty", lang == 0 ? "ko" : "en");
        // Language is changed first and pages opened afterwards, so each opens in the new
        // language.
        hideAll();
        screens.ranking->Start_UI_Ranking();
        screens.ranking->CreateRankPool_RankStage();
        // Both boards are filled before the first picture; the second needs only a change of tab.
        screens.ranking->CreateRankPool_RankInfinity();
        screens.ranking->Reset_RanktoStage();
        shoot("ranking-stage-" + tag);
        screens.ranking->ClickButton_Infinity();
        shoot("ranking-endless-" + tag);
        if (full) {
          // The record was filled by hand, so the popup is opened directly and no request or reply
          // is needed.
          screens.ranking->ShowTargetUser();
          shoot("other-player-" + tag);
          screens.otherPlayer->ClickButton_Umul(0);
          shoot("relic-detail-" + tag);
          // Each inner panel is closed before the next opens, so the pictures show one at a time.
          screens.otherPlayer->ActiveFalse_UpdatePanel();
          screens.otherPlayer->ClickButton_Report(true);
          shoot("report-" + tag);
          screens.otherPlayer->ClickButton_Report(false);
          screens.otherPlayer->SetActive_popup(false);
          screens.otherPlayerSimple->ResetUserInfo();
          shoot("other-player-simple-" + tag);
          screens.otherPlayerSimple->OnClick_Report();
          shoot("other-player-simple-report-" + tag);
          screens.otherPlayerSimple->OnClick_ActionCancel();
          // Closed here because hideAll does not reach this popup.
          screens.otherPlayerSimple->OnClick_Close();
        }
        hideAll();
        screens.mail->Enable_MailBox(true);
        screens.mail->OnClick_MailContainer();
        shoot("mail-" + tag);
        if (full) {
          screens.mail->OnClick_Mail(*screens.mail->mailInfoList[0]);
          shoot("mail-detail-" + tag);
          screens.mail->CloseMailDetail();
        }
        screens.mail->OnClick_NewsContainer();
        shoot("news-" + tag);
        hideAll();
        if (full) {
          // Covers three kinds of message: the system's, another player's with tags that stay as
          // typed, and the player's own, long enough to wrap in its bubble.
          screens.chat->window.Replace({Message(1, "System", "0", "Welcome to the lobby chat!"),
                                        Message(2, "용사", "9", "안녕하세요! <b>markup</b> stays as typed"),
                                        Message(3, "Me", "7",
                                                "Hello there, this is a somewhat longer message that "
                                                "wraps over more than one line of its bubble.")});
        }
        screens.chat->InitChatSystem();
        shoot("chat-" + tag);
        screens.chat->ActiveFalse_ChatPanel();
        home.SetActive(true);
        shoot("preview-" + tag);
        hideAll();
        screens.settings->Enable_SettingPanel(true);
        shoot("settings-" + tag);
        screens.settings->OpenAccount();
        // A code is handed over directly, so the account page can show one without asking a
        // server.
        screens.settings->ShowSaveCode("AB12CD34");
        shoot("settings-account-" + tag);
        screens.settings->ClickButton_ClosePopup();
        screens.settings->ClickButton_Event();
        shoot("settings-event-" + tag);
        hideAll();
        // Day 3 puts full, half and locked days in one picture; day 0 leaves all of them locked.
        mm.dataContainer().passDate = full ? 3 : 0;
        screens.battlePass->Start_UI_Battlepass();
        shoot("pass-" + tag);
      }
    }
    // The faults are printed together at the end and leave the test's result as it is; the
    // pictures are there to be looked at beside them.
    for (const std::string& fault : faults) std::cout << fault << "\n";
  }
  // The root is closed while its transport and services are still in place, and only then are the
  // globals cleared.
  MainManager::ForceClose();
  MainManager::transportOverride = nullptr;
  Services::Get() = Services{};
}

// Here the screens are opened by tapping the real lobby's buttons, and a fault of the look fails
// the test.
TEST(CommunityLook, TheScreensStandOverTheLobby) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "community-look";
  std::filesystem::create_directories(out);
  test::LobbyFixture lobby;
  auto graphics = platform::Graphics::Offscreen(540, 960);
  Services::Get().graphics = graphics.get();
  Drawing drawing(lobby.world, *graphics);
  for (const char* button : {"SubMenu1/Ranking/Button", "SubMenu1/BattlePass/Button"}) {
    ASSERT_TRUE(lobby.Tap(button));
    lobby.Frames(30);
    EXPECT_TRUE(lobby.probe.LookFaults().empty()) << button;
    drawing.DrawFrame();
    // "SubMenu1/" has nine characters, so the four from index 9 give "Rank" and "Batt", hence
    // lobby-Rank.png and lobby-Batt.png.
    graphics->ReadPixels().SavePng(out / fmt::format("lobby-{}.png", std::string(button).substr(9, 4)));
    graphics->EndFrame();
    // Leaves the opened screen, so the next button is tapped from the lobby again.
    lobby.Back();
    lobby.Frames(3);
  }
  // The graphics are declared after the lobby and die before it, so the global pointer to them is
  // dropped first.
  Services::Get().graphics = nullptr;
}

}  // namespace
}  // namespace ember
