/*
 * Finds an item's picture by key; the first match wins, and an unknown key gives null. The pointer
 * leads into the list, so it ends when LoadImages replaces the container.
 */
#include "data/ImageContainer.h"

namespace ember {

const ImageContainer::ItemImage* ImageContainer::FindItemImage(int key) const {
  for (const ItemImage& image : itemImageList) {
    if (image.key == key) return &image;
  }
  return nullptr;
}

}  // namespace ember
