/*
 * Supplies the parts from which the community screens are laid out, placed by top left corner and
 * size. Fixed words come from a ScreenTexts table and are bound to it by their row number, so
 * TextsOf has to run before any part that takes `texts`. Window puts these parts together into a
 * frame, and the screens fill the panel it returns.
 */
#include "content/screens/community/CommunityLayout.h"

#include "data/ContentFiles.h"
#include "data/DataFileError.h"
#include "engine/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/lobby/community/ScreenTexts.h"

namespace ember::content::community {

Label& Value(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size, float fontSize, Label::Align align) {
  Label& label = Place(parent, std::move(name), topLeft, size).Add<Label>();
  label.fontSize = fontSize;
  // Never above the asked size: 40 may shrink to 24, while 20 stays at 20.
  label.minFontSize = std::min(fontSize, 24.0f);
  label.horizontal = align;
  label.color = UiTheme::Colors::kInk;
  return label;
}

// Returns the label it was given, so it can wrap the call that makes one; it must come after
// Value, which sets the ink colour.
Label& OnDark(Label& label) {
  label.color = UiTheme::Colors::kPaper;
  return label;
}

Label& Words(Object& parent, std::string name, ScreenTexts& texts, int text, glm::vec2 topLeft, glm::vec2 size,
             float fontSize, Label::Align align) {
  Label& label = Value(parent, std::move(name), topLeft, size, fontSize, align);
  // SetText gives the words for now; Bind is what lets the table reword the label later.
  label.SetText(texts.Text(text));
  texts.Bind(text, label);
  return label;
}

Image& Well(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size, const char* sprite) {
  Image& image = Place(parent, std::move(name), topLeft, size).Add<Image>(sprite ? sprite : UiTheme::Art::kSlot);
  // Decoration only, so it must not take taps meant for what lies beneath.
  image.raycastTarget = false;
  return image;
}

Button& TextButton(Object& parent, std::string name, ScreenTexts& texts, int text, glm::vec2 topLeft, glm::vec2 size,
                   ui::Action onClick, bool primary) {
  Button& button = primary ? ui::PrimaryButton(parent, std::move(name), texts.Text(text), std::move(onClick))
                           : ui::SecondaryButton(parent, std::move(name), texts.Text(text), std::move(onClick));
  // The kit's builder places the button in its own way, so anchors, pivot, position and size are
  // all set anew here.
  auto& rect = RectTransform::Of(button.Owner());
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = topLeft;
  rect.size = size;
  // The caption is found by the child name "Text"; a button without such a label keeps the words
  // it was built with and is not bound.
  if (Object* caption = button.Owner().Find("Text")) {
    if (Label* label = caption->Get<Label>()) texts.Bind(text, *label);
  }
  return button;
}

InputField& Field(Object& parent, std::string name, ScreenTexts& texts, int hint, glm::vec2 topLeft, glm::vec2 size,
                  int characterLimit) {
  // The size goes to the builder, so only the corner is set below.
  InputField& field = ui::TextField(parent, std::move(name), texts.Text(hint), characterLimit, size);
  auto& rect = RectTransform::Of(field.Owner());
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = topLeft;
  if (field.placeholder) texts.Bind(hint, *field.placeholder);
  return field;
}

Object& Body(Object& root) {
  Object& body = root.Child("Body");
  RectTransform::Of(body).Stretch();
  return body;
}

Object& Window(Object& root, ScreenTexts& texts, int title, ui::Action close, float top, float height) {
  // The shade comes first, so that the panel made after it lies on top.
  ui::Shade(root);
  // (1080 - 1032) / 2 leaves 24 on each side. The same 24 inside the panel on both sides gives
  // kInner, 1032 - 48 = 984.
  Object& panel = Place(root, "Panel", {(1080 - kWindowWidth) / 2, top}, {kWindowWidth, height});
  panel.Add<Image>(UiTheme::Art::kPopupFrame);
  Label& heading = Words(panel, "Title", texts, title, {24, 4}, {kWindowWidth - 48, UiTheme::Space::kSheetTitle},
                         UiTheme::Type::kTitle);
  heading.outline = UiTheme::Type::kOutline;
  heading.color = UiTheme::Colors::kPaper;
  Button& shut = ui::IconButton(panel, "Close", "icon_close", std::move(close));
  // Anchored to the top right corner, so the button follows when the panel's width changes.
  RectTransform::Of(shut.Owner()).Anchor({1, 0}, {UiTheme::Space::kIconButton, UiTheme::Space::kIconButton}, {-8, -8});
  return panel;
}

ScreenTexts& TextsOf(Object& owner, const char* file, Component* screen) {
  ScreenTexts& texts = owner.Add<ScreenTexts>();
  const platform::Files* files = Services::Get().files;
  try {
    // With no file service registered the assets are looked up directly, so a screen can be built
    // without one.
    texts.languageData = ContentFiles(files ? files->Assets() : platform::Files::FindAssets()).Texts(file);
  } catch (const DataFileError& error) {
    // A table that can't be read is logged and goes no further, so the screen is still built.
    platform::Log::Error("{}", error.what());
  }
  if (screen) texts.screen = Ref<Component>(*screen);
  return texts;
}

}  // namespace ember::content::community
