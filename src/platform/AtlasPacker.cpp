#include "platform/AtlasPacker.h"

#include <algorithm>

namespace ember::platform {
namespace {

// Shelf heights step by this many pixels: lines of text of one size, or one picture at its few sizes,
// then share shelves, and no shelf is more than a step taller than what it holds.
constexpr int kHeightStep = 8;

}  // namespace

AtlasPacker::AtlasPacker(int width, int height) : width_(width), height_(height) {}

int AtlasPacker::ShelfHeight(int height) { return (height + kHeightStep - 1) / kHeightStep * kHeightStep; }

std::optional<AtlasPacker::Place> AtlasPacker::Insert(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  const int wanted = ShelfHeight(height);
  std::optional<Place> place;
  // The lowest shelf in use that is tall enough but not much taller.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (IsEmpty(shelf) || shelf.height < height || shelf.height > wanted + wanted / 4) continue;
    const bool fits = std::any_of(shelf.free.begin(), shelf.free.end(), [&](Span span) { return span.width >= width; });
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) place = TakeFrom(*best, width);
  if (!place) place = InsertInEmptyShelf(width, height);
  if (!place) {
    const int bottom = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    const int room = std::min(wanted, height_ - bottom);
    if (room >= height) {
      shelves_.push_back({bottom, room, {{0, width_}}});
      place = TakeFrom(shelves_.back(), width);
    }
  }
  if (place) usedArea_ += static_cast<long long>(width) * height;
  return place;
}

std::optional<AtlasPacker::Place> AtlasPacker::InsertInEmptyShelf(int width, int height) {
  const int wanted = ShelfHeight(height);
  auto best = shelves_.end();
  for (auto shelf = shelves_.begin(); shelf != shelves_.end(); ++shelf) {
    if (IsEmpty(*shelf) && shelf->height >= height && (best == shelves_.end() || shelf->height < best->height))
      best = shelf;
  }
  if (best == shelves_.end()) return std::nullopt;
  // Cut the empty shelf down to the height asked; the rest stays an empty shelf below it.
  if (best->height > wanted) {
    Shelf rest{best->y + wanted, best->height - wanted, {{0, width_}}};
    best->height = wanted;
    best = shelves_.insert(best + 1, rest) - 1;
  }
  return TakeFrom(*best, width);
}

std::optional<AtlasPacker::Place> AtlasPacker::TakeFrom(Shelf& shelf, int width) {
  for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
    if (span->width < width) continue;
    Place place{span->x, shelf.y};
    span->x += width;
    span->width -= width;
    if (span->width == 0) shelf.free.erase(span);
    return place;
  }
  return std::nullopt;
}

void AtlasPacker::Remove(Place place, int width, int height) {
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == place.y; });
  if (shelf == shelves_.end() || width <= 0) return;
  auto& free = shelf->free;
  auto next = std::lower_bound(free.begin(), free.end(), place.x, [](Span span, int x) { return span.x < x; });
  next = free.insert(next, {place.x, width});
  if (next + 1 != free.end() && next->x + next->width == (next + 1)->x) {
    next->width += (next + 1)->width;
    free.erase(next + 1);
  }
  if (next != free.begin() && (next - 1)->x + (next - 1)->width == next->x) {
    (next - 1)->width += next->width;
    free.erase(next);
  }
  usedArea_ -= static_cast<long long>(width) * height;
  if (IsEmpty(*shelf)) MergeEmptyShelves();
}

void AtlasPacker::MergeEmptyShelves() {
  for (std::size_t i = 0; i + 1 < shelves_.size();) {
    if (IsEmpty(shelves_[i]) && IsEmpty(shelves_[i + 1])) {
      shelves_[i].height += shelves_[i + 1].height;
      shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  // An empty shelf at the bottom gives its height back to the page.
  if (!shelves_.empty() && IsEmpty(shelves_.back())) shelves_.pop_back();
}

bool AtlasPacker::Empty() const { return usedArea_ == 0; }

float AtlasPacker::Used() const {
  return static_cast<float>(static_cast<double>(usedArea_) / (static_cast<double>(width_) * height_));
}

}  // namespace ember::platform
