/*
 * Shows and hides the icons and level badges of a row of slots. A slot number outside the lists,
 * or a slot with no widget linked, is passed over, so callers need not check first.
 */
#include "ui/ingame/AcquiredStrip.h"

#include "engine/scene/Object.h"

namespace ember {

void AcquiredStrip::HideIcons() {
  for (Ref<Image>& icon : icons)
    if (icon) icon->Owner().SetActive(false);
}

void AcquiredStrip::HideLevels() {
  for (Ref<Label>& level : levels)
    if (level && level->Owner().Parent()) level->Owner().Parent()->SetActive(false);
}

void AcquiredStrip::ShowIcon(int slot, const std::string& sprite) {
  if (slot < 0 || slot >= int(icons.size()) || !icons[size_t(slot)]) return;
  Image& icon = *icons[size_t(slot)];
  icon.sprite = sprite;
  icon.Owner().SetActive(true);
}

void AcquiredStrip::ShowLevel(int slot, int level) {
  // With four labels, slots 0 to 3 pass and -1 or 4 returns; the sign is tested before the slot
  // becomes an unsigned index.
  if (slot < 0 || slot >= int(levels.size()) || !levels[size_t(slot)]) return;
  Label& label = *levels[size_t(slot)];
  if (label.Owner().Parent()) label.Owner().Parent()->SetActive(true);
  label.SetText(std::to_string(level));
}

}  // namespace ember
