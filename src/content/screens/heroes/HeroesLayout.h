#pragma once

#include <string>

#include "content/screens/LobbyBars.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

namespace ember::content::heroes {

/// Where the heroes' screens stand: between the lobby's top bar and its bottom menu, which stay in view.
struct Area {
  static constexpr float kTop = LobbyBars::kTop;
  static constexpr float kBottom = LobbyBars::kBottom;
  static constexpr float kHeight = 1920 - kTop - kBottom;
};

using ui::Place;

/// The screen's panel between the bars, hidden until opened.
Object& ScreenPanel(Object& root, std::string name);
/// Paper-coloured outlined words.
Label& Words(Object& parent, std::string name, float size);
/// Ink words on a sheet, anchored by their top-left corner in the parent.
Label& InkWords(Object& parent, std::string name, float size, glm::vec2 box, glm::vec2 at = {0, 0},
                Label::Align align = Label::Align::Start);

/// Words on a button's face that say why it is closed (a full team, full slots), to be shown in place of its
/// own words; made hidden.
Label& ClosedWords(Button& button, std::string name);

/// A dark square slot holding a picture that keeps its shape: a hero's portrait, a relic.
Image& PictureWell(Object& row, std::string wellName, std::string pictureName, float side, std::string sprite = "");

}  // namespace ember::content::heroes
