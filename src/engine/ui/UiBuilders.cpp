/*
 * Assembles ready-made interface pieces from objects, rectangles, images and controls, taking
 * sizes, art and colours from UiTheme. Simple builders such as Made, Picture and Caption place one
 * child each, and the larger ones combine them and then hand the control references to its parts.
 * Most return a reference to what they built, leaving the caller to adjust it or fill it. Names
 * given to children matter where another function looks them up, as ButtonText does.
 */
#include "engine/ui/UiBuilders.h"

#include "engine/ui/Grid.h"
#include "engine/ui/HorizontalList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupSpring.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/VerticalList.h"

namespace ember::ui {
namespace {

using Space = UiTheme::Space;
using Art = UiTheme::Art;

// Gives the child a fixed size and anchors it to the middle of its parent; callers that need
// another placement override the rectangle afterwards.
Object& Made(Object& parent, std::string name, glm::vec2 size) {
  Object& object = parent.Child(std::move(name));
  RectTransform::Of(object).Anchor({0.5f, 0.5f}, size);
  return object;
}

// Shared body of the three text buttons, which pass only their art and text colour. The label
// child must keep the name "Text", by which ButtonText finds it.
Button& TextButton(Object& parent, std::string name, std::string text, Action onClick, const char* sprite,
                   const char* pressed, platform::Color textColor) {
  Object& object = Made(parent, std::move(name), {Space::kButtonWidth, Space::kButtonHeight});
  object.Add<Image>(sprite);
  auto& button = object.Add<Button>();
  button.pressedSprite = pressed;
  button.disabledSprite = Art::kDisabledButton;
  // An empty action is left out, so the signal never holds a callback with nothing to call.
  if (onClick) button.onClick.Add(std::move(onClick));
  Label& label = Caption(object, "Text", std::move(text), UiTheme::Type::kButton);
  // Replaces the full-width strip that Caption set up with the whole button less a margin. The
  // vertical nudge comes after it, so that it applies to the final layout.
  RectTransform::Of(label.Owner()).Stretch(Space::kSmall);
  // The face sits above the art's lower lip: centre the words on the face.
  RectTransform::Of(label.Owner()).position.y = -6;
  label.color = textColor;
  label.minFontSize = UiTheme::Type::kSmall;
  return button;
}

/// A masked view filling its parent, with an empty content that grows downwards from its top.
ScrollView& ScrollWindow(Object& parent, std::string name) {
  Object& view = parent.Child(std::move(name));
  RectTransform::Of(view).Stretch();
  view.Add<Image>().color = platform::Color::Clear();  // the gaps between rows scroll too
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  Object& content = view.Child("Content");
  auto& area = RectTransform::Of(content);
  // The anchors span the parent's top edge and the pivot sits on that edge, so added height
  // extends downwards while the top stays put. The height starts at zero and is left to the list
  // or grid that the caller adds.
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 0};
  area.pivot = {0.5f, 0};
  area.size = {0, 0};
  scroll.content = area;
  return scroll;
}

}  // namespace

Object& Screen(Object& canvas, std::string name) {
  Object& object = canvas.Child(std::move(name));
  RectTransform::Of(object).Stretch();
  return object;
}

Image& Shade(Object& parent, std::string name) {
  Object& object = parent.Child(std::move(name));
  RectTransform::Of(object).Stretch();
  auto& shade = object.Add<Image>();
  shade.color = UiTheme::Colors::kShade;
  return shade;
}

Image& Picture(Object& parent, std::string name, std::string sprite, glm::vec2 size) {
  auto& image = Made(parent, std::move(name), size).Add<Image>(std::move(sprite));
  // Decoration takes no pointers, so a press on a button's icon or a slider's knob reaches the
  // control beneath it.
  image.raycastTarget = false;
  return image;
}

Object& Place(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size) {
  Object& object = parent.Child(std::move(name));
  auto& rect = RectTransform::Of(object);
  // With both anchors and the pivot at the parent's top left, `position` is simply the offset of
  // the child's own top-left corner.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = topLeft;
  rect.size = size;
  return object;
}

Label& Caption(Object& parent, std::string name, std::string text, float size) {
  Object& object = parent.Child(std::move(name));
  // The line box is half as tall again as the font: size 40 gets a strip 60 high across the
  // parent's width. Callers wanting another box set the rectangle again.
  RectTransform::Of(object).StretchWidth(0.5f, size * 1.5f);
  auto& label = object.Add<Label>();
  label.SetText(std::move(text));
  label.fontSize = size;
  return label;
}

Label& PaperText(Object& parent, std::string name, float size, std::string text) {
  Label& label = Caption(parent, std::move(name), std::move(text), size);
  label.color = UiTheme::Colors::kPaper;
  label.outline = UiTheme::Type::kOutline;
  return label;
}

Label& InkText(Object& parent, std::string name, float size, std::string text) {
  Label& label = Caption(parent, std::move(name), std::move(text), size);
  label.color = UiTheme::Colors::kInk;
  return label;
}

// A popup frame whose children are stacked by a vertical list, starting with the title. What the
// caller adds to the returned object follows below it.
Object& Sheet(Object& parent, std::string name, std::string title) {
  // The height of 400 is only a starting value, since `fitContent` below lets the list size the
  // sheet to its children.
  Object& sheet = Made(parent, std::move(name), {Space::kSheetWidth, 400});
  sheet.Add<Image>(Art::kPopupFrame);  // catches pointers, so the sheet's gaps press nothing behind it
  sheet.Add<PopupSpring>();
  auto& list = sheet.Add<VerticalList>();
  list.padding = {Space::kLarge, 0, Space::kLarge, Space::kLarge};  // the title fills the frame's band
  list.spacing = Space::kMedium;
  list.stretchAcross = false;
  list.fitContent = true;
  Label& heading = Caption(sheet, "Title", std::move(title), UiTheme::Type::kTitle);
  // The list does not stretch its children across, so the title needs a width of its own: the
  // sheet's less the padding on both sides.
  RectTransform::Of(heading.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, Space::kSheetTitle});
  heading.color = UiTheme::Colors::kPaper;
  heading.outline = UiTheme::Type::kOutline;
  heading.minFontSize = UiTheme::Type::kBody;
  return sheet;
}

Object& Column(Object& parent, std::string name, float spacing) {
  Object& column = parent.Child(std::move(name));
  // Takes the parent's width but starts with no height; the list supplies that from the children.
  RectTransform::Of(column).StretchWidth(0, 0);
  auto& list = column.Add<VerticalList>();
  list.spacing = spacing;
  list.stretchAcross = false;
  list.fitContent = true;
  return column;
}

Object& Row(Object& parent, std::string name, float height, float spacing) {
  // Starts with no width, the reverse of Column: the height is fixed by the caller and the list
  // widens the row to fit its children.
  Object& row = Made(parent, std::move(name), {0, height});
  auto& list = row.Add<HorizontalList>();
  list.spacing = spacing;
  list.stretchAcross = false;
  list.fitContent = true;
  return row;
}

Button& PrimaryButton(Object& parent, std::string name, std::string text, Action onClick) {
  return TextButton(parent, std::move(name), std::move(text), std::move(onClick), Art::kPrimaryButton,
                    Art::kPrimaryPressed, UiTheme::Colors::kInk);
}

Button& SecondaryButton(Object& parent, std::string name, std::string text, Action onClick) {
  return TextButton(parent, std::move(name), std::move(text), std::move(onClick), Art::kSecondaryButton,
                    Art::kSecondaryPressed, UiTheme::Colors::kPaper);
}

Button& DangerButton(Object& parent, std::string name, std::string text, Action onClick) {
  return TextButton(parent, std::move(name), std::move(text), std::move(onClick), Art::kDangerButton,
                    Art::kDangerPressed, UiTheme::Colors::kPaper);
}

// Sets no pressed or disabled picture, so the button relies on the sinking icon and the grey tint
// that Selectable falls back on. It has no "Text" child and must not be passed to ButtonText.
Button& IconButton(Object& parent, std::string name, std::string icon, Action onClick) {
  Object& object = Made(parent, std::move(name), {Space::kIconButton, Space::kIconButton});
  object.Add<Image>(Art::kIconButton);
  auto& button = object.Add<Button>();
  if (onClick) button.onClick.Add(std::move(onClick));
  Picture(object, "Icon", std::move(icon), {72, 72});
  return button;
}

// Both lookups are dereferenced unchecked, so the button has to come from one of the text button
// builders, with its "Text" child still in place.
Label& ButtonText(Button& button) { return *button.Owner().Find("Text")->Get<Label>(); }

// Builds `count` wells and returns the icons inside them in slot order; a count of zero gives an
// empty row and an empty vector.
std::vector<Ref<Image>> IconRow(Object& parent, std::string name, int count, float wellSize) {
  Object& row = Row(parent, std::move(name), wellSize, Space::kTight);
  std::vector<Ref<Image>> icons;
  for (int i = 0; i < count; ++i) {
    Object& well = Made(row, "Slot" + std::to_string(i), {wellSize, wellSize});
    well.Add<Image>(Art::kSlot).raycastTarget = false;
    // Leaves the same margin on each side of the well, hence twice the spacing off both
    // dimensions.
    Image& icon = Picture(well, "Icon", "", {wellSize - 2 * Space::kSmall, wellSize - 2 * Space::kSmall});
    icon.preserveAspect = true;
    // The well stays visible as an empty slot. A caller fills it by giving the icon a sprite and
    // activating its object.
    icon.Owner().SetActive(false);
    icons.emplace_back(icon);
  }
  return icons;
}

// A Slider used for display only: code sets the value and the rectangle of the fill follows it.
Slider& Bar(Object& parent, std::string name, std::string fillSprite, glm::vec2 size) {
  Object& object = Made(parent, std::move(name), size);
  object.Add<Image>(Art::kBarBack).raycastTarget = false;
  auto& bar = object.Add<Slider>();
  // Makes the slider's press and drag handlers ignore the pointer, while SetValue keeps working.
  bar.SetInteractable(false);
  Object& fill = object.Child("Fill");
  RectTransform::Of(fill).Stretch(6);  // inside the frame; its right edge follows the value
  fill.Add<Image>(std::move(fillSprite)).raycastTarget = false;
  bar.fillRect = RectTransform::Of(fill);
  // The value is already 0, but SetValue refreshes the display regardless, which pulls the fill's
  // right anchor to the left end. `fillRect` has to be set before this, or the bar would look full
  // until the next change.
  bar.SetValue(0, false);
  return bar;
}

Slider& SliderControl(Object& parent, std::string name, glm::vec2 size) {
  Object& object = Made(parent, std::move(name), size);
  object.Add<Image>().color = platform::Color::Clear();  // the whole height takes the finger
  auto& slider = object.Add<Slider>();
  // The fixed size given to Picture is replaced at once, so the track follows the control's width
  // and keeps a height of 32.
  Picture(object, "Track", Art::kSliderTrack, {size.x, 32}).Owner().Get<RectTransform>()->StretchWidth(0.5f, 32);
  Object& fill = object.Child("Fill");
  RectTransform::Of(fill).StretchWidth(0.5f, 32);
  // Track, fill and knob all let pointers through to the clear image on the parent, where the
  // Slider sits and measures its own rectangle.
  fill.Add<Image>(Art::kSliderFill).raycastTarget = false;
  slider.fillRect = RectTransform::Of(fill);
  Image& knob = Picture(object, "Knob", Art::kSliderKnob, {72, 72});
  slider.handleRect = knob.Rect();
  // Comes after both references are set, so that the fill and the knob start together at the low
  // end.
  slider.SetValue(0, false);
  return slider;
}

Toggle& Switch(Object& parent, std::string name) {
  Object& object = Made(parent, std::move(name), {160, Space::kTouch});
  // Starts with the off picture because a new Toggle is off; the same two theme sprites are then
  // given to the toggle for later flips.
  object.Add<Image>(Art::kToggleOff);
  auto& toggle = object.Add<Toggle>();
  toggle.onSprite = Art::kToggleOn;
  toggle.offSprite = Art::kToggleOff;
  // Keeps the contents still during a press, since childShift would otherwise move whatever is
  // placed inside.
  toggle.sinkDepth = 0;
  return toggle;
}

// Builds the well, a masked area inside it, and in that area the typed text, the hint and the
// caret, then links the last three to the field.
InputField& TextField(Object& parent, std::string name, std::string hint, int characterLimit, glm::vec2 size) {
  Object& object = Made(parent, std::move(name), size);
  object.Add<Image>(Art::kSlot);  // a dark well reads as a place to write, on paper and on panels alike
  auto& field = object.Add<InputField>();
  field.characterLimit = characterLimit;
  field.sinkDepth = 0;
  Object& area = object.Child("Area");
  RectTransform::Of(area).Stretch(Space::kMedium);
  // The text does not wrap, so a long entry can run past the area; the mask cuts it off at the
  // margin.
  area.Add<Mask>();
  Label& text = Caption(area, "Text", "", UiTheme::Type::kBody);
  RectTransform::Of(text.Owner()).Stretch();
  text.horizontal = Label::Align::Start;
  text.wrap = false;
  text.color = UiTheme::Colors::kPaper;
  // Typed text is shown as written: entering "<b>" displays those three characters instead of
  // turning the rest bold.
  text.markup = false;
  Label& placeholder = Caption(area, "Hint", std::move(hint), UiTheme::Type::kBody);
  RectTransform::Of(placeholder.Owner()).Stretch();
  placeholder.horizontal = Label::Align::Start;
  placeholder.color = UiTheme::Colors::kPaper.WithAlpha(0.45f);
  // A child of the text, not of the area, so that the caret is placed relative to the text's
  // rectangle and moves along with it.
  Object& caret = text.Owner().Child("Caret");
  RectTransform::Of(caret).Anchor({0, 0.5f}, {4, UiTheme::Type::kBody * 1.2f});
  caret.Add<Image>().color = UiTheme::Colors::kPaper;
  caret.Get<Image>()->raycastTarget = false;
  // Hidden at first; the field gets a reference to the caret below.
  caret.SetActive(false);
  field.textLabel = text;
  field.placeholder = placeholder;
  field.caret = RectTransform::Of(caret);
  return field;
}

ScrollView& ScrollList(Object& parent, std::string name, float spacing) {
  ScrollView& scroll = ScrollWindow(parent, std::move(name));
  // The list goes on the content object, not on the view: its fitted height is the length that can
  // be scrolled, while the view keeps the parent's size.
  auto& list = scroll.content->Owner().Add<VerticalList>();
  list.spacing = spacing;
  // Uses the row spacing as padding too, so the gap before the first row and after the last equals
  // the one between rows.
  list.padding = Padding::All(spacing);
  list.fitContent = true;
  list.stretchAcross = false;
  return scroll;
}

// Like ScrollList, but with cells of a fixed size, and with the outer padding chosen separately
// from the gaps between cells.
ScrollView& ScrollGrid(Object& parent, std::string name, glm::vec2 cell, int columns, float spacing, float padding) {
  ScrollView& scroll = ScrollWindow(parent, std::move(name));
  auto& grid = scroll.content->Owner().Add<Grid>();
  grid.cellSize = cell;
  grid.cellSpacing = {spacing, spacing};
  grid.columns = columns;
  grid.padding = Padding::All(padding);
  // Lets the content grow with the cells; left at its initial height of zero, it would give the
  // ScrollView nothing to scroll.
  grid.fitContent = true;
  return scroll;
}

// The returned object is the touch area, and its rectangle is not set here, so the caller decides
// how much of the screen it covers.
Joystick& VirtualJoystick(Object& parent, std::string name) {
  Object& object = parent.Child(std::move(name));
  // The clear image receives the touches for the whole area, as the visible base and handle both
  // let pointers through.
  object.Add<Image>().color = platform::Color::Clear();
  auto& stick = object.Add<Joystick>();
  Object& base = object.Child("Base");
  // Rests the base centred across the area and three quarters of the way down it.
  RectTransform::Of(base).Anchor({0.5f, 0.75f}, {240, 240});
  base.Add<Image>(Art::kJoystickBase).raycastTarget = false;
  // Belongs to the base, so the handle's position is relative to it and the two move together.
  Object& handle = base.Child("Handle");
  RectTransform::Of(handle).Anchor({0.5f, 0.5f}, {112, 112});
  handle.Add<Image>(Art::kJoystickHandle).raycastTarget = false;
  stick.base = RectTransform::Of(base);
  stick.handle = RectTransform::Of(handle);
  stick.radius = 100;
  return stick;
}

}  // namespace ember::ui
