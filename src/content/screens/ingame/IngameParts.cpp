/*
 * Shared building blocks for the battle screens: an outlined label, the mark of an ad button and
 * the strip of acquired things, which fills the caller's AcquiredStrip as it builds.
 */
#include "content/screens/ingame/IngameParts.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/ingame/AcquiredStrip.h"

namespace ember::ingame_parts {

// Colour, outline and smallest size are set here, so a caller that wants others must change them
// on the returned label afterwards.
Label& Words(Object& parent, std::string name, std::string text, float size, glm::vec2 anchor, glm::vec2 boxSize,
             glm::vec2 offset) {
  Label& label = ui::Caption(parent, std::move(name), std::move(text), size);
  RectTransform::Of(label.Owner()).Anchor(anchor, boxSize, offset);
  label.color = UiTheme::Colors::kPaper;
  label.outline = UiTheme::Type::kOutline;
  label.minFontSize = UiTheme::Type::kSmall;
  return label;
}

void AdMark(Button& button) {
  constexpr float kIcon = 56;
  Object& owner = button.Owner();
  ui::Picture(owner, "Video", "icon_video", {kIcon, kIcon})
      .Rect()
      .Anchor({0, 0.5f}, {kIcon, kIcon}, {UiTheme::Space::kMedium, -6});
  // A button without a child named Text gets the icon alone.
  if (Object* words = owner.Find("Text")) {
    RectTransform& place = RectTransform::Of(*words).Stretch(UiTheme::Space::kSmall);
    // Narrowing by 56 takes 28 from each side of a centred box; moving it 28 right gives the right
    // side back, so the whole 56 is freed for the icon. kTight adds a small gap.
    place.size.x -= kIcon;
    place.position = {kIcon / 2 + UiTheme::Space::kTight, -6};
  }
}

void Strip(Object& parent, std::string name, std::string caption, platform::Color ink, AcquiredStrip& strip) {
  constexpr int kSlots = 6;
  constexpr float kWell = 112;
  Object& column = ui::Column(parent, std::move(name), UiTheme::Space::kTight);
  Label& title = ui::Caption(column, "Caption", std::move(caption), UiTheme::Type::kSmall);
  RectTransform::Of(title.Owner()).SetSize({kSlots * (kWell + UiTheme::Space::kTight), 48});
  title.color = ink;
  title.horizontal = Label::Align::Start;
  strip.icons = ui::IconRow(column, "Slots", kSlots, kWell);
  // Cleared and refilled in the order of the icons, so levels[i] belongs to icons[i].
  strip.levels.clear();
  for (Ref<Image>& icon : strip.icons) {
    // The badge is a child of the well, not of the icon, and starts hidden with its level inside.
    Object& well = *icon->Owner().Parent();
    Object& badge = well.Child("Badge");
    RectTransform::Of(badge).Anchor({1, 1}, {48, 48}, {-4, -4});
    badge.Add<Image>(UiTheme::Art::kBadge).raycastTarget = false;
    Label& level = ui::Caption(badge, "Level", "1", UiTheme::Type::kSmall - 4);
    RectTransform::Of(level.Owner()).Stretch();
    level.color = UiTheme::Colors::kPaper;
    strip.levels.emplace_back(level);
    badge.SetActive(false);
  }
}

}  // namespace ember::ingame_parts
