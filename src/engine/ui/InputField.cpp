/*
 * Holds the committed text, the composition and the caret, and sends them to the label through
 * Show after each edit. Typed, pasted and assigned text all pass through Insert, which cleans it
 * and cuts it to the limit. Enter and Back drop the selection, which ends the edit through
 * OnDeselect. The caret is a byte offset into text_ and must stay on a character boundary, since
 * text and composition go in there.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/Utf8.h"
#include "platform/Clipboard.h"
#include "platform/Typeface.h"

namespace ember {
namespace {

// One line only: breaks and tabs become spaces, other control characters go.
std::string SingleLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    // The cast below matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there and be dropped as control characters.
    if (c == '\n' || c == '\r' || c == '\t') {
      line += ' ';
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      line += c;
    }
  }
  return line;
}

}  // namespace

void InputField::OnCreate() {
  Selectable::OnCreate();
  Show();
}

// The flag alone is not enough: the field must also still be the selected object.
bool InputField::IsEditing() const {
  const UiEvents* events = UiEvents::Current();
  return editing_ && events && events->Selected() == &Owner();
}

std::string InputField::Shown() const {
  std::string shown = text_;
  shown.insert(caret_, composition_);
  return shown;
}

void InputField::SetText(std::string_view text) {
  // Emptied before Insert, so the limit is counted against no text and the caret is valid for the
  // insertion.
  text_.clear();
  caret_ = 0;
  composition_.clear();
  Insert(text);
}

void InputField::Insert(std::string_view text) {
  std::string clean = SingleLine(utf8::Sanitized(text));
  if (characterLimit > 0) {
    // The inner minimum stops the unsigned subtraction from wrapping. With a limit of 10, 8
    // characters leave room for 2, and 12 leave 0.
    const size_t room = size_t(characterLimit) - std::min(size_t(characterLimit), utf8::Count(text_));
    clean = std::string(utf8::Prefix(clean, room));
  }
  if (clean.empty()) {
    // Nothing to add, but the caller may have just cleared the text or composition, so the label
    // still needs refreshing.
    Show();
    return;
  }
  text_.insert(caret_, clean);
  caret_ += clean.size();
  Changed();
}

void InputField::Changed() {
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::OnClick(const UiPointer&) {
  if (!IsInteractable()) return;
  editing_ = true;
  Show();
}

void InputField::OnText(std::string_view text) {
  if (!IsInteractable()) return;
  editing_ = true;
  // Committed text takes the place of the composition, which would otherwise show beside it.
  composition_.clear();
  Insert(text);
}

void InputField::OnComposition(std::string_view text) {
  if (!IsInteractable()) return;
  editing_ = true;
  composition_ = SingleLine(utf8::Sanitized(text));
  Show();
}

bool InputField::OnKey(const platform::KeyEvent& key) {
  using platform::Key;
  if (!key.down) return false;
  switch (key.key) {
    case Key::Backspace:
      // While a syllable is being composed the input method edits it, not the text.
      if (composition_.empty() && caret_ > 0) {
        const size_t from = utf8::Previous(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        Changed();
      }
      return true;
    case Key::Delete:
      if (composition_.empty() && caret_ < text_.size()) {
        // Erases from the caret to the next character's start, so the caret itself does not move.
        text_.erase(caret_, utf8::Next(text_, caret_) - caret_);
        Changed();
      }
      return true;
    case Key::Left: caret_ = utf8::Previous(text_, caret_), Show(); return true;
    case Key::Right: caret_ = utf8::Next(text_, caret_), Show(); return true;
    case Key::Home: caret_ = 0, Show(); return true;
    case Key::End: caret_ = text_.size(), Show(); return true;
    case Key::Paste:
      if (platform::Clipboard* clipboard = Services::Get().clipboard) {
        composition_.clear();
        Insert(clipboard->Text());
      }
      return true;
    case Key::Enter:
    case Key::Back:
      if (UiEvents* events = UiEvents::Current(); events && events->Selected() == &Owner()) {
        events->SetSelected(nullptr);  // ends the edit through OnDeselect
      } else {
        EndEdit();
      }
      return true;
    default: return true;  // letters typed here do not also steer
  }
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit() {
  // Lets onEndEdit run only once per edit, however often the end is requested.
  if (!editing_) return;
  editing_ = false;
  composition_.clear();
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::Show() {
  const std::string shown = Shown();
  if (Label* label = textLabel.Get()) label->SetTypedText(shown);
  // The hint hides as soon as a composition shows, even while the committed text is still empty.
  if (Label* hint = placeholder.Get()) hint->Owner().SetActive(shown.empty());
}

void InputField::OnLateFrame() {
  RectTransform* mark = caret.Get();
  if (!mark) return;
  const bool editing = IsEditing();
  // Visible for the first half of each second: 12.3 gives 0.3 and shows it, 12.7 gives 0.7 and
  // hides it.
  const bool blinkOn = std::fmod(GetWorld().GetTime().unscaledNow, 1.0) < 0.5;
  mark->Owner().SetActive(editing && blinkOn);
  if (!editing) return;
  Label* label = textLabel.Get();
  if (!label) return;
  // The caret stands after the text before it and the composition, on the label's left-aligned line.
  const std::string before = text_.substr(0, caret_) + composition_;
  // Anchored to the left edge at mid-height, so the measured text width serves directly as the x
  // position.
  mark->anchorMin = mark->anchorMax = {0, 0.5f};
  mark->position = {UiFont::Get().Width(before, label->UsedFontSize()), 0};
}

}  // namespace ember
