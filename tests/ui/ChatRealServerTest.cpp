/*
 * Runs the lobby's community screens against a real server: chat, ranking, blocking, moving an
 * account by code, and mail. Replies arrive over time, so most steps start a request and then let
 * Play run the game until a condition holds or a limit is reached. To change player, a test waits
 * until no request is running, closes the MainManager, clears the stored keys and the screens, and
 * logs in again. Where a test needs state that would take play to reach, it writes to the server's
 * database directly.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "content/screens/community/CommunityScreens.h"
#include "core/MainManager.h"
#include "core/Popups.h"
#include "data/DataContainer.h"
#include "engine/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/CallApiManager.h"
#include "net/RealServerGame.h"
#include "net/ServerRecords.h"
#include "ui/lobby/community/Rank.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/UI_ChattingPanel.h"
#include "ui/lobby/community/UI_MailBox.h"
#include "ui/lobby/community/UI_Ranking.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember {
namespace {

/// Two players, one after the other on one device, in the real lobby's community screens against the real
/// server over loopback.
class ChatRealServer : public testing_net::RealServerGame {
protected:
  // Static, so it is shared by the tests of this class. BuildLobby fills it again for each lobby,
  // so pointers taken from it have to be fetched anew after another login.
  inline static content::CommunityScreens screens;

  void SetUp() override {
    RealServerGame::SetUp();
    StartServer(0);
    // The address comes from the running server, so the start has to come first.
    Services::Get().serverAddress = server->ApiAddress();
  }
  void BuildLobby(World& w) override {
    RealServerGame::BuildLobby(w);
    Object& canvas = w.Create("Canvas");
    canvas.Add<Canvas>();
    RectTransform::Of(canvas).Stretch();
    Object& popups = canvas.Child("Popups");
    RectTransform::Of(popups).Stretch();
    // The popups object is passed in and must exist before this call. It is moved to the end
    // afterwards so that it follows any sibling the call added to the canvas.
    screens = content::BuildCommunityScreens(canvas, popups);
    popups.SetAsLastSibling();
  }
  /// A fresh account on this device, from the logo to the lobby.
  void LogIn() {
    world.LoadScene(0);
    // The screens must be cleared before a second login; otherwise the chat of the previous lobby
    // could satisfy this wait.
    ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "03.Main" && screens.chat; }, 120));
    // The scene can be active before its data is there, so a second wait looks for a filled rune
    // list.
    ASSERT_TRUE(Play([&] { return !MainManager::Instance().dataContainer().runeInfoList.empty(); }, 60));
  }
  bool WindowHolds(const std::string& text) {
    // The text of a chat message travels in the title field, and it is compared exactly.
    for (const api::MailListInfo& m : screens.chat->window.messages) {
      if (m.title == text) return true;
    }
    return false;
  }
};

TEST_F(ChatRealServer, TwoPlayersSeeEachOtherAsTypedAndTheChatOutlivesAServerRestart) {
  // Quotes, an ampersand and markup tags check that the text survives the JSON both ways and is
  // shown literally instead of being read as formatting.
  const std::string typed = "안녕 \"friend\" <b>not bold</b> & <color=#ff0000>plain</color>";
  LogIn();
  const std::string first = MainManager::Instance().records().userInfo.userSeq;
  screens.chat->InitChatSystem();
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  screens.chat->input_Chat->SetText(typed);
  screens.chat->OnClick_ChatSend();
  ASSERT_TRUE(Play([&] { return WindowHolds(typed); }, 10));

  // The second player: a new device identity on the same server.
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  // Clearing the store drops the saved uuid, so the next login gets a new account. The server
  // keeps running and still holds the first player's message.
  MainManager::ForceClose();
  store.store.DeleteAll();
  screens = {};
  LogIn();
  MainManager& mm = MainManager::Instance();
  ASSERT_NE(mm.records().userInfo.userSeq, first);
  ASSERT_TRUE(Play([&] { return WindowHolds(typed); }, 10));
  screens.chat->InitChatSystem();
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  const ChatPrefab* line = nullptr;
  // The list also holds inactive lines, so a match counts only if its object is active.
  for (const Ref<ChatPrefab>& each : screens.chat->chatPrefabList) {
    if (each->Owner().ActiveSelf() && each->message.title == typed) line = &*each;
  }
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->others_ChatObj->ActiveSelf());
  EXPECT_EQ(line->text_Chat_Others->VisibleText(), typed);

  // Both players stand on the boards once they have played; here the server's records say so.
  {
    // The user with id 1 gets progress 6 and a best of 100, the one with id 2 gets 7 and 200. The
    // inner scope closes this connection before the ranking is requested.
    SQLite::Database db(store.folder / "server.db", SQLite::OPEN_READWRITE);
    db.exec("UPDATE users SET progress = 5 + id, infinite_best = 100 * id");
  }
  screens.ranking->Start_UI_Ranking();
  ASSERT_TRUE(Play([&] { return mm.dataContainer().rankInfo_InfinityList.size() >= 3; }, 10));
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  const Rank* other = nullptr;
  for (const Ref<Rank>& rank : screens.ranking->rankStageList) {
    if (rank->Owner().ActiveSelf() && std::to_string(rank->userSeq) == first) other = &*rank;
  }
  ASSERT_NE(other, nullptr) << "the first player is not listed";

  // Their record opens from the board, and a block hides their chat.
  screens.ranking->ClickButton_Rankbtn(*other);
  ASSERT_TRUE(Play([&] { return screens.otherPlayer->IsShown(); }, 10));
  screens.otherPlayer->ClickButton_Block(true);
  screens.otherPlayer->CurrentUser_Block();
  ASSERT_TRUE(Play([&] { return screens.otherPlayer->userBlockDone->ActiveSelf(); }, 10));
  screens.otherPlayer->OnClick_BlockDone();
  // The block must also remove the message already held in the window, not just stop new ones.
  ASSERT_TRUE(Play([&] { return http.Running() == 0 && !WindowHolds(typed); }, 10));

  // The server goes down and comes back: the polling picks up again by itself.
  const int port = server->Port();
  // The port was read while the server object still existed. The new server takes the same one,
  // because the address given to Services is not changed.
  server->Stop();
  server.reset();
  // The condition is never true, so Play runs for its whole limit, here with no server to answer
  // the polls.
  Play([] { return false; }, 6);
  StartServer(port);
  screens.chat->input_Chat->SetText("back again");
  Play([] { return false; }, 3);
  screens.chat->OnClick_ChatSend();
  EXPECT_TRUE(Play([&] { return WindowHolds("back again"); }, 15));
  // The outage must pass without the server error popup being left open.
  EXPECT_FALSE(mm.popupServerError->shown);
  EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ChatRealServer, ASaveCodeCarriesTheAccountToAFreshDataFolderOnce) {
  LogIn();
  const std::string player = MainManager::Instance().records().userInfo.userSeq;
  UI_SettingPanel* settings = &*screens.settings;
  settings->Enable_SettingPanel(true);
  settings->OpenAccount();
  settings->ClickButton_SaveGame();
  // The field stays empty until the code arrives, so a non-empty text is the sign to go on.
  ASSERT_TRUE(Play([&] { return !settings->text_ShowCode->Text().empty(); }, 10));
  const std::string code = settings->text_ShowCode->Text();

  // A fresh data folder: a new device identity, which the code makes the old account's.
  auto freshDevice = [&] {
    ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
    MainManager::ForceClose();
    store.store.DeleteAll();
    screens = {};
    LogIn();
  };
  freshDevice();
  // Makes sure that the match with the old player further down comes from the code and not from a
  // login that kept the account.
  ASSERT_NE(MainManager::Instance().records().userInfo.userSeq, player);
  settings = &*screens.settings;
  settings->text_EnterCode->SetText(code);
  settings->ClickButton_LoadGame();
  ASSERT_TRUE(Play([&] { return settings->popup_Load->ActiveSelf(); }, 10));
  // The popup opens for a refused code as well, so this flag is what tells the two results apart.
  ASSERT_TRUE(settings->isLoadSuccess);
  settings->ClickButton_LoadOk();
  EXPECT_TRUE(world.QuitRequested());

  // The next start is the old account.
  const std::string uuid = store.store.GetString("uuid");
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  MainManager::ForceClose();
  // Unlike in freshDevice, the store is not cleared here: the stored uuid has to lead the next
  // login to the old account.
  screens = {};
  LogIn();
  EXPECT_EQ(MainManager::Instance().records().userInfo.userSeq, player);
  EXPECT_EQ(store.store.GetString("uuid"), uuid);

  // The code is spent.
  freshDevice();
  settings = &*screens.settings;
  settings->text_EnterCode->SetText(code);
  settings->ClickButton_LoadGame();
  ASSERT_TRUE(Play([&] { return settings->popup_Load->ActiveSelf(); }, 10));
  EXPECT_FALSE(settings->isLoadSuccess);
  EXPECT_FALSE(MainManager::Instance().popupServerError->shown);
}

TEST_F(ChatRealServer, MailIsReceivedSinglyAndAllAtOnceButNeverTwice) {
  LogIn();
  MainManager& mm = MainManager::Instance();
  // Two more gifts beside the welcome, as the server sends its own mail.
  {
    SQLite::Database db(store.folder / "server.db", SQLite::OPEN_READWRITE);
    // Each new row copies the existing mail and changes only the reward and the state. The
    // creation time is copied too, so all three mails share it.
    for (const char* rewards : {"1_300", "1_40"})
      db.exec(
          fmt::format("INSERT INTO mail (user_id, template, rewards, state, created) SELECT user_id, template, "
                      "'{}', 1, created FROM mail LIMIT 1",
                      rewards));
  }
  // The balance is kept as text and is parsed at each call, so every use reads the current record.
  const auto gold = [&] { return std::stoi(mm.records().userInfo.goldPoint); };
  const auto settled = [&] { return Play([&] { return http.Running() == 0; }, 10); };
  UI_MailBox& box = *screens.mail;
  box.Open();
  ASSERT_TRUE(Play([&] { return mm.records().mailList.listInfo.size() == 3; }, 10));
  ASSERT_TRUE(settled());
  // Later sums are relative to this balance, so the gold a new account starts with does not
  // matter.
  const int start = gold();

  // The newest first: the 40 gold, received alone from its detail.
  ASSERT_EQ(box.mailInfoList[0]->row.rewardItem, "1_40");
  box.OnClick_Mail(*box.mailInfoList[0]);
  box.popMailDetail->OnClick_ReceiveBtn();
  ASSERT_TRUE(settled());
  EXPECT_EQ(gold(), start + 40);
  EXPECT_FALSE(box.popMailDetail->receiveBtn->ActiveSelf());
  box.popMailDetail->OnClick_CloseBtn();

  // The rest at once: the 300 and the welcome's 1,000, and the 40 not again.
  box.OnClick_ReceiveAll();
  ASSERT_TRUE(settled());
  EXPECT_EQ(gold(), start + 40 + 300 + 1000);
  // Receiving all again must add nothing: the balance stays at start + 1340.
  box.OnClick_ReceiveAll();
  ASSERT_TRUE(settled());
  EXPECT_EQ(gold(), start + 40 + 300 + 1000);
  box.Open();
  ASSERT_TRUE(settled());
  for (const api::MailListInfo& mail : mm.records().mailList.listInfo) EXPECT_EQ(mail.rewardItemYN, "2") << mail.title;
  EXPECT_FALSE(mm.popupServerError->shown);
  EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace ember
