/*
 * Covers text from markup to typing: parsing tags into runs, wrapping and fitting labels, editing
 * an input field and stepping through UTF-8. The field tests send platform events through the
 * fixture, so focus, keys, composition and paste take the same path through the event handler.
 * Committed text, the text shown while composing and the label's own text are checked separately,
 * because they differ during a composition.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Services.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Utf8.h"
#include "platform/Clipboard.h"

namespace ember {
namespace {
using test::UiFixture;

constexpr platform::Color kRed{1, 0, 0, 1};
// The value of #ffc93c: 0xc9 is 201 and 0x3c is 60. It is kept as quotients because the parsed
// runs are compared for equality.
constexpr platform::Color kGold{1, 201.0f / 255, 60.0f / 255, 1};

TEST(UiText, MarkupColoursAndBoldensAndLeavesTheRestAsWritten) {
  struct Case {
    const char* text;
    // The expected runs hold the text, a colour or nothing for the label's own, and whether it is
    // bold. Tags that are unknown, malformed or closed without being opened stay in the text as
    // written, and a rejected opening tag leaves its closing tag in the text too.
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", std::nullopt, false}}},
      {"a <color=#ff0000>red</color> word", {{"a ", {}, false}, {"red", kRed, false}, {" word", {}, false}}},
      {"<b>Lv <color=#ffc93c>7</color></b>!", {{"Lv ", {}, true}, {"7", kGold, true}, {"!", {}, false}}},
      {"<color=#ff0000ff>x</color>", {{"x", kRed, false}}},
      {"1 < 2 and <i>", {{"1 < 2 and <i>", {}, false}}},
      {"<color=#zz0000>bad</color>", {{"<color=#zz0000>bad</color>", {}, false}}},
      {"</b>stray", {{"</b>stray", {}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextMarkup::Parse(c.text), c.runs);
  }
}

TEST(UiText, TypedTextIsNeverMarkup) {
  UiFixture ui;
  auto& label = UiFixture::Box(ui.canvas, "Name", {0, 0, 600, 80}, false).Add<Label>();
  label.SetText("<color=#ff0000>Boss</color>");
  EXPECT_EQ(label.VisibleText(), "Boss");
  label.SetTypedText("<color=#ff0000>Boss</color>");
  EXPECT_EQ(label.VisibleText(), "<color=#ff0000>Boss</color>");
  ASSERT_EQ(label.Lines().size(), 1u);
  // One run without a colour shows that the tag was not applied as well as displayed.
  EXPECT_FALSE(label.Lines()[0].runs[0].color.has_value());
}

TEST(UiText, LabelsWrapAtTheirWidthAndGrowOrShrinkToFit) {
  UiFixture ui;
  auto& label = UiFixture::Box(ui.canvas, "Info", {0, 0, 400, 50}, false).Add<Label>();
  label.fontSize = 40;
  label.SetText("One more blade, <color=#ff0000>+20%</color> damage to every enemy");
  const auto& lines = label.Lines();
  ASSERT_GE(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_LE(line.width, 400);
  std::string joined;
  for (const auto& line : lines)
    for (const auto& run : line.runs) joined += run.text;
  // Spaces at the line breaks are dropped, so the first one left in the joined text must be the
  // one after "One", at index 3.
  EXPECT_EQ(joined.find(' '), 3u);  // words stay whole; no spaces lead a line
  label.fitHeight = true;
  // The height changes in the layout pass. More than 80 means at least the two lines of size 40
  // are covered.
  RectTransform::Of(label.Owner()).LayoutNow();
  EXPECT_FLOAT_EQ(label.Rect().Size().y, label.PreferredHeight());
  EXPECT_GT(label.Rect().Size().y, 80);

  auto& title = UiFixture::Box(ui.canvas, "Title", {0, 0, 300, 60}, false).Add<Label>();
  title.fontSize = 80;
  // Gives the label room to shrink: the text is too wide for 300 x 60 at size 80, and the size
  // used must land between the two limits.
  title.minFontSize = 20;
  title.SetText("박쥐 떼 Level up!");
  EXPECT_LT(title.UsedFontSize(), 80);
  EXPECT_GE(title.UsedFontSize(), 20);
}

struct FieldFixture : UiFixture {
  Object& object = Box(canvas, "Nickname", {100, 100, 800, 120});
  InputField& field = object.Add<InputField>();
  Label& text = Box(object, "Text", {0, 0, 800, 120}, false).Add<Label>();
  std::vector<std::string> ended;
  std::unique_ptr<platform::Clipboard> clipboard = platform::Clipboard::InMemory();

  FieldFixture() {
    field.textLabel = text;
    field.onEndEdit.Add([this](const std::string& value) { ended.push_back(value); });
    Services::Get().clipboard = clipboard.get();
    // The tap falls inside the field's rectangle and starts the edit, so each test begins while
    // typing. The label and the listener are attached before it.
    Tap({200, 150});
  }
  // The destructor's body runs before the members are destroyed, so the global pointer is cleared
  // while the clipboard still exists.
  ~FieldFixture() { Services::Get().clipboard = nullptr; }
  void Type(std::string text) { events.Handle(platform::TextEvent{std::move(text)}); }
  // Text still being composed. A later composition replaces it and a TextEvent commits in its
  // place; until then it appears in Shown() but not in Text().
  void Compose(std::string text) { events.Handle(platform::CompositionEvent{std::move(text), 0}); }
};

TEST(UiText, InputFieldsEditWholeKoreanCharacters) {
  FieldFixture ui;
  ASSERT_TRUE(ui.field.IsEditing());
  ui.Compose("ㅎ");
  ui.Compose("하");
  EXPECT_EQ(ui.text.text, "하");
  ui.Key(platform::Key::Backspace);  // the input method's own: the field leaves it alone
  ui.Type("한");
  ui.Compose("ㄱ");
  EXPECT_EQ(ui.field.Text(), "한");
  EXPECT_EQ(ui.field.Shown(), "한ㄱ");
  ui.Type("글");
  ui.Type("ab");
  ui.Key(platform::Key::Backspace);
  ui.Key(platform::Key::Backspace);
  // The three presses take b, a and then the whole of 글, leaving 한.
  ui.Key(platform::Key::Backspace);
  EXPECT_EQ(ui.field.Text(), "한");
  // The caret counts bytes, not characters: 한 takes three in UTF-8.
  EXPECT_EQ(ui.field.Caret(), 3u);
  ui.Key(platform::Key::Home);
  ui.Key(platform::Key::Delete);
  EXPECT_EQ(ui.field.Text(), "");
  ui.Key(platform::Key::Backspace);  // nothing left: nothing breaks
  EXPECT_EQ(ui.field.Text(), "");
}

TEST(UiText, InputFieldsKeepTheirLimitTakePasteAndEndTheEdit) {
  FieldFixture ui;
  ui.field.characterLimit = 4;
  ui.clipboard->SetText("용사\n<b>x");
  ui.Key(platform::Key::Paste);
  // The line break becomes a space, and the paste is cut after four characters: 용, 사, the space
  // and <. The limit counts characters, as the first two alone take six bytes.
  EXPECT_EQ(ui.field.Text(), "용사 <");
  ui.Type("more");
  EXPECT_EQ(ui.field.Text(), "용사 <");
  EXPECT_EQ(ui.text.text, "용사 <");
  // The field switches markup off on its label, so a pasted tag is shown as text.
  EXPECT_FALSE(ui.text.markup);
  ui.Key(platform::Key::W);  // letters steer nothing while typing
  EXPECT_EQ(ui.events.KeyStick(), glm::vec2(0, 0));
  ui.Key(platform::Key::W, false);
  ui.Key(platform::Key::Enter);
  EXPECT_EQ(ui.ended, (std::vector<std::string>{"용사 <"}));
  EXPECT_EQ(ui.events.Selected(), nullptr);
  // A new edit that ends by tapping elsewhere.
  ui.Tap({200, 150});
  ui.Type("!");
  ui.Tap({900, 1500});
  EXPECT_EQ(ui.ended.back(), "용사 <");  // the limit held
  // The second edit changed nothing, yet its end is reported too.
  EXPECT_EQ(ui.ended.size(), 2u);
  // A key held before the field took the typing, and let go while typing, stops steering.
  ui.Key(platform::Key::D);
  EXPECT_EQ(ui.events.KeyStick(), glm::vec2(1, 0));
  ui.Tap({200, 150});
  // The release must be recorded even though the field has the keyboard; otherwise the stick would
  // stay at (1, 0) after the edit.
  ui.Key(platform::Key::D, false);
  EXPECT_EQ(ui.events.KeyStick(), glm::vec2(0, 0));
}

TEST(UiText, TheWindowTakesTextOnlyWhileAFieldIsBeingEdited) {
  FieldFixture ui;
  ASSERT_TRUE(ui.events.TextArea());
  EXPECT_EQ(*ui.events.TextArea(), (platform::Rect{100, 100, 800, 120}));
  ui.Key(platform::Key::Enter);
  EXPECT_FALSE(ui.events.TextArea());  // the letter keys steer again
  ui.Tap({200, 150});
  ASSERT_TRUE(ui.events.TextArea());
  // No Enter and no tap ends this edit, so hiding the object must be enough to give up the text
  // area.
  ui.object.SetActive(false);  // a pop-up closed under the field
  EXPECT_FALSE(ui.events.TextArea());
}

TEST(UiText, Utf8StepsOverWholeCharactersAndDropsBrokenBytes) {
  // The characters take 1, 3 and 4 bytes, so they start at offsets 0, 1 and 4 and the text ends at
  // 8. Next and Previous return such byte offsets, while Prefix takes a number of characters.
  const std::string text = "a한😀";
  EXPECT_EQ(utf8::Count(text), 3u);
  EXPECT_EQ(utf8::Previous(text, text.size()), 4u);
  EXPECT_EQ(utf8::Previous(text, 4), 1u);
  EXPECT_EQ(utf8::Next(text, 1), 4u);
  EXPECT_EQ(utf8::Prefix(text, 2), "a한");
  // The bytes ed 95 begin a three-byte character that never ends, and ff cannot occur in UTF-8.
  // Dropping them must not swallow the x between.
  EXPECT_EQ(utf8::Sanitized("ok\xed\x95"
                            "x\xff"),
            "okx");
}

}  // namespace
}  // namespace ember
