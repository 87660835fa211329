/*
 * Builds the parts that several hero screens have in common: the header band, its close button,
 * the card grid, the notice for an empty list and the tier frame names. The callers keep the
 * returned references and add their own controls.
 */
#include "content/screens/heroes/HeroesKit.h"

#include "content/screens/heroes/HeroesLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/heroes/ScreenWords.h"

namespace ember::content::heroes {

using Space = UiTheme::Space;

Header ScreenHeader(Object& panel, ScreenWords& words, int titleWord, float titleWidth) {
  Object& band = Place(panel, "Header", {0, 0}, {1080, 160});
  band.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  Label& title = Words(band, "Title", UiTheme::Type::kTitle);
  RectTransform::Of(title.Owner()).Anchor({0, 0.5f}, {titleWidth, 80}, {Space::kLarge, 0});
  title.horizontal = Label::Align::Start;
  words.Bind(titleWord, title);
  return {band, title};
}

Button& CloseCorner(Object& band, ui::Action onClick) {
  Button& close = ui::IconButton(band, "Close", "icon_close", std::move(onClick));
  // Anchored to the right edge, so the negative x moves the button inwards by the large margin.
  RectTransform::Of(close.Owner()).Anchor({1, 0.5f}, {Space::kIconButton, Space::kIconButton}, {-Space::kLarge, 0});
  return close;
}

ScrollView& CardGrid(Object& parent, glm::vec2 cell) {
  return ui::ScrollGrid(parent, "Scroll", cell, 5, Space::kSmall, Space::kLarge);
}

// The notice is returned active; the caller has to hide it while the list has entries.
Label& EmptyNotice(Object& list, ScreenWords& words, int word) {
  Label& notice = Words(list, "Notice", UiTheme::Type::kBody);
  RectTransform::Of(notice.Owner()).Anchor({0.5f, 0.5f}, {900, 80});
  words.Bind(word, notice);
  return notice;
}

// The parameter's type fixes the array at four, and the loop writes one name per kind, so both
// must change together. Index 0 becomes recruit_frame_normal and index 3 recruit_frame_legend.
void TierFrames(std::string (&frames)[4]) {
  int tier = 0;
  for (const char* kind : {"normal", "magic", "epic", "legend"}) frames[tier++] = std::string("recruit_frame_") + kind;
}

}  // namespace ember::content::heroes
