#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace ember {

/// Builders for the kit's widgets, in the theme's measures, so that a screen reads as what it holds:
///
///   auto& sheet = Sheet(screen, "Panel", Text("pause.title"));
///   PrimaryButton(sheet, "Continue", Text("pause.continue"), Bind(pause, &PauseScreen::Continue));
///
/// Each returns what the screen goes on to hold or fill. Children of a sheet or a list are stacked by it;
/// elsewhere, place them with their RectTransform.
namespace ui {

using Action = std::function<void()>;

/// A screen: fills its canvas, draws nothing itself, and lets pointers through to what is beneath.
Object& Screen(Object& canvas, std::string name);
/// A full-screen shade that dims and blocks what lies behind a pop-up.
Image& Shade(Object& parent, std::string name = "Shade");
/// A plain picture of the kit, centred in its parent unless placed.
Image& Picture(Object& parent, std::string name, std::string sprite, glm::vec2 size);
/// A child placed by its top-left corner in its parent, at a fixed size.
Object& Place(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size);
/// A label of the theme's type, as wide as its parent.
Label& Caption(Object& parent, std::string name, std::string text, float size = 40);
/// Outlined words in paper, for panels and bars.
Label& PaperText(Object& parent, std::string name, float size, std::string text = "");
/// Words on a sheet's paper: ink, without an outline.
Label& InkText(Object& parent, std::string name, float size, std::string text = "");
/// A pop-up: the framed sheet with its title in the band, springing open, centred; what is added to it
/// stacks below the title. Returns the sheet's object.
Object& Sheet(Object& parent, std::string name, std::string title);
/// A panel that stacks its children top to bottom and grows to them.
Object& Column(Object& parent, std::string name, float spacing = 24);
/// A row of children side by side that grows to them.
Object& Row(Object& parent, std::string name, float height, float spacing = 16);

/// The screen's one main action: the gold button.
Button& PrimaryButton(Object& parent, std::string name, std::string text, Action onClick);
/// Any other action: blue.
Button& SecondaryButton(Object& parent, std::string name, std::string text, Action onClick);
/// A destructive or final action (quit, delete): red.
Button& DangerButton(Object& parent, std::string name, std::string text, Action onClick);
/// A round button with an icon (pause, close, settings), for the corners of a screen.
Button& IconButton(Object& parent, std::string name, std::string icon, Action onClick);
/// The words on a text button of the kit.
Label& ButtonText(Button& button);

/// A row of `count` icon wells; returns the icon images, hidden until given a picture.
std::vector<Ref<Image>> IconRow(Object& parent, std::string name, int count, float wellSize = 112);
/// A bar that shows a value (experience, health, loading): not draggable.
Slider& Bar(Object& parent, std::string name, std::string fillSprite, glm::vec2 size);
/// A draggable slider (volume).
Slider& SliderControl(Object& parent, std::string name, glm::vec2 size = {560, 96});
Toggle& Switch(Object& parent, std::string name);
/// A one-line text field with a hint shown while it is empty.
InputField& TextField(Object& parent, std::string name, std::string hint, int characterLimit = 0,
                      glm::vec2 size = {720, 112});
/// A masked window onto a list that grows with its rows; rows go under the returned view's `content`.
ScrollView& ScrollList(Object& parent, std::string name, float spacing = 16);
/// The same window onto a grid of `columns` cells across, `spacing` apart and `padding` in from the edges.
ScrollView& ScrollGrid(Object& parent, std::string name, glm::vec2 cell, int columns, float spacing, float padding);
/// The steering stick over an area (place it with its RectTransform), ring at rest near the bottom.
Joystick& VirtualJoystick(Object& parent, std::string name);

}  // namespace ui
}  // namespace ember
