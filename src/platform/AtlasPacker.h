#pragma once

#include <optional>
#include <vector>

namespace ember::platform {

/// Finds room for rectangles on one atlas page and takes it back when they leave, so that pictures
/// of many sizes come and go on a page without ever moving the ones that stay. The page is cut into
/// shelves, each as tall as the pictures it holds (heights step by a few pixels, so that pictures of
/// nearly one height share a shelf); a shelf keeps its free stretches, and shelves that empty merge with
/// their empty neighbours, so a page that has been emptied holds anything that fitted at the start.
class AtlasPacker {
public:
  struct Place {
    int x = 0, y = 0;
    friend bool operator==(Place, Place) = default;
  };

  AtlasPacker(int width, int height);

  /// Room for a rectangle of this size, or none when the page has no free stretch for it.
  std::optional<Place> Insert(int width, int height);
  /// Frees a rectangle that Insert placed, with the same size.
  void Remove(Place place, int width, int height);

  /// Whether nothing is placed on the page.
  bool Empty() const;
  /// The share of the page's area that placed rectangles take, from 0 to 1.
  float Used() const;

private:
  struct Span {
    int x, width;
  };
  struct Shelf {
    int y, height;
    std::vector<Span> free;  // by x, never touching one another
  };

  static int ShelfHeight(int height);
  bool IsEmpty(const Shelf& shelf) const { return shelf.free.size() == 1 && shelf.free[0].width == width_; }
  std::optional<Place> TakeFrom(Shelf& shelf, int width);
  std::optional<Place> InsertInEmptyShelf(int width, int height);
  void MergeEmptyShelves();

  int width_, height_;
  std::vector<Shelf> shelves_;  // from the top down, with no gaps between them
  long long usedArea_ = 0;
};

}  // namespace ember::platform
