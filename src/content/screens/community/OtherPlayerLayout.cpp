/*
 * Lays out two pop-ups about another player, the full RankingPopup and the simpler PopUserInfoT,
 * which share the rows of other_player.json. Both use the same helpers for the question asked
 * before a block or report and for the panel shown once it is done. The builders create objects,
 * fill the component's references and bind the buttons to its methods; showing, hiding and filling
 * the parts is then up to the component. The overlays are siblings or children placed after the
 * main content, and they start hidden.
 */
#include "content/screens/community/CommunityLayout.h"
#include "content/screens/community/CommunityScreens.h"
#include "content/screens/heroes/HeroesKit.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/CharAvatarPrefab.h"
#include "ui/lobby/community/PopUserInfoT.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/ScreenTexts.h"

namespace ember::content::community {

namespace {

// Row numbers in other_player.json. The rows between kByLevel (14) and kStageButton belong to
// PopUserInfoT::Texts, so a row added here before them means moving that enum as well.
enum Text {
  kStageName,
  kTitle,
  kTeam,
  kRelics,
  kBlock,
  kReport,
  kBlockQuestion,
  kReportQuestion,
  kReportHint,
  kOk,
  kCancel,
  kDone,
  kRelic,
  kClose,
  kByLevel,
  // The simpler pop-up's own rows follow (PopUserInfoT::Texts), then its two buttons.
  kStageButton = PopUserInfoT::kReportThisUser + 1,
  kPvpButton
};

// Text rows start at 0, so -1 cannot be mistaken for one.
constexpr int kWrittenByTheScreen = -1;

/// A small framed question over the pop-up: its words (or, for kWrittenByTheScreen, a label the screen fills,
/// returned in `words`) and its two buttons.
Object& Question(Object& parent, const char* name, ScreenTexts& texts, int question, Label*& userName, ui::Action yes,
                 ui::Action no, float height = 560, Label** words = nullptr) {
  Object& root = Place(parent, name, {0, 0}, {1080, 1920});
  ui::Shade(root);
  Object& box = Place(root, "Box", {100, 600}, {880, height});
  box.Add<Image>(UiTheme::Art::kPopupFrame);
  // The caller gets this label back through the reference and must store it, as the player's name
  // is not known while building.
  userName = &OnDark(Value(box, "UserName", {40, 8}, {800, 80}, 44));
  userName->outline = UiTheme::Type::kOutline;
  // The marker must not reach Words as a row number, so it is sorted out here and gets a label
  // without fixed text.
  Label& line = question == kWrittenByTheScreen ? Value(box, "Question", {40, 110}, {800, 160}, 38)
                                                : Words(box, "Question", texts, question, {40, 110}, {800, 160}, 38);
  if (words) *words = &line;
  // The buttons hang from the bottom edge: at height 560 they start at y 390, at 720 at y 550. The
  // taller box leaves room for the reason field, which ends at y 412 and would run into them at
  // 560.
  TextButton(box, "Yes", texts, kOk, {60, height - 170}, {360, 128}, std::move(yes), true);
  TextButton(box, "No", texts, kCancel, {460, height - 170}, {360, 128}, std::move(no));
  root.SetActive(false);
  // This is the full-screen root, the object to show or hide; whoever adds something to the frame
  // has to look up its child "Box".
  return root;
}

/// The completion panel of a block or report, over the pop-up.
Object& Done(Object& root, ScreenTexts& texts, ui::Action ok) {
  // One panel serves both endings, since its words name neither block nor report; the caller keeps
  // the returned root to show it.
  Object& done = Place(root, "Done", {0, 0}, {1080, 1920});
  ui::Shade(done);
  Object& doneBox = Place(done, "Box", {140, 720}, {800, 420});
  doneBox.Add<Image>(UiTheme::Art::kPopupFrame);
  Words(doneBox, "Words", texts, kDone, {40, 60}, {720, 140}, 42);
  TextButton(doneBox, "Ok", texts, kOk, {200, 250}, {400, 128}, std::move(ok), true);
  done.SetActive(false);
  return done;
}

// Needs a button with a child named "Text" that carries a Label, as TextButton makes it; the
// result of Find is used without a check.
Label& CaptionOf(Button& button) { return *button.Owner().Find("Text")->Get<Label>(); }

}  // namespace

RankingPopup& BuildOtherPlayer(Object& popupLayer) {
  Object& root = Place(popupLayer, "OtherPlayer", {0, 0}, {1080, 1920});
  RankingPopup& popup = root.Add<RankingPopup>();
  ScreenTexts& texts = TextsOf(root, "other_player.json", &popup);
  popup.texts = texts;
  // Stage names come from the home page's own text file, so both places show the same words.
  popup.stageNames = LobbyTexts("lobby_home.json");
  // The main window is a child of its own beside the relic detail, the questions and the
  // completion panel, so it can be switched without touching them.
  Object& main = Place(root, "Main", {0, 0}, {1080, 1920});
  Object& panel = Window(main, texts, kTitle, Bind(popup, &RankingPopup::ActionSetActive_popup), 120, 1680);
  popup.mainPanel = main;

  Well(panel, "PortraitFrame", {40, 120}, {200, 200});
  // The portrait sits 12 inside its frame on every side: 52 - 40 = 12, and 200 - 176 = 24 for both
  // sides together.
  popup.userIcon = Well(panel, "Portrait", {52, 132}, {176, 176}, "icon_team");
  popup.userNameTxt = Value(panel, "Name", {264, 130}, {720, 80}, 52, Label::Align::Start);
  popup.userLevelTxt = Value(panel, "Level", {264, 214}, {300, 60}, 40, Label::Align::Start);
  Words(panel, "TeamHead", texts, kTeam, {264, 268}, {300, 48}, 30, Label::Align::Start);
  // Frame and portrait are separate images so the popup can change the two independently. For i =
  // 1 the frame starts at x 716 and the portrait 10 further in, at 726.
  for (int i = 0; i < RankingPopup::kTeam; ++i) {
    popup.userCharBackg[i] =
        Well(panel, "TeamFrame" + std::to_string(i), {580 + i * 136.0f, 210}, {120, 120}, "slot_dark");
    popup.userCharIcon[i] = Well(panel, "Team" + std::to_string(i), {590 + i * 136.0f, 220}, {100, 100}, "icon_team");
  }
  Well(panel, "RecordBack", {40, 350}, {952, 760}, UiTheme::Art::kPaper);
  // The whole record is one label aligned to the top left, and the smaller minimum font size gives
  // long text some room to shrink.
  Label& record = Value(panel, "Record", {72, 366}, {888, 728}, 34, Label::Align::Start);
  record.vertical = Label::Align::Start;
  record.color = UiTheme::Colors::kInk;
  record.minFontSize = 22;
  popup.userRecord = record;

  Words(panel, "RelicHead", texts, kRelics, {40, 1120}, {952, 56}, 36, Label::Align::Start);
  for (int i = 0; i < RankingPopup::kRelics; ++i) {
    Object& cell = Place(panel, "Relic" + std::to_string(i), {40 + i * 106.0f, 1184}, {96, 96});
    // A reference into the popup's own table, so the assignments below fill the popup's slot and
    // not a copy.
    OtherRelicSlot& slot = popup.userUmulDict[i];
    slot.umulBtn = cell.Add<Image>(UiTheme::Art::kSlot);
    Button& press = cell.Add<Button>();
    // The index is captured by value because the loop variable is gone by the time of the press;
    // the same number picks the slot in userUmulDict.
    press.onClick.Add([target = Ref<RankingPopup>(popup), i] { target->ClickButton_Umul(i); });
    slot.button = press;
    slot.umulIconBtn = Well(cell, "Icon", {8, 8}, {80, 80}, "icon_relic");
  }
  // A lambda takes the place of Bind because the method needs a flag: true here, and false from
  // the No button of the matching question.
  popup.blockButton = TextButton(panel, "Block", texts, kBlock, {40, 1460}, {460, 128}, [p = Ref<RankingPopup>(popup)] {
                        p->ClickButton_Block(true);
                      }).Owner();
  popup.reportButton =
      TextButton(panel, "Report", texts, kReport, {532, 1460}, {460, 128}, [p = Ref<RankingPopup>(popup)] {
        p->ClickButton_Report(true);
      }).Owner();

  // The relic's detail: its picture, name and level, and its effect at each of the ten levels.
  Object& detail = Place(root, "RelicDetail", {0, 0}, {1080, 1920});
  ui::Shade(detail);
  Object& box = Place(detail, "Box", {60, 360}, {960, 1200});
  box.Add<Image>(UiTheme::Art::kPopupFrame);
  Words(box, "Title", texts, kRelic, {24, 4}, {912, 96}, UiTheme::Type::kTitle);
  Button& shut = ui::IconButton(box, "Close", "icon_close", Bind(popup, &RankingPopup::ActiveFalse_UpdatePanel));
  // Anchored to the right edge of the box, so the close button follows if the box width changes.
  RectTransform::Of(shut.Owner()).Anchor({1, 0}, {UiTheme::Space::kIconButton, UiTheme::Space::kIconButton}, {-8, -8});
  popup.updateImage = Well(box, "Picture", {48, 120}, {160, 160}, "icon_relic");
  popup.updateName = Value(box, "Name", {240, 124}, {680, 72}, 46, Label::Align::Start);
  popup.updateLevel = Value(box, "Level", {240, 200}, {300, 56}, 38, Label::Align::Start);
  Label& now = Value(box, "Effect", {48, 296}, {864, 64}, 36, Label::Align::Start);
  now.color = UiTheme::Colors::kGold;
  popup.umuleffectTxt = now;
  Words(box, "ByLevel", texts, kByLevel, {48, 372}, {864, 48}, 30, Label::Align::Start);
  // One label for each level, 72 apart: the last one, i = 9, starts at y 1078 and ends at 1142,
  // still inside the 1200 high box.
  for (int i = 0; i < RankingPopup::kLevels; ++i) {
    popup.updateString[i] =
        Value(box, "Level" + std::to_string(i), {48, 430 + i * 72.0f}, {864, 64}, 32, Label::Align::Start);
  }
  detail.SetActive(false);
  popup.updatePanel = detail;

  // Question fills these pointers, so they may be read only after its call.
  Label* blockName = nullptr;
  Label* reportName = nullptr;
  popup.message_block =
      Question(root, "Block", texts, kBlockQuestion, blockName, Bind(popup, &RankingPopup::CurrentUser_Block),
               [p = Ref<RankingPopup>(popup)] { p->ClickButton_Block(false); });
  popup.message_block_userName = *blockName;
  // The height of 720 makes room for the reason field added below.
  Object& report = Question(
      root, "Report", texts, kReportQuestion, reportName, Bind(popup, &RankingPopup::CurrentUser_Report),
      [p = Ref<RankingPopup>(popup)] { p->ClickButton_Report(false); }, 720);
  popup.message_report = report;
  popup.message_report_userName = *reportName;
  // Question returns the shaded root, so the field goes into its "Box" to be placed in the frame's
  // coordinates.
  popup.message_report_context = Field(*report.Find("Box"), "Why", texts, kReportHint, {40, 300}, {800, 112});

  popup.userBlockDone = Done(root, texts, Bind(popup, &RankingPopup::OnClick_BlockDone));
  return popup;
}

PopUserInfoT& BuildSimpleOtherPlayer(Object& popupLayer) {
  Object& root = Place(popupLayer, "OtherPlayerSimple", {0, 0}, {1080, 1920});
  PopUserInfoT& popup = root.Add<PopUserInfoT>();
  ScreenTexts& texts = TextsOf(root, "other_player.json");
  popup.texts = texts;
  Object& panel = Window(root, texts, kTitle, Bind(popup, &PopUserInfoT::OnClick_Close), 300, 1240);

  Well(panel, "PortraitFrame", {40, 120}, {200, 200});
  popup.profileImg = Well(panel, "Portrait", {52, 132}, {176, 176}, "icon_team");
  popup.nicknameTxt = Value(panel, "Name", {264, 130}, {720, 80}, 52, Label::Align::Start);
  popup.levelTxt = Value(panel, "Level", {264, 214}, {300, 60}, 40, Label::Align::Start);
  Well(panel, "RecordBack", {40, 350}, {952, 290}, UiTheme::Art::kPaper);
  // Pointers to the popup's references let one loop make the lines and store them. The order is
  // the order on screen, top to bottom; the last line ends at y 624, inside the paper that ends at
  // 640.
  Ref<Label>* lines[] = {&popup.battleRankTxt, &popup.recordTxt, &popup.infiniteRankTxt, &popup.infiniteCountTxt};
  for (int i = 0; i < 4; ++i) {
    Label& line = Value(panel, "Line" + std::to_string(i), {72, 366 + i * 66.0f}, {888, 60}, 36, Label::Align::Start);
    line.color = UiTheme::Colors::kInk;
    *lines[i] = line;
  }

  // TierFrames writes four sprite names, taken here in the order normal, magic, epic, legend; a
  // swap would give heroes the wrong frame.
  std::string frames[4];
  heroes::TierFrames(frames);
  popup.charNormalSprite = frames[0];
  popup.charMagicSprite = frames[1];
  popup.charEpicSprite = frames[2];
  popup.charLegendSprite = frames[3];
  Words(panel, "TeamHead", texts, kTeam, {40, 660}, {952, 48}, 32, Label::Align::Start);
  // Uses the full pop-up's team size, so both show the same number of heroes. The cells start
  // hidden, so places without a hero can stay empty.
  for (int i = 0; i < RankingPopup::kTeam; ++i) {
    Object& cell = Place(panel, "Avatar" + std::to_string(i), {40 + i * 180.0f, 716}, {160, 200});
    CharAvatarPrefab& avatar = cell.Add<CharAvatarPrefab>();
    avatar.frameImg = Well(cell, "Frame", {0, 0}, {160, 160}, frames[0].c_str());
    avatar.charImg = Well(cell, "Portrait", {16, 16}, {128, 128}, "icon_team");
    avatar.levelTxt = Value(cell, "Level", {0, 160}, {160, 40}, 30);
    cell.SetActive(false);
    popup.charAvatarPrefabList.push_back(avatar);
  }

  // The buttons are kept in variables because the popup needs their image and caption as well as
  // their press.
  Button& stage =
      TextButton(panel, "Stage", texts, kStageButton, {40, 940}, {460, 110}, Bind(popup, &PopUserInfoT::OnClick_Stage));
  Button& battle = TextButton(panel, "Battle", texts, kPvpButton, {532, 940}, {460, 110},
                              Bind(popup, &PopUserInfoT::OnClick_Battle));
  popup.stageImg = stage.Owner().Get<Image>();
  popup.battleImg = battle.Owner().Get<Image>();
  popup.stageTxt = CaptionOf(stage);
  popup.battleTxt = CaptionOf(battle);
  // Just the caption is kept for these two, which lets the popup rewrite the words on the button.
  popup.blockTxt = CaptionOf(
      TextButton(panel, "Block", texts, kBlock, {40, 1080}, {460, 128}, Bind(popup, &PopUserInfoT::OnClick_Block)));
  popup.reportTxt = CaptionOf(
      TextButton(panel, "Report", texts, kReport, {532, 1080}, {460, 128}, Bind(popup, &PopUserInfoT::OnClick_Report)));

  Label* userName = nullptr;
  Label* question = nullptr;
  // One question serves both block and report here, so its words are left to the popup, and it
  // takes the taller size because the reason field has to fit. Both answers go to shared OK and
  // Cancel methods.
  Object& action =
      Question(root, "Action", texts, kWrittenByTheScreen, userName, Bind(popup, &PopUserInfoT::OnClick_ActionOK),
               Bind(popup, &PopUserInfoT::OnClick_ActionCancel), 720, &question);
  popup.popActionObj = action;
  popup.userIDTxt = *userName;
  popup.actionMsgTxt = *question;
  popup.reportInputField = Field(*action.Find("Box"), "Why", texts, kReportHint, {40, 300}, {800, 112});
  popup.popBlockDone = Done(root, texts, Bind(popup, &PopUserInfoT::OnClick_BlockDone));
  // The whole pop-up starts hidden at its root, overlays included.
  root.SetActive(false);
  return popup;
}

}  // namespace ember::content::community
