#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/Graphics.h"

namespace ember {

/// The game's art by name: every SVG under the art folder is known by its file name without extension
/// ("hero_00") and by its path below the folder ("heroes/hero_00"). The art's manifest.json, when present,
/// adds each picture's own size and the borders of sliced pictures. Pictures are rasterised on first use
/// at the size they are drawn, and again at another size only when they are drawn much larger or smaller.
class TextureCache {
public:
  /// Borders of a sliced picture, in its own pixels.
  struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  explicit TextureCache(platform::Graphics& graphics, const std::filesystem::path& folder = "assets/art");
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  bool Has(std::string_view name) const;
  /// The picture's size in its own pixels; zero when the name is unknown.
  glm::vec2 NaturalSize(std::string_view name) const;
  std::optional<Slice> SliceOf(std::string_view name) const;
  /// The picture rasterised for drawing at about `size` reference units: a little larger rather than
  /// smaller, so it stays sharp. `exact` loads it at exactly that size (rounded to whole units), for
  /// tiling and slicing where the texture's own size shows. No texture for an unknown name (logged once).
  platform::Texture Get(std::string_view name, glm::vec2 size, bool exact = false);
  size_t LoadedCount() const { return loaded_.size(); }
  platform::Graphics& Graphics() { return graphics_; }

private:
  struct Entry {
    std::filesystem::path file;
    glm::vec2 natural{0, 0};
    std::optional<Slice> slice;
  };
  const Entry* Find(std::string_view name) const;
  void Index(const std::filesystem::path& folder);
  void ReadManifest(const std::filesystem::path& file);

  platform::Graphics& graphics_;
  std::unordered_map<std::string, Entry> entries_;
  std::map<std::tuple<std::string, int, int>, platform::Texture> loaded_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace ember
