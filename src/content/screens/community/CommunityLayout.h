#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"

namespace ember {

class ScreenTexts;

namespace content::community {

using ui::Place;
/// A label of the screen's table, reworded when the language changes.
Label& Words(Object& parent, std::string name, ScreenTexts& texts, int text, glm::vec2 topLeft, glm::vec2 size,
             float fontSize = 40, Label::Align align = Label::Align::Center);
/// A label that the screen fills, in ink for the window's paper; `OnDark` turns it light.
Label& Value(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size, float fontSize = 40,
             Label::Align align = Label::Align::Center);
Label& OnDark(Label& label);
/// A plain panel of the kit's dark slot art.
Image& Well(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size, const char* sprite = nullptr);
/// A text button of the kit, placed, its caption from the screen's table.
Button& TextButton(Object& parent, std::string name, ScreenTexts& texts, int text, glm::vec2 topLeft, glm::vec2 size,
                   ui::Action onClick, bool primary = false);
/// A one-line text field, placed, its hint from the screen's table.
InputField& Field(Object& parent, std::string name, ScreenTexts& texts, int hint, glm::vec2 topLeft, glm::vec2 size,
                  int characterLimit = 200);
/// What a screen shows and hides, under the object that carries the screen's component. That object stays
/// on, so the component is made (and registers with the screen registry) while the screen is still hidden.
Object& Body(Object& root);
/// A community window: a shade over the lobby and a framed panel below the top bar, with its title and a close
/// button. Returns the panel; the window's root is its parent.
Object& Window(Object& root, ScreenTexts& texts, int title, ui::Action close, float top = 140, float height = 1640);
/// The screen's words from its table under assets/text.
ScreenTexts& TextsOf(Object& owner, const char* file, Component* screen = nullptr);

inline constexpr float kWindowWidth = 1032;
inline constexpr float kInner = 984;  ///< the panel's width inside its margins

}  // namespace content::community
}  // namespace ember
