/*
 * Lays out the mail box and hands its parts to UI_MailBox by reference, leaving what happens on a
 * press to the components. The two tabs, a pool of mail rows made up front, the two empty notices
 * and the detail pop-up take their words from one ScreenTexts. Rows and detail hold a reference
 * back to the screen, so a press can travel from a row through the screen to the detail.
 */
#include "content/screens/community/CommunityLayout.h"
#include "content/screens/community/CommunityScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/UI_MailBox.h"

namespace ember::content::community {

namespace {
// The values are row numbers in mail.json, counted from 0, so kRewards is row 10; a new entry in
// the middle would shift the words after it.
enum Text { kTitle, kMail, kNews, kReceiveAll, kDeleteAll, kNoMail, kNoNews, kReceive, kDelete, kClose, kRewards };
constexpr int kPool = 100;

/// A tab's two looks, chosen and not, one over the other.
void Tab(Object& panel, ScreenTexts& texts, int text, float x, Ref<Object>& on, Ref<Object>& off, ui::Action press) {
  // Both looks lie on the same rectangle and the screen switches between them. The chosen one gets
  // an empty action and takes no press, so pressing the open tab does nothing.
  Button& chosen = TextButton(panel, "On", texts, text, {x, 120}, {480, 112}, {});
  chosen.SetInteractable(false);
  // Being disabled would otherwise change its look; with no disabled sprite and a white tint the
  // chosen tab stays bright.
  chosen.disabledSprite.clear();
  chosen.disabledColor = platform::Color::White();
  Button& other = TextButton(panel, "Off", texts, text, {x, 120}, {480, 112}, std::move(press));
  chosen.Owner().Get<Image>()->sprite = UiTheme::Art::kTabOn;
  other.Owner().Get<Image>()->sprite = UiTheme::Art::kTabOff;
  other.pressedSprite = UiTheme::Art::kTabOn;
  on = chosen.Owner();
  off = other.Owner();
}
}  // namespace

UI_MailBox& BuildMailBox(Object& canvas) {
  Object& root = ui::Screen(canvas, "MailBox");
  UI_MailBox& screen = root.Add<UI_MailBox>();
  ScreenTexts& texts = TextsOf(root, "mail.json");
  Object& body = Body(root);
  Object& panel = Window(body, texts, kTitle, Bind(screen, &UI_MailBox::ClickButton_Close), 200, 1500);
  screen.all_MailBox = body;
  Tab(panel, texts, kMail, 24, screen.mailOnBtn, screen.mailOffBtn, Bind(screen, &UI_MailBox::OnClick_MailContainer));
  Tab(panel, texts, kNews, 528, screen.newsOnBtn, screen.newsOffBtn, Bind(screen, &UI_MailBox::OnClick_NewsContainer));
  // The box starts on the mail tab: its chosen look and the news tab's unchosen look stay visible.
  screen.mailOffBtn->SetActive(false);
  screen.newsOnBtn->SetActive(false);

  ScrollView& list = ui::ScrollList(panel, "List", 12);
  auto& rect = RectTransform::Of(list.Owner());
  // With both anchors and the pivot in one corner, position and size are plain panel coordinates:
  // the list runs from y 256 to 1296, 34 above the buttons at 1330.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = {24, 256};
  rect.size = {kInner, 1040};
  for (int i = 0; i < kPool; ++i) {
    Object& row = list.content->Owner().Child("Mail");
    RectTransform::Of(row).SetSize({kInner, 120});
    MailInfo& line = row.Add<MailInfo>();
    line.btnImg = row.Add<Image>(UiTheme::Art::kRaisedPanel);
    row.Add<Button>().onClick.Add(Bind(line, &MailInfo::Pressed));
    Well(row, "Icon", {20, 16}, {88, 88}, "icon_mail");
    Label& title = Value(row, "Title", {128, 0}, {830, 120}, 40, Label::Align::Start);
    OnDark(title);
    line.titleTxt = title;
    line.mailBox = screen;
    // Rows wait hidden until they have a mail to show, so an empty box has no blank lines.
    row.SetActive(false);
    screen.mailInfoList.emplace_back(line);
  }
  // Both notices stand on the same spot and start hidden; the objects are kept, not the labels, so
  // that they can be switched on and off.
  screen.NoticeText = Words(panel, "NoMail", texts, kNoMail, {60, 500}, {kInner - 72, 200}, 42).Owner();
  screen.NewsNoticeText = Words(panel, "NoNews", texts, kNoNews, {60, 500}, {kInner - 72, 200}, 42).Owner();
  screen.NoticeText->SetActive(false);
  screen.NewsNoticeText->SetActive(false);
  screen.receiveAllBtn = TextButton(panel, "ReceiveAll", texts, kReceiveAll, {24, 1330}, {480, 128},
                                    Bind(screen, &UI_MailBox::OnClick_ReceiveAll))
                             .Owner();
  screen.deleteAllBtn = TextButton(panel, "DeleteAll", texts, kDeleteAll, {528, 1330}, {480, 128},
                                   Bind(screen, &UI_MailBox::OnClick_DeleteAll))
                            .Owner();

  // The detail pop-up over the box.
  Object& detailRoot = Place(body, "Detail", {0, 0}, {1080, 1920});
  // The detail hangs under the body, which the screen holds as all_MailBox, so hiding that hides
  // the detail too.
  PopMailDetail& detail = detailRoot.Add<PopMailDetail>();
  detail.mailBox = screen;
  screen.popMailDetail = detail;
  Object& box = Window(detailRoot, texts, kTitle, Bind(detail, &PopMailDetail::OnClick_CloseBtn), 300, 1300);
  Label& heading = Value(box, "MailTitle", {40, 120}, {952, 80}, 46, Label::Align::Start);
  detail.titleTxt = heading;
  ScrollView& words = ui::ScrollList(box, "Words", 0);
  auto& wordsRect = RectTransform::Of(words.Owner());
  wordsRect.anchorMin = wordsRect.anchorMax = wordsRect.pivot = {0, 0};
  wordsRect.position = {40, 210};
  wordsRect.size = {952, 560};
  Object& paper = words.content->Owner().Child("Content");
  RectTransform::Of(paper).SetSize({952, 80});
  Label& content = paper.Add<Label>();
  content.fontSize = 36;
  content.horizontal = Label::Align::Start;
  content.vertical = Label::Align::Start;
  // The 80 set above is just a starting height: the label fits its height to the text, and the 560
  // high list scrolls what is longer.
  content.fitHeight = true;
  content.color = UiTheme::Colors::kInk;
  detail.contentTxt = content;
  detail.scroll = words;
  Words(box, "RewardsHead", texts, kRewards, {40, 790}, {952, 48}, 32, Label::Align::Start);
  // PopMailDetail::kRewards is the number of wells, unlike the text row kRewards above. They fill
  // rows of five: i = 7 gives row 1, column 2, so x = 420 and y = 936.
  for (int i = 0; i < PopMailDetail::kRewards; ++i) {
    const int row = i / 5, column = i % 5;
    Object& cell =
        Place(box, "Reward" + std::to_string(i), {40 + float(column) * 190, 846 + float(row) * 90}, {180, 84});
    cell.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
    PopMailDetail::RewardItemInfo& entry = detail.rewardItemInfoList[i];
    entry.itemObj = cell;
    entry.itemIcon = Well(cell, "Icon", {6, 6}, {72, 72}, "icon_coin");
    entry.itemAmountTxt = OnDark(Value(cell, "Amount", {80, 0}, {96, 84}, 32));
    cell.SetActive(false);
  }
  // Receive and Delete share one rectangle, so they are alternatives; neither is hidden here, and
  // the detail gets both objects to switch.
  detail.receiveBtn = TextButton(box, "Receive", texts, kReceive, {276, 1050}, {480, 128},
                                 Bind(detail, &PopMailDetail::OnClick_ReceiveBtn), true)
                          .Owner();
  detail.deleteBtn = TextButton(box, "Delete", texts, kDelete, {276, 1050}, {480, 128},
                                Bind(detail, &PopMailDetail::OnClick_DeleteBtn))
                         .Owner();
  detailRoot.SetActive(false);
  return screen;
}

}  // namespace ember::content::community
