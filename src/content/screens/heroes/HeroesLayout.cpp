#include "content/screens/heroes/HeroesLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"

namespace ember::content::heroes {

Object& ScreenPanel(Object& root, std::string name) {
  Object& panel = Place(root, std::move(name), {0, Area::kTop}, {1080, Area::kHeight});
  panel.Add<Image>(UiTheme::Art::kPanel);
  return panel;
}

Label& Words(Object& parent, std::string name, float size) {
  Label& label = ui::Caption(parent, std::move(name), "", size);
  label.color = UiTheme::Colors::kPaper;
  label.outline = UiTheme::Type::kOutline;
  return label;
}

}  // namespace ember::content::heroes
