#pragma once

#include <string>
#include <vector>

#include "data/SpriteName.h"

namespace ember {

/// The designers' picture lists: hero pictures, relic pictures, and the icons and names of reward items.
class ImageContainer {
public:
  struct ItemImage {
    int key = 0;
    std::string itemName;
    SpriteName itemSprite;
  };

  std::vector<SpriteName> charSpriteList;
  std::vector<SpriteName> relicSpriteList;
  std::vector<ItemImage> itemImageList;

  /// The picture at 1-based position n; none (empty) when n is 0 or less or past the end.
  SpriteName GetCharSprite(int charNum) const { return At(charSpriteList, charNum); }
  SpriteName GetRelicImage(int i) const { return At(relicSpriteList, i); }
  const ItemImage* FindItemImage(int key) const;

private:
  static SpriteName At(const std::vector<SpriteName>& list, int n) {
    return n >= 1 && n <= static_cast<int>(list.size()) ? list[n - 1] : SpriteName{};
  }
};

}  // namespace ember
