#pragma once

// Only the platform's own sources include this: it brings SDL.

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/AtlasPacker.h"

namespace ember::platform {

/// Rasterised pictures and lines of text gathered on a few large textures, the pages, so that draws
/// of different pictures one after another come from one texture and go to the GPU as one batch.
/// Each picture is copied in with its edge pixels repeated a little way around it, so that filtering
/// at its edge reads its own colour and never a neighbour's. When the pages are full, the pictures
/// drawn longest ago make room; their owner adds them again if they are drawn after all. A picture too
/// large for a page, or one that finds no room even so, gets a texture of its own, as before the atlas.
class Atlas {
public:
  /// Where a picture lies: its texture and its own pixels there.
  struct Place {
    SDL_Texture* texture;
    SDL_Rect rect;
  };

  explicit Atlas(SDL_Renderer* renderer, int pageSize = kPageSize, int maxPages = kMaxPages);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// Copies a picture in; its name, or 0 when no texture could be made.
  std::uint32_t Add(SDL_Surface* surface);
  /// Where a picture lies, and marks it drawn in this frame; none for a picture that made room for others.
  std::optional<Place> Use(std::uint32_t id);
  void Remove(std::uint32_t id);
  /// Starts a frame: what is drawn from now on keeps its room over what was drawn before.
  void NextFrame() { ++frame_; }

  /// A white area of the page `texture`, to draw plain shapes from so that a shape between two pictures
  /// of one page does not break their batch; none when the texture is not a page.
  std::optional<Place> White(const void* texture) const;

  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 4;

private:
  struct Page {
    SDL_Texture* texture;
    AtlasPacker packer;
    SDL_Rect white;
  };
  struct Entry {
    int page;             // -1 for a picture with a texture of its own
    SDL_Texture* own;     // that texture
    SDL_Rect rect;        // the picture itself, without its border
    std::uint64_t drawn;  // the frame it was last drawn in
  };

  struct Room {
    int page;
    SDL_Rect outer;  // the picture with its border
  };

  std::optional<Room> Find(int width, int height);
  std::optional<Room> MakeRoom(int width, int height);
  bool AddPage();
  void Free(const Entry& entry);
  bool Upload(SDL_Surface* surface, const Room& room);

  SDL_Renderer* renderer_;
  int pageSize_, maxPages_;
  SDL_TextureAccess access_;
  std::vector<Page> pages_;
  std::unordered_map<std::uint32_t, Entry> entries_;
  std::uint32_t lastId_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace ember::platform
