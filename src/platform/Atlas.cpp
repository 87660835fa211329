/*
 * Packs many small pictures into a few large textures, so that drawing them needs fewer texture
 * changes. Add places a picture on a page, or in a texture of its own when it is too large or no
 * room can be made, and returns an id. Use turns the id into a texture and rectangle and marks the
 * picture as drawn in the current frame. That mark decides what may be evicted when the pages are
 * full, so an id can stop working between frames and its picture then has to be added again.
 */
#include "platform/internal/Atlas.h"

#include <algorithm>

#include "platform/Log.h"

namespace ember::platform {
namespace {

// Each picture's edge pixels repeat this far around it: enough for linear filtering, which reads at
// most one pixel beyond the edge, even where a picture is drawn smaller than it was rasterised.
constexpr int kBorder = 2;
// Larger pictures get a texture of their own: a page holds at least four of them.
constexpr int kLargestShare = 2;

// Uses the same blending and filtering as the pages, so a picture looks alike wherever it lands.
SDL_Texture* OwnTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) {
    Log::Error("cannot make a texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, int pageSize, int maxPages)
    : renderer_(renderer), pageSize_(pageSize), maxPages_(maxPages), access_(SDL_TEXTUREACCESS_STATIC) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // A page must not exceed what the renderer can hold, so the requested size is only an upper
    // limit.
    if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
    if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
    // The software renderer run-length encodes static textures and would encode a whole page again
    // after every picture copied in; streaming ones it leaves alone.
    if (info.flags & SDL_RENDERER_SOFTWARE) access_ = SDL_TEXTUREACCESS_STREAMING;
  }
}

// The renderer must still exist at this point, because its textures are destroyed here.
Atlas::~Atlas() {
  for (auto& [id, entry] : entries_)
    if (entry.own) SDL_DestroyTexture(entry.own);
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

std::uint32_t Atlas::Add(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return 0;
  const int width = surface->w + 2 * kBorder, height = surface->h + 2 * kBorder;
  // With 1024 pixel pages the limit is 512 including the border, so a picture of up to 508 by 508
  // shares a page.
  const int largest = pageSize_ / kLargestShare;
  std::optional<Room> room;
  if (width <= largest && height <= largest) {
    // The cheapest way comes first: a gap on an existing page, then a new page, and only then
    // evicting other pictures.
    room = Find(width, height);
    if (!room && AddPage()) room = Find(width, height);
    if (!room) room = MakeRoom(width, height);
  }
  // Counting as drawn in this frame protects the new picture from eviction by another Add before
  // its first use.
  Entry entry{-1, nullptr, {0, 0, surface->w, surface->h}, frame_};
  if (room && !Upload(surface, *room)) {
    // The reserved room goes back to the packer, and the picture falls through to a texture of its
    // own.
    pages_[static_cast<std::size_t>(room->page)].packer.Remove({room->outer.x, room->outer.y}, room->outer.w,
                                                               room->outer.h);
    room.reset();
  }
  if (room) {
    entry.page = room->page;
    entry.rect = {room->outer.x + kBorder, room->outer.y + kBorder, surface->w, surface->h};
  } else {
    entry.own = OwnTexture(renderer_, surface);
    // 0 stands for no picture, as it does for an empty surface.
    if (!entry.own) return 0;
  }
  entries_.emplace(++lastId_, entry);
  return lastId_;
}

std::optional<Atlas::Place> Atlas::Use(std::uint32_t id) {
  auto found = entries_.find(id);
  // The id was never given out, was removed, or was evicted by MakeRoom.
  if (found == entries_.end()) return std::nullopt;
  Entry& entry = found->second;
  entry.drawn = frame_;
  return Place{entry.own ? entry.own : pages_[static_cast<std::size_t>(entry.page)].texture, entry.rect};
}

void Atlas::Remove(std::uint32_t id) {
  auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Free(found->second);
  entries_.erase(found);
}

// Lets plain shapes be drawn from the page texture already in use; a picture's own texture has no
// white square and gives nothing.
std::optional<Atlas::Place> Atlas::White(const void* texture) const {
  for (const Page& page : pages_)
    if (page.texture == texture) return Place{page.texture, page.white};
  return std::nullopt;
}

std::optional<Atlas::Room> Atlas::Find(int width, int height) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (auto place = pages_[i].packer.Insert(width, height))
      return Room{static_cast<int>(i), {place->x, place->y, width, height}};
  }
  return std::nullopt;
}

std::optional<Atlas::Room> Atlas::MakeRoom(int width, int height) {
  // What was drawn longest ago goes first; nothing drawn in this frame goes.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> stale;
  // Pictures with their own texture have page -1 and are passed over, since freeing them would
  // give no room on a page.
  for (const auto& [id, entry] : entries_)
    if (entry.page >= 0 && entry.drawn < frame_) stale.emplace_back(entry.drawn, id);
  // Pairs sort by frame and then by id, so among pictures last drawn together the one added first
  // goes first.
  std::sort(stale.begin(), stale.end());
  for (const auto& [drawn, id] : stale) {
    auto found = entries_.find(id);
    const int page = found->second.page;
    Free(found->second);
    entries_.erase(found);
    // Only the page that just lost a picture can have gained room, so only that one is tried. If
    // nothing fits in the end, the pictures evicted on the way stay gone.
    if (auto place = pages_[static_cast<std::size_t>(page)].packer.Insert(width, height))
      return Room{page, {place->x, place->y, width, height}};
  }
  return std::nullopt;
}

bool Atlas::AddPage() {
  if (static_cast<int>(pages_.size()) >= maxPages_) return false;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access_, pageSize_, pageSize_);
  if (!texture) {
    Log::Warning("cannot make an atlas page: {}", SDL_GetError());
    maxPages_ = static_cast<int>(pages_.size());  // do not try again for every picture
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Page page{texture, AtlasPacker(pageSize_, pageSize_), {}};
  // A small white square for plain shapes; only its middle is drawn from, so filtering reads white.
  constexpr int kWhite = 4 + 2 * kBorder;
  auto place = page.packer.Insert(kWhite, kWhite);
  page.white = {place->x + kBorder, place->y + kBorder, kWhite - 2 * kBorder, kWhite - 2 * kBorder};
  std::vector<std::uint32_t> white(kWhite * kWhite, 0xffffffff);
  SDL_Rect square{place->x, place->y, kWhite, kWhite};
  SDL_UpdateTexture(texture, &square, white.data(), kWhite * 4);
  pages_.push_back(std::move(page));
  return true;
}

// Releases the space or the texture but leaves the entry, which the caller must erase. The packer
// needs the same outer rectangle it gave out: a 30 by 20 picture at (12, 12) is returned as 34 by
// 24 at (10, 10).
void Atlas::Free(const Entry& entry) {
  if (entry.own) {
    SDL_DestroyTexture(entry.own);
    return;
  }
  pages_[static_cast<std::size_t>(entry.page)].packer.Remove({entry.rect.x - kBorder, entry.rect.y - kBorder},
                                                             entry.rect.w + 2 * kBorder, entry.rect.h + 2 * kBorder);
}

bool Atlas::Upload(SDL_Surface* surface, const Room& room) {
  // The page's pixel format, so that each pixel is one 32-bit value to copy.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return false;
  const int width = room.outer.w, height = room.outer.h;
  scratch_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  SDL_LockSurface(pixels);
  for (int y = 0; y < height; ++y) {
    // Clamping repeats the edge pixels into the border. For a picture 10 pixels high, rows 0 to 2
    // of the 14 read row 0, and rows 11 to 13 read row 9.
    const int fromY = std::clamp(y - kBorder, 0, pixels->h - 1);
    // The pitch is in bytes and may include padding, so rows are found by byte offset and not by
    // width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                             static_cast<std::ptrdiff_t>(fromY) * pixels->pitch);
    std::uint32_t* to = scratch_.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) to[x] = row[std::clamp(x - kBorder, 0, pixels->w - 1)];
  }
  SDL_UnlockSurface(pixels);
  SDL_FreeSurface(pixels);
  return SDL_UpdateTexture(pages_[static_cast<std::size_t>(room.page)].texture, &room.outer, scratch_.data(),
                           width * 4) == 0;
}

}  // namespace ember::platform
