/*
 * Holds the layout helpers under the hero screens: the panel between the lobby bars, the two kinds
 * of text, a button's alternative caption and the framed picture. Each creates its object under
 * the given parent and returns a reference to it for further changes.
 */
#include "content/screens/heroes/HeroesLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"

namespace ember::content::heroes {

// The panel is returned active, so a builder fills it first and then switches it off itself.
Object& ScreenPanel(Object& root, std::string name) {
  Object& panel = Place(root, std::move(name), {0, Area::kTop}, {1080, Area::kHeight});
  panel.Add<Image>(UiTheme::Art::kPanel);
  return panel;
}

Label& Words(Object& parent, std::string name, float size) { return ui::PaperText(parent, std::move(name), size); }

Label& InkWords(Object& parent, std::string name, float size, glm::vec2 box, glm::vec2 at, Label::Align align) {
  Label& label = ui::InkText(parent, std::move(name), size);
  RectTransform::Of(label.Owner()).Anchor({0, 0}, box, at);
  label.horizontal = align;
  return label;
}

// The button must have a "Text" child with a Label. Its size, colour and position are copied once,
// so set up the button's own words before this call; later changes don't carry over.
Label& ClosedWords(Button& button, std::string name) {
  const Label& own = *button.Owner().Find("Text")->Get<Label>();
  Label& words = ui::Caption(button.Owner(), std::move(name), "", own.fontSize);
  RectTransform& rect = RectTransform::Of(words.Owner());
  rect.Stretch(UiTheme::Space::kSmall);
  rect.position = RectTransform::Of(own.Owner()).position;  // on the face, as the button's own words
  words.color = own.color;
  words.minFontSize = own.minFontSize;
  words.wrap = false;  // a short reason on one line, smaller if it must
  words.Owner().SetActive(false);
  return words;
}

Image& PictureWell(Object& row, std::string wellName, std::string pictureName, float side, std::string sprite) {
  Object& well = row.Child(std::move(wellName));
  RectTransform::Of(well).SetSize({side, side});
  well.Add<Image>(UiTheme::Art::kSlot);
  // A side of 100 gives a picture of 87, leaving 6.5 of the slot on each side.
  const float inset = side * 0.87f;  // the slot's rim shows around the picture
  Image& picture = ui::Picture(well, std::move(pictureName), std::move(sprite), {inset, inset});
  picture.preserveAspect = true;
  return picture;
}

}  // namespace ember::content::heroes
