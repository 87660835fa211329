#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace ember::platform {

/// Writes a silent mono 16-bit WAV of the given length, making its folder if needed.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

}  // namespace ember::platform
