#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Graphics.h"

namespace ember {

/// The UI's pictures by name, from the art folder's manifest ("button_gold" is ui/button_gold.svg, 192 x 96,
/// sliced 28 28 28 30). Each picture is rasterised for the size it is drawn at, so it stays sharp.
class UiArt {
public:
  /// Borders of a sliced picture, in its own pixels.
  struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  /// Reads `folder`/manifest.json; an unreadable manifest leaves the art empty, and is reported.
  explicit UiArt(platform::Graphics& graphics, std::filesystem::path folder = "assets/art");
  ~UiArt();
  UiArt(const UiArt&) = delete;
  UiArt& operator=(const UiArt&) = delete;

  bool Has(std::string_view name) const { return entries_.count(std::string(name)) > 0; }
  /// The picture's size in its own pixels; zero when the name is unknown.
  glm::vec2 NaturalSize(std::string_view name) const;
  std::optional<Slice> SliceOf(std::string_view name) const;
  /// The picture rasterised for drawing at `size` (at its own size when `exact` is false and it is sliced,
  /// since a sliced middle stretches anyway). No texture for an unknown name, reported once.
  platform::Texture Get(std::string_view name, glm::vec2 size, bool exact = false);
  platform::Graphics& Graphics() { return graphics_; }

private:
  struct Entry {
    std::filesystem::path file;
    glm::vec2 natural{0, 0};
    std::optional<Slice> slice;
  };
  platform::Graphics& graphics_;
  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::tuple<std::string, int, int>, platform::Texture> loaded_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace ember
