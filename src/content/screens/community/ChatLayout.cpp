/*
 * Builds the chat window, its pool of lines and the preview strip, and hands their references to
 * UI_ChattingPanel. Each line carries two complete layouts, one for the player's own words and one
 * for those of others, so that any line can show either. The component sits on the outer root,
 * which stays on, while the window below it starts hidden.
 */
#include "content/screens/community/CommunityLayout.h"
#include "content/screens/community/CommunityScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/VerticalList.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/UI_ChattingPanel.h"

namespace ember::content::community {

namespace {
// These values are row numbers in chat.json, so their order must follow that table.
enum Text { kTitle, kHint, kSend, kEmpty };
constexpr float kBubbleWidth = 700;

/// One layout of a chat line: portrait, name and time above a bubble of words, on the left or the right.
Object& Side(Object& row, const char* name, bool own, Ref<Label>& nick, Ref<Label>& words, Ref<Label>& time,
             Ref<Image>& icon, Ref<Object>& bubble) {
  Object& side = Place(row, name, {0, 0}, {kInner - 48, 200});
  RectTransform::Of(side).Stretch();
  // The row is 984 - 48 = 936 wide. The player's own portrait starts at 832 and the bubble at 832
  // - 16 - 700 = 116; for others the portrait is at 0 and the bubble at 120.
  const float iconX = own ? kInner - 48 - 104 : 0;
  const float bubbleX = own ? iconX - 16 - kBubbleWidth : 120;
  icon = Well(side, "Icon", {iconX, 8}, {104, 104}, "icon_team");
  // Name and time share the bubble's 700: the name takes 560, the time 130, and 10 stay free
  // between them. On the player's own side they swap places, the time from 116 to 246 and the name
  // from 256 to 816.
  Label& who = OnDark(Value(side, "Name", {own ? bubbleX + 140 : bubbleX, 0}, {kBubbleWidth - 140, 52}, 30,
                            own ? Label::Align::End : Label::Align::Start));
  nick = who;
  Label& when = Value(side, "Time", {own ? bubbleX : bubbleX + kBubbleWidth - 130, 0}, {130, 52}, 26,
                      own ? Label::Align::Start : Label::Align::End);
  when.color = {0.8f, 0.8f, 0.85f, 1};
  time = when;
  Object& box = Place(side, "Bubble", {bubbleX, 56}, {kBubbleWidth, 100});
  // The bubble lets taps through to the button on the whole row.
  box.Add<Image>(own ? UiTheme::Art::kPaper : UiTheme::Art::kRaisedPanel).raycastTarget = false;
  bubble = box;
  // One line of 52 with 24 above and below makes the bubble's 100, and the words get 700 - 56 =
  // 644 of its width.
  Label& text = Value(box, "Words", {28, 24}, {kBubbleWidth - 56, 52}, 36, Label::Align::Start);
  text.vertical = Label::Align::Start;
  text.minFontSize = 36;  // wraps, never shrinks: the bubble grows instead
  if (!own) OnDark(text);
  words = text;
  return side;
}
}  // namespace

UI_ChattingPanel& BuildChat(Object& canvas, Object& previewParent) {
  Object& root = ui::Screen(canvas, "Chat");
  UI_ChattingPanel& chat = root.Add<UI_ChattingPanel>();
  ScreenTexts& texts = TextsOf(root, "chat.json");
  Object& panelRoot = Place(root, "Window", {0, 0}, {1080, 1920});
  Object& panel = Window(panelRoot, texts, kTitle, Bind(chat, &UI_ChattingPanel::OnClick_DisableChatPanel), 140, 1640);
  chat.all_ChattingPanel = panelRoot;
  Well(panel, "LinesBack", {24, 112}, {kInner, 1340});
  ScrollView& list = ui::ScrollList(panel, "Lines", 8);
  auto& rect = RectTransform::Of(list.Owner());
  // Anchors and pivot in the corner make `position` the list's top left, as Place does for other
  // parts. Corner and size repeat those of the well behind it and must change with them.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = {24, 112};
  rect.size = {kInner, 1340};
  // All hundred lines are made here, switched off, and listed in the order in which they lie in
  // the scroll list.
  for (int i = 0; i < 100; ++i) {
    Object& row = list.content->Owner().Child("Line");
    RectTransform::Of(row).SetSize({kInner - 48, 200});
    ChatPrefab& line = row.Add<ChatPrefab>();
    line.chat = chat;
    // A clear image draws nothing, but gives the row's button a surface to be tapped.
    row.Add<Image>().color = platform::Color::Clear();
    row.Add<Button>().onClick.Add(Bind(line, &ChatPrefab::OnClick_User));
    // Side fills the line's references through its reference parameters, so the two calls must
    // name the matching set, `_My` or `_Others`.
    line.my_ChatObj = Side(row, "My", true, line.text_Nickname_My, line.text_Chat_My, line.text_Time_My, line.myIconImg,
                           line.myChatBubble);
    line.others_ChatObj = Side(row, "Others", false, line.text_Nickname_Others, line.text_Chat_Others,
                               line.text_Time_Others, line.otherIconImg, line.otherChatBubble);
    row.SetActive(false);
    chat.chatPrefabList.emplace_back(line);
  }
  Label& empty = OnDark(Words(panel, "Empty", texts, kEmpty, {60, 500}, {kInner - 72, 200}, 42));
  empty.Owner().SetActive(false);
  chat.emptyText = empty.Owner();
  // The closing 100 limits the characters of a message. The field ends at 24 + 700 = 724, and the
  // send button starts at 740.
  chat.input_Chat = Field(panel, "Input", texts, kHint, {24, 1480}, {700, 112}, 100);
  TextButton(panel, "Send", texts, kSend, {740, 1474}, {268, 124}, Bind(chat, &UI_ChattingPanel::OnClick_ChatSend),
             true);
  panelRoot.SetActive(false);

  // The preview line stays on the lobby whether the chat is open or not.
  Object& preview = Place(previewParent, "ChatPreview", {24, 1632}, {1032, 76});
  preview.Add<Image>(UiTheme::Art::kPanel).color = {1, 1, 1, 0.85f};
  Well(preview, "Icon", {12, 10}, {56, 56}, "icon_chat");
  Label& line = OnDark(Value(preview, "Text", {84, 0}, {928, 76}, 32, Label::Align::Start));
  // The strip has room for a single line, so a long message must not wrap.
  line.wrap = false;
  chat.chatPreviewTxt = line;
  return chat;
}

}  // namespace ember::content::community
