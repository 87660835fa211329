#pragma once
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace ember {

/// A line of text the player types into: a nickname, a chat message, a code. Tapping it selects it;
/// typed text goes in at the caret in whole UTF-8 characters, and the text an input method is still
/// composing (a Korean syllable in the making) shows at the caret until it is committed. Backspace and
/// Delete remove whole characters, paste takes the clipboard, and `characterLimit` counts characters,
/// not bytes. Enter, the back key or selecting something else ends the edit and runs `onEndEdit`. The
/// text is shown without markup, as typed.
class InputField : public Selectable, public UiTextHandler {
public:
  Ref<Label> textLabel;
  Ref<Label> placeholder;
  Ref<RectTransform> caret;  ///< a thin image, a child of the label, shown at the caret while editing
  int characterLimit = 0;    ///< 0 for none
  UiSignal<const std::string&> onValueChanged;
  UiSignal<const std::string&> onEndEdit;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }
  const std::string& Text() const { return text_; }
  /// Replaces the text (cut to the limit, broken bytes dropped) and puts the caret at its end.
  void SetText(std::string_view text);
  size_t Caret() const { return caret_; }
  const std::string& Composition() const { return composition_; }
  bool IsEditing() const;
  /// What the label shows: the text with the composition at the caret.
  std::string Shown() const;

  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  bool OnKey(const platform::KeyEvent& key) override;
  void OnDeselect() override;
  void OnClick(const UiPointer& pointer) override;
  void OnCreate() override;
  void OnLateFrame() override;

private:
  void Insert(std::string_view text);
  void Changed();
  void EndEdit();
  void Show();

  std::string text_;
  std::string composition_;
  size_t caret_ = 0;
  bool editing_ = false;
};

}  // namespace ember
