#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ember::platform {

/// Pixels read back from a frame: rows from the top, four bytes each (red, green, blue, opacity).
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  std::array<std::uint8_t, 4> At(int x, int y) const {
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  /// Writes a PNG; false when it could not.
  bool SavePng(const std::filesystem::path& path) const;
};

}  // namespace ember::platform
