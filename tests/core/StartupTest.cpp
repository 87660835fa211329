/*
 * Drives the game from its logo scene to the lobby with the real scene classes and manager, while
 * a scripted transport plays the server and a temporary folder holds the saved data. The fixture
 * wires these in through the global Services object and a transport override on MainManager, so
 * the order of set-up and tear-down matters. A test moves time on with world.Tick, answers the
 * open request with JSON text, then looks at the scene name, the manager's state or the written
 * files. Short tests at the end pin how numbers and times become text.
 */
#include <fmt/format.h>

#include "core/BackButton.h"
#include "core/LevelLogo.h"
#include "core/LevelMain.h"
#include "core/LevelTitle.h"
#include "core/MainManager.h"
#include "core/Popups.h"
#include "engine/Services.h"
#include "engine/util/Errors.h"
#include "engine/util/Numbers.h"
#include "net/ApiHarness.h"
#include "net/CallApiManager.h"
#include "net/ResultPolicy.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace ember {
namespace {

using testing_net::FakeTransport;

/// The start-up road with the real root, title and server client, against a scripted server.
class Startup : public ::testing::Test {
protected:
  World world;
  FakeTransport transport;
  testing_net::TemporaryPreferences store;
  // Built from store.folder, so store has to stay declared above it: members are initialised in
  // the order of their declaration.
  platform::Files files{store.folder, platform::Files::FindAssets()};
  platform::DeviceInfo device{"ko", "test", "1"};

  void SetUp() override {
    Services& services = Services::Get();
    // Services outlives a single test, so it is reset to defaults before the pointers to this
    // fixture's own members go in.
    services = Services{};
    services.preferences = &store.store;
    services.files = &files;
    services.device = &device;
    MainManager::transportOverride = &transport;
    platform::Log::Open(store.folder, false);
    Errors::Reset();
    world.RegisterScene(0, "01.Logo", [](World& w) { w.Create("LevelLogo").Add<LevelLogo>(); });
    world.RegisterScene(1, "02.Title", [](World& w) { w.Create("LevelTitle").Add<LevelTitle>(); });
    world.RegisterScene(2, "03.Main", [](World& w) { w.Create("LevelMain").Add<LevelMain>(); });
    // Loaded last, when the services, the transport override and the scene factories are already
    // in place for the logo scene to use.
    world.LoadScene(0);
  }
  void TearDown() override {
    // The manager is closed while the log, the transport and the services still exist; they are
    // taken away after it, because they point into the fixture.
    MainManager::ForceClose();
    platform::Log::Close();
    MainManager::transportOverride = nullptr;
    Services::Get() = Services{};
  }

  /// Answers the next request once it has waited `latency` frames, as a slow server would.
  void Answer(const std::string& text, int latency) {
    // The limit of 600 frames turns a request that never comes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && OpenCount() == 0; ++frame) world.Tick();
    // A failed ASSERT leaves just this helper, not the test that called it, so the later checks of
    // that test still run.
    ASSERT_GT(OpenCount(), 0u) << "no request came";
    for (int frame = 0; frame < latency; ++frame) world.Tick();
    transport.Answer(transport.Open(), text);
    // One more frame lets the game take in the reply before the caller looks at the result.
    world.Tick();
  }
  size_t OpenCount() const {
    size_t open = 0;
    // A request counts as open until its exchange is done; answered ones stay in the list, so the
    // size of the list would not do.
    for (const auto& request : transport.requests) open += request.exchange->done ? 0 : 1;
    return open;
  }
};

TEST_F(Startup, FromTheLogoToTheLobbyWithEveryTable) {
  for (int latency : {0, 5, 90}) {
    SCOPED_TRACE(latency);
    // The framework has already run SetUp once, so each pass first undoes it and starts anew. The
    // store object itself is kept, which means that preferences saved with one latency are still
    // there for the next.
    TearDown();
    SetUp();
    // The transport lives as long as the fixture, so requests of the previous pass must go or an
    // old one could be taken for the open one.
    transport.requests.clear();
    for (int frame = 0; frame < 40; ++frame) world.Tick();
    EXPECT_EQ(world.ActiveSceneName(), "02.Title");
    // The replies carry no address: each goes to whichever request is open, so their order must be
    // the order in which the title scene asks. Eleven are sent here with the title still showing
    // before each; the twelfth, the relic table below, opens the lobby.
    for (const char* reply : {
             R"({"status":"1","checkDuration":"","message":""})",
             R"({"result":0,"versionInfoList":[{"version":"1.0.0"}]})",
             R"({"result":0,"token":"tok-secret-9","createUserId":"id-1","secureCode":""})",
             R"({"result":0,"nickname":"Kim","representChar":"1","itemTicket":"0|0|0","mainEventStatus":"0"})",
             R"({"result":0,"serverTime":"","data1":"1|2","data2":"","data3":"1_1"})",
             R"({"result":0,"commonList":[{"data":"1001|Twin Pistols|attack|-0.5"}]})",
             R"({"result":0})",
             R"({"result":0,"listInfo":[]})",
             R"({"result":0,"commonList":[{"data":"Ash|1|125|33|620|3000|4|0.05|10|1|2101_1"}]})",
             R"({"result":0,"commonList":[{"data":"Gold Sack|421|1_1000|0_0"}]})",
             R"({"result":0,"commonList":[{"data":"3001|Whetstone|1|0.05"}]})",
         }) {
      EXPECT_EQ(world.ActiveSceneName(), "02.Title");
      Answer(reply, latency);
    }
    Answer(R"({"result":0,"commonList":[{"data":"1|Cracked Idol|2_0.02|1|0.01"}]})", latency);
    world.Tick();
    EXPECT_EQ(world.ActiveSceneName(), "03.Main");
    MainManager& mm = MainManager::Instance();
    EXPECT_EQ(mm.dataContainer().characterInfoList.size(), 1u);
    // The server row says "Ash", yet the expected name is Korean: it comes from the shipped text
    // table for language 0, chosen by the device language "ko".
    EXPECT_EQ(mm.dataContainer().characterInfoList[0].chrName, "애쉬");
    EXPECT_EQ(mm.tables->relicContainer.relicDataList.size(), 1u);
    EXPECT_EQ(store.store.GetString("uuid"), "id-1");
    EXPECT_EQ(store.store.GetInt("language"), 0);
    EXPECT_FALSE(mm.popupServerError->shown);

    // The lobby asks for the relics, which chain the quests and then the runes.
    EXPECT_THAT(transport.Open().body, ::testing::HasSubstr(R"("itemSeq":0)"));
    Answer(R"({"result":0,"relicItemList":[]})", latency);
    EXPECT_THAT(transport.Open().url, ::testing::EndsWith("GetQuestList"));
    Answer(R"({"result":0,"listInfo":[{"rewardItem":"1_100"}]})", latency);
    EXPECT_THAT(transport.Open().url, ::testing::EndsWith("SetPSTAction"));
    Answer(R"({"result":"0","pstInfo":"3|5","myPSTPoint":"2"})", latency);
    // The two runes in "3|5" give a length of 2, and the points text "2" is read as a number.
    EXPECT_EQ(mm.dataContainer().runeInfoListlength, 2);
    EXPECT_EQ(mm.dataContainer().runePoints, 2);
    // The hero table came before the lobby; the lobby still takes the player's picture from it.
    EXPECT_EQ(mm.dataContainer().userProfileCharIdx, 1);
    EXPECT_EQ(platform::Files::Read(store.folder / "backup.dat"), std::optional<std::string>("id-1"));
    // Equality after masking with perms::all means that group and others have no rights at all,
    // not merely that the owner can read and write.
    EXPECT_EQ(std::filesystem::status(store.folder / "backup.dat").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The back key asks whether to quit, and a second press closes the question.
    BackButton& back = *mm.backButton;
    back.KeyState(true);
    // The release in between makes the next KeyState(true) a second press rather than a held key.
    back.KeyState(false);
    LevelMain& lobby = *world.FindObjectOfType<LevelMain>();
    EXPECT_TRUE(lobby.popupShown);
    EXPECT_EQ(lobby.popupMessage, "게임을 종료하시겠습니까?");
    back.KeyState(true);
    EXPECT_FALSE(lobby.popupShown);
    EXPECT_EQ(Errors::Count(), 0);

    // Neither the account id nor the session token reaches the log.
    platform::Log::Close();
    const std::string log = platform::Files::Read(store.folder / "emberguard.log").value_or("");
    // Shows that the log was really written and read. A missing file becomes an empty string, on
    // which the two checks below would pass without proving anything.
    EXPECT_THAT(log, ::testing::HasSubstr("GetUserInfo"));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("id-1")));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("tok-secret")));
  }
}

TEST_F(Startup, AFirstRunSpeaksTheDevicesLanguageInThePopupsToo) {
  // Changed after SetUp has loaded the logo scene and still in time, since the language is picked
  // during the frames that follow. The fresh store has no saved choice to override it.
  device.language = "en";
  for (int frame = 0; frame < 40; ++frame) world.Tick();
  MainManager& mm = MainManager::Instance();
  EXPECT_EQ(mm.langIdx, 1);
  EXPECT_EQ(mm.popAlert->title, "Notice");
  EXPECT_EQ(mm.popAlert->closeCaption, "Close");
}

TEST_F(Startup, TheFatalPopupShowsItsMessageAndTheCode) {
  for (int frame = 0; frame < 40; ++frame) world.Tick();
  // Text that is not JSON ends as code -1, which the pop-up adds in brackets under its message.
  Answer("garbage", 0);
  MainManager& mm = MainManager::Instance();
  EXPECT_TRUE(mm.popupServerError->shown);
  EXPECT_EQ(mm.popupServerError->message, "서버에 연결할 수 없습니다.\n게임을 다시 시작해 주세요.\n(-1)");
}

TEST_F(Startup, AFullDiskIsBlamedOnTheDiskItIsOn) {
  device.language = "en";
  for (int frame = 0; frame < 40; ++frame) world.Tick();
  PopupServerError& popup = *MainManager::Instance().popupServerError;
  // The storage code is worded by who runs the server: with ownServer set it speaks of the game's
  // disk, without it of the server. The third case shows that ownServer alone does not bring up
  // the disk text for another code.
  const std::tuple<int, bool, const char*> cases[] = {
      {api::kStorageFault, true, "The game's disk is full or read-only."},
      {api::kStorageFault, false, "The server cannot save progress now."},
      {-50000, true, "The server cannot be reached."},
  };
  for (auto [code, own, start] : cases) {
    Services::Get().ownServer = own;
    popup.ShowPopup(code);
    EXPECT_TRUE(popup.message.starts_with(start)) << popup.message;
    EXPECT_TRUE(popup.message.ends_with(fmt::format("\n({})", code))) << popup.message;
  }
}

TEST_F(Startup, TheOlderErrorPathAsksABusyServerAgainAndShowsWhatTheTableLacks) {
  for (int frame = 0; frame < 40; ++frame) world.Tick();
  MainManager& mm = MainManager::Instance();
  CallApiManager& api = *mm.callApiManager;
  const std::string tableText = "서버와 통신하는 중에 문제가 생겼습니다.";
  struct Case {
    const char* what;
    int code, triesBefore;
    bool spinner;
    int triesAfter;
    std::string message;  // empty: the pop-up stays hidden
  };
  // With a busy server, 2 earlier tries leave the spinner on and the count at 2, so PopupError
  // does not count the try itself. With 6 the limit is reached: the spinner goes, the count
  // returns to 0 and the error is shown.
  const Case cases[] = {
      {"a code the table knows", -1, 0, false, 0, ""},
      {"a busy server", api::kServerBusy, 2, true, 2, ""},
      {"a busy server at the limit", api::kServerBusy, 6, false, 0, tableText + "\n[Error Code:-39999]"},
      {"a code the table lacks", -50000, 0, false, 0, "문제가 생겼습니다.\n[Error Code:-50000]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pop-up, the spinner and the try count belong to the one manager, so each case sets them
    // back before it starts.
    mm.popError->Owner().SetActive(false);
    mm.ShowSpinner(false);
    api.iReConnectTry = c.triesBefore;
    mm.PopupError(c.code);
    EXPECT_EQ(mm.popLoading->Owner().ActiveSelf(), c.spinner);
    EXPECT_EQ(api.iReConnectTry, c.triesAfter);
    EXPECT_EQ(mm.popError->Owner().ActiveSelf(), !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(mm.popError->message, c.message);
    }
  }
  // The last case left the pop-up open with code -50000, which the close button does not dismiss.
  mm.popError->ClickClose();
  EXPECT_TRUE(mm.popError->Owner().ActiveSelf());  // the app stays on it
  mm.popError->Owner().SetActive(false);
  // The closable code is stored while the pop-up is hidden, so it is in place when the pop-up is
  // switched on again.
  api.sErrorMsg = std::to_string(PopError::kClosableCode);
  mm.popError->Owner().SetActive(true);
  mm.popError->ClickClose();
  EXPECT_FALSE(mm.popError->Owner().ActiveSelf());
}

TEST(LevelMain, GoldTexts) {
  EXPECT_EQ(LevelMain::GoldText(999), "999");
  EXPECT_EQ(LevelMain::GoldText(1000), "1,000");
  EXPECT_EQ(LevelMain::GoldText(12900), "12,900");
  // The minus sign is not counted as a digit when the commas are placed.
  EXPECT_EQ(LevelMain::GoldText(-1234567), "-1,234,567");
}

TEST(LevelTitle, TheBarClosesAFifthOfTheGapAndNeverPassesTheEnd) {
  float value = 0;
  // Step 3 of 7 aims at 300/7, about 42.857. From 0 the first call gives about 8.571, and after
  // 200 calls the gap left is far below the tolerance.
  for (int step = 0; step < 200; ++step) value = LevelTitle::NextBarValue(value, 3, 7);
  EXPECT_NEAR(value, 42.857f, 0.01f);
  EXPECT_EQ(RoundHalfEven(value), 43);
  for (int step = 0; step < 200; ++step) value = LevelTitle::NextBarValue(value, 7, 7);
  // The target is now exactly 100, approached from below; float rounding must not push the bar
  // over it.
  EXPECT_LE(value, 100.0f);
}

TEST(MainManager, TimeTexts) {
  // One second decides the form: 86400 is a full day and gets the day prefix, 86399 does not.
  EXPECT_EQ(MainManager::GetStringFromSecToDay(86400), "1Day 0:00:00");
  EXPECT_EQ(MainManager::GetStringFromSecToDay(86399), "23:59:59");
  EXPECT_EQ(MainManager::GetStringFromSec(3725), "1:02:05");
  // The same 3725 seconds, 1 hour 2 minutes 5 seconds, but this variant shows the seconds as 00.
  EXPECT_EQ(MainManager::GetStringFromSec2(3725), "1:02:00");
  EXPECT_EQ(MainManager::GetStringFromSecMS(125), "2:05");
  EXPECT_EQ(MainManager::GetStringFromMinute(125, 1), "02H 05M");
  // The second argument picks the format, and 0 yields an empty text for the same 125 minutes.
  EXPECT_EQ(MainManager::GetStringFromMinute(125, 0), "");
}

}  // namespace
}  // namespace ember
