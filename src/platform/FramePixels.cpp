/*
 * Lends the pixel buffer to an SDL surface and has SDL_image write it as a PNG; a frame without
 * area gives false.
 */
#include "platform/FramePixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/Log.h"

namespace ember::platform {

bool FramePixels::SavePng(const std::filesystem::path& path) const {
  if (width <= 0 || height <= 0) return false;
  // The surface does not copy or own the pixels, so rgba must hold width * height * 4 bytes until
  // the save is over. ABGR8888 names a packed value, stored as red, green, blue, opacity on
  // little-endian machines.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Warning("cannot save {}: {}", path.string(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace ember::platform
