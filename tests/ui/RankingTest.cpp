/*
 * Checks the ranking boards and the two popups about another player, first as plain text functions
 * and then as screens. The usual path is data in the shared DataContainer or ServerRecords, a call
 * that fills the lines, a press that sends a request, and a reply that opens a popup. Requests are
 * read for the numbers and words they carry, since the server acts on those. Most screen tests
 * build their own CommunityWorld; the last one enters through the real lobby instead.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "RankingFixture.h"
#include "core/BackButton.h"
#include "core/UIManager.h"
#include "data/DataContainer.h"
#include "ui/lobby/community/CharAvatarPrefab.h"
#include "ui/lobby/community/PopUserInfoT.h"
#include "ui/lobby/community/Rank.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/UI_ChattingPanel.h"
#include "ui/lobby/community/UI_MailBox.h"
#include "ui/lobby/community/UI_Ranking.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember {
namespace {

TEST(Ranking, SurvivalTimesReadInTheUnitsOfTheLanguage) {
  struct Case {
    int seconds, lang;
    const char* text;
  } cases[] = {{3725, 0, "01시02분05초"}, {3725, 1, "01h02m05s"}, {3725, 2, "01h02m05s"},
               {360000, 1, "100h00m00s"}, {59, 1, "00h00m59s"},   {3725, 3, ""}};
  for (const Case& c : cases) EXPECT_EQ(SurvivalTimeText(c.seconds, c.lang), c.text) << c.seconds << " " << c.lang;
}

TEST(Ranking, TheRecordCountsOnlyRunesThatAreThereAndRepairsZeroStageAndStep) {
  api::UserInfoTarget user;
  user.combatTotalWin = "5";
  user.combatTotalLose = "2";
  user.ranking = "3|8|1";
  // Pieces joined by '|': the survival time comes first, and the second piece, 4, is the relic
  // count expected at the end of the record.
  user.etcInfo = "02h00m00s|4|9";
  user.stageLevel = "0";
  user.totalStageClear = "12";
  // Attack, defense, HP and the stage's name are handed in, so the text can be tested without
  // tables or a world.
  RecordFacts facts{"120", "30", "900", "Stage 1"};
  struct Case {
    const char* runes;
    int lang;
    // Empty pieces are not runes: "1||3|" splits into four pieces, of which two hold something. An
    // empty text gives 0, not 1.
    const char* expected;
  } cases[] = {{"", 1, "Active runes: 0\n"},
               {"1|2|3", 1, "Active runes: 3\n"},
               {"1||3|", 1, "Active runes: 2\n"},
               {"", 2, "룬 개수: 0개\n"}};
  for (const Case& c : cases) {
    user.pstInfo = c.runes;
    const std::string record = OtherPlayerRecord(user, facts, c.lang);
    EXPECT_NE(record.find(c.expected), std::string::npos) << record;
  }
  const std::string english = OtherPlayerRecord(user, facts, 1);
  // The step is shown as 1 although stageLevel is "0".
  EXPECT_NE(english.find("Best stage: Stage 1 - step 1"), std::string::npos) << english;
  EXPECT_NE(english.find("Attack: 120\nDefense: 30\nHP: 900"), std::string::npos);
  // The relic line closes the record with no line break after it, which is why the end is
  // compared.
  EXPECT_TRUE(OtherPlayerRecord(user, facts, 0).ends_with("보유 유물 개수: 4개"));
  user.ranking.clear();  // a record with fewer pieces than expected still reads
  EXPECT_NE(OtherPlayerRecord(user, facts, 1).find("Stage rank: \n"), std::string::npos);
}

TEST(Ranking, ABoardShowsNinetyNinePlayersAsTypedAndALineAsksForItsOwnPlayer) {
  testing_ui::CommunityWorld w;
  UI_Ranking& ranking = *w.screens.ranking;
  DataContainer& data = w.mm->dataContainer();
  // Row 0 is the player's own standing and the rest are the others. Each number is 1000 plus the
  // row, so a request shows which row it came from.
  for (int i = 0; i < 150; ++i) {
    data.rankInfoList.push_back({std::to_string(i + 1), std::to_string(1000 + i), "1",
                                 i == 2 ? "<b>Bold</b>" : "P" + std::to_string(i), "9", "1", "1", "", "", "", "", ""});
  }
  // Hidden from the start, yet the reply handlers already reach every screen.
  UIManager& registry = *w.mm->uiManager;
  // The registry hands out the RankingScreen base, so the screen is cast before the addresses are
  // compared.
  EXPECT_EQ(registry.Ranking(), static_cast<RankingScreen*>(&ranking));
  EXPECT_NE(registry.Mail(), nullptr);
  EXPECT_NE(registry.Settings(), nullptr);
  ranking.Start_UI_Ranking();
  ranking.Start_UI_Ranking();  // opened twice: still one set of lines
  ranking.CreateRankPool_RankStage();
  ranking.Reset_RanktoStage();
  int shown = 0;
  for (const Ref<Rank>& line : ranking.rankStageList) shown += line->Owner().ActiveSelf() ? 1 : 0;
  // 149 other players are available, but the board stops at 99.
  EXPECT_EQ(shown, 99);
  EXPECT_FALSE(ranking.emptyStage->ActiveSelf());
  EXPECT_EQ(ranking.stage_text_Nickname->VisibleText(), "P0");
  EXPECT_EQ(ranking.rankStageList[1]->nickName->VisibleText(), "<b>Bold</b>");

  ranking.rankStageList[4]->Pressed();
  const std::string body = w.Open("GetUserInfoTarget").body;
  EXPECT_NE(body.find("\"targetUserSeq\":1005"), std::string::npos) << body;

  data.rankInfoList.resize(1);  // only the player's own standing
  ranking.CreateRankPool_RankStage();
  ranking.Reset_RanktoStage();
  EXPECT_TRUE(ranking.emptyStage->ActiveSelf());
  // Lines filled by the longer list are kept for reuse, so they must be hidden when the list
  // shrinks.
  for (const Ref<Rank>& line : ranking.rankStageList) EXPECT_FALSE(line->Owner().ActiveSelf());
}

TEST(Ranking, TabsLightTheChosenBoardAndTheClosedOnesStayShut) {
  testing_ui::CommunityWorld w;
  UI_Ranking& ranking = *w.screens.ranking;
  ranking.Start_UI_Ranking();
  // Going to the other tab and back makes sure that the second press also undoes the first one's
  // light and page.
  ranking.ClickButton_Infinity();
  ranking.ClickButton_Stage();
  // The chosen tab cannot be pressed again, while the PVP and Dungeon tabs stay shut whichever
  // board is chosen.
  EXPECT_FALSE(ranking.button_Stage->Interactable());
  EXPECT_TRUE(ranking.button_Infinity->Interactable());
  EXPECT_FALSE(ranking.button_PVP->Interactable());
  EXPECT_FALSE(ranking.button_Dungeon->Interactable());
  EXPECT_EQ(ranking.button_Stage->Owner().Get<Image>()->color.r, 1.0f);
  EXPECT_EQ(ranking.button_Infinity->Owner().Get<Image>()->color.r, 0.5f);
  EXPECT_TRUE(ranking.page->ActiveSelf());
  EXPECT_FALSE(ranking.page_Infinity->ActiveSelf());
}

TEST(OtherPlayer, APlayersOwnRecordOffersNoBlockOrReportAndAnUnfilledLineAsksForNobody) {
  testing_ui::CommunityWorld w;
  RankingPopup& popup = *w.screens.otherPlayer;
  Rank& line = *w.screens.ranking->rankStageList[0];
  line.userSeq = 0;  // made when the stage board came, not yet filled from both boards
  line.Pressed();
  // A player number of 0 means that nobody is on the line, so pressing it sends nothing.
  EXPECT_FALSE(w.HasOpen("GetUserInfoTarget"));

  w.mm->records().userInfo.userSeq = "7";
  const struct {
    int seq;
    bool offered;
  } cases[] = {{7, false}, {8, true}};
  for (const auto& c : cases) {
    line.userSeq = c.seq;
    line.Pressed();
    w.Answer("GetUserInfoTarget", R"({"result":0,"nickname":"Someone","userLevel":"3","stage":"1"})");
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.blockButton->ActiveSelf(), c.offered) << c.seq;
    EXPECT_EQ(popup.reportButton->ActiveSelf(), c.offered) << c.seq;
  }
  // The best stage goes by the name the stage map gives it.
  EXPECT_NE(popup.userRecord->VisibleText().find("최고 스테이지: 잿불샘 들판 "), std::string::npos)
      << popup.userRecord->VisibleText();
}

TEST(OtherPlayer, ARecordOpensFromTheReplyAndBlockAndReportCarryThePlayerAndTheWords) {
  testing_ui::CommunityWorld w;
  RankingPopup& popup = *w.screens.otherPlayer;
  w.screens.ranking->rankStageList[0]->userSeq = 42;
  w.screens.ranking->rankStageList[0]->Pressed();
  w.Answer("GetUserInfoTarget",
           R"({"result":0,"nickname":"<color=#ff0000>Red</color>","userLevel":"7","pstInfo":"","stage":"0",)"
           R"("relicItemList":[{"itemSlot":0,"itemCode":"1"},{"itemSlot":1,"itemCode":"2","itemGrade":3,)"
           R"("itemOption":"1_0.5","itemUpgrade":"1"}]})");
  ASSERT_TRUE(popup.IsShown());
  EXPECT_EQ(popup.userNameTxt->VisibleText(), "<color=#ff0000>Red</color>");
  // Only the equipped relic takes a slot, the first; the rest stay shut.
  EXPECT_TRUE(popup.userUmulDict[0].button->Interactable());
  EXPECT_EQ(popup.userUmulDict[0].record.umulData.itemCode, "2");
  EXPECT_FALSE(popup.userUmulDict[1].button->Interactable());

  popup.ClickButton_Report(true);
  // The quotes test the request's escaping: unescaped, they would end the JSON text early. The
  // expected raw string below therefore holds real backslashes.
  popup.message_report_context->SetText("spam \"links\"");
  popup.CurrentUser_Report();
  const std::string report = w.Open("SetServerUpdate").body;
  EXPECT_NE(report.find("\"actionType\":9004"), std::string::npos) << report;
  // The report names the player whose line was pressed, 42.
  EXPECT_NE(report.find("\"value1\":42"), std::string::npos) << report;
  EXPECT_NE(report.find(R"("value5":"spam \"links\"")"), std::string::npos) << report;
  w.Answer("SetServerUpdate", R"({"result":0})");
  // The confirmation is checked only after the reply has been answered.
  EXPECT_TRUE(popup.userBlockDone->ActiveSelf());

  // Done: the chat opens on a fresh page, as after every block or report.
  popup.OnClick_BlockDone();
  EXPECT_FALSE(popup.userBlockDone->ActiveSelf());
  EXPECT_TRUE(w.screens.chat->IsOpen());
  EXPECT_NE(w.Open("GetBoardList").body.find("\"seq\":0"), std::string::npos);
}

TEST(OtherPlayer, TheSimplerPopupShowsRanksAndTeamAndAsksBeforeBlockingOrReporting) {
  testing_ui::CommunityWorld w;
  PopUserInfoT& popup = *w.screens.otherPlayerSimple;
  api::UserInfoTarget& other = w.mm->records().userInfoT;
  other.nickname = "Rival";
  // The second piece is the endless rank and the third the battle rank, so the expected texts show
  // 9 and 2.
  other.ranking = "4|9|2";
  other.combatTotalWin = "12";
  other.combatTotalLose = "3";
  // Grade "3" has a frame of its own, the epic one; "9" is unknown and must leave the avatar's
  // normal frame alone. Both heroes have the same type, so the frames differ by grade alone.
  for (const char* grade : {"3", "9"}) {
    api::CharInfoData hero;
    hero.charType = 1;
    hero.charGrade = grade;
    hero.charLevel = "5";
    other.characterInfoList.push_back(hero);
  }
  // Opens the popup from the records as they stand, with no request.
  popup.ResetUserInfo();
  ASSERT_TRUE(popup.Owner().ActiveSelf());
  EXPECT_EQ(popup.battleRankTxt->VisibleText(), "대전 순위 : 2");
  EXPECT_EQ(popup.infiniteRankTxt->VisibleText(), "무한 모드 순위 : 9");
  EXPECT_EQ(popup.recordTxt->VisibleText(), "전적 : 12 / 3");
  // Two heroes, two avatars; an unknown grade keeps the frame it had.
  const auto& avatars = popup.charAvatarPrefabList;
  EXPECT_TRUE(avatars[0]->Owner().ActiveSelf() && avatars[1]->Owner().ActiveSelf());
  EXPECT_FALSE(avatars[2]->Owner().ActiveSelf());
  EXPECT_EQ(avatars[0]->frameImg->sprite, popup.charEpicSprite);
  EXPECT_EQ(avatars[1]->frameImg->sprite, popup.charNormalSprite);

  // No line was pressed in this test, so the target's number is set by hand before the report goes
  // out.
  w.mm->callApiManager->apiCallData.targetUserSeq = "42";
  popup.OnClick_Report();
  EXPECT_TRUE(popup.reportInputField->Owner().ActiveSelf());
  popup.reportInputField->SetText("spam");
  popup.OnClick_ActionOK();
  const std::string report = w.Open("SetServerUpdate").body;
  EXPECT_NE(report.find("\"actionType\":9004"), std::string::npos) << report;
  EXPECT_NE(report.find("\"value5\":\"spam\""), std::string::npos) << report;
  w.Answer("SetServerUpdate", R"({"result":0})");
  // One confirm panel serves both actions. Asking about a block must take away the report's text
  // field, and the same OK button then sends 9005 instead of 9004.
  popup.OnClick_Block();
  EXPECT_FALSE(popup.reportInputField->Owner().ActiveSelf());
  EXPECT_EQ(popup.actionMsgTxt->VisibleText(), "해당 유저를 차단하시겠습니까?");
  popup.OnClick_ActionOK();
  EXPECT_NE(w.Open("SetServerUpdate").body.find("\"actionType\":9005"), std::string::npos);
  popup.OnClick_Close();
  EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST(OtherPlayer, TheBackKeyUndoesTheInnermostPanelFirst) {
  testing_ui::CommunityWorld w;
  RankingPopup& popup = *w.screens.otherPlayer;
  BackButton& back = *w.mm->backButton;
  // Opened without a server reply; the relic panel is then opened inside it, which makes two
  // layers to leave.
  popup.SetActive_popup(true);
  popup.Set_RankingPopup();
  popup.ClickButton_Umul(0);
  ASSERT_TRUE(popup.updatePanel->ActiveSelf());
  // The first press may close only the inner panel. If it closed both, the player would lose the
  // record on leaving a relic's detail.
  back.backButtonAction_UserInfo();
  EXPECT_FALSE(popup.updatePanel->ActiveSelf());
  EXPECT_TRUE(popup.IsShown());
  back.backButtonAction_UserInfo();
  EXPECT_FALSE(popup.IsShown());
}

TEST(Ranking, ChangingTheLanguageRewordsTheOpenScreenAtOnce) {
  testing_ui::CommunityWorld w;
  UI_Ranking& ranking = *w.screens.ranking;
  // One row, the player's own standing, is enough to fill the panel that shows the survival time.
  w.mm->dataContainer().rankInfo_InfinityList = {{"1", "1", "1", "Me", "3", "3725"}};
  ranking.Start_UI_Ranking();
  ranking.CreateRankPool_RankInfinity();
  ranking.ClickButton_Infinity();
  w.screens.settings->ClickButton_ChangeLang(1);
  // The label is fetched once and read again after the second change, so the same object must be
  // reworded while the screen stays open.
  Label& title = *ranking.Owner().Find("Body/Panel/Title")->Get<Label>();
  EXPECT_EQ(title.VisibleText(), "Ranking");
  EXPECT_EQ(ranking.infinity_text_time->VisibleText(), "01h02m05s");
  w.screens.settings->ClickButton_ChangeLang(0);
  EXPECT_EQ(title.VisibleText(), "랭킹");
  EXPECT_EQ(ranking.infinity_text_time->VisibleText(), "01시02분05초");
}

TEST(Ranking, TheLobbysButtonsOpenTheCommunityScreensAndTheBackKeyLeavesThem) {
  // Uses the whole lobby, so the buttons' wiring is tested along with the screens.
  test::LobbyFixture lobby;
  ASSERT_TRUE(lobby.Tap("SubMenu1/Ranking/Button"));
  UI_Ranking& ranking = *lobby.world.FindObjectOfType<UI_Ranking>();
  EXPECT_TRUE(ranking.IsShown());
  // Opening the ranking must also ask the server for a board.
  EXPECT_NE(lobby.transport.Open().body.find("\"actionType\":1"), std::string::npos);
  lobby.Back();
  EXPECT_FALSE(ranking.IsShown());
  // Tapped only after the back key has closed the ranking, so the lobby must be usable again.
  ASSERT_TRUE(lobby.Tap("SubMenu2/Mail/Button"));
  EXPECT_TRUE(lobby.world.FindObjectOfType<UI_MailBox>()->all_MailBox->ActiveSelf());
}

}  // namespace
}  // namespace ember
