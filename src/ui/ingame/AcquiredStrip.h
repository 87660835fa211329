#pragma once
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

/// The row of weapons or items taken in this battle, as the card and pause screens both show it: one icon
/// per slot, and under it a level badge that shows only once the slot is filled.
struct AcquiredStrip {
  std::vector<Ref<Image>> icons;
  /// Each label is shown and hidden through its parent, the badge.
  std::vector<Ref<Label>> levels;

  void HideIcons();
  void HideLevels();
  void ShowIcon(int slot, const std::string& sprite);
  void ShowLevel(int slot, int level);
};

}  // namespace ember
