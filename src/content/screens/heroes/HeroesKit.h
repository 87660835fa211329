#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilders.h"

namespace ember {

class ScreenWords;

namespace content::heroes {

/// The raised band across the top of a hero screen and the title at its left.
struct Header {
  Object& band;
  Label& title;
};
/// The band, 160 high, with the title word in a box `titleWidth` wide; the screen adds its own controls to it.
Header ScreenHeader(Object& panel, ScreenWords& words, int titleWord, float titleWidth);
/// The round close button at the band's right end.
Button& CloseCorner(Object& band, ui::Action onClick);

/// A scrolling grid of cards, five across, that grows with them; cards go under the view's content.
ScrollView& CardGrid(Object& parent, glm::vec2 cell);
/// The words centred over an empty list ("no hero yet"), to be shown while it is empty.
Label& EmptyNotice(Object& list, ScreenWords& words, int word);

/// The card frames of the four hero tiers, from normal to legend.
void TierFrames(std::string (&frames)[4]);

}  // namespace content::heroes
}  // namespace ember
