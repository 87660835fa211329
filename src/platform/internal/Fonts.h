#pragma once

// Only the platform's own sources include this: it brings SDL_ttf.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/Typeface.h"

namespace ember::platform {

/// The font opened once per pixel size, since SDL_ttf fixes the size when opening. The file is read once and
/// every size reads from that copy, so a long session holds no file handle per size.
struct Typeface::Fonts {
  std::filesystem::path file;
  std::string bytes;
  std::map<int, TTF_Font*> bySize;

  /// The font at a pixel size (at least 1), opened on first use; null when the file cannot be read.
  TTF_Font* At(int pixels);
  ~Fonts();
};

}  // namespace ember::platform
