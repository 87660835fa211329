#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Graphics.h"

namespace ember {

/// A picture ready to draw: its texture, the part of it to take, and for a sliced picture the borders
/// that keep their size.
struct UiSprite {
  platform::Texture texture;
  platform::Rect source;
  platform::Rect borders;  ///< left, top, right, bottom in texture units; all 0 when not sliced
  glm::vec2 size{0, 0};    ///< the size it was drawn at
  bool Sliced() const { return borders.x > 0 || borders.y > 0 || borders.width > 0 || borders.height > 0; }
};

/// The UI's pictures by name, from the art folder's manifest ("button_gold" -> ui/button_gold.svg at
/// 192 x 96, sliced 28 28 28 30). Each picture is rasterised at the size it is drawn at, so it stays
/// sharp; sliced ones at their own size, since their middle stretches anyway.
class UiArt {
public:
  /// Reads `folder`/manifest.json; an unreadable manifest leaves the art empty and is logged.
  UiArt(platform::Graphics& graphics, std::filesystem::path folder);
  ~UiArt();
  UiArt(const UiArt&) = delete;
  UiArt& operator=(const UiArt&) = delete;

  bool Has(std::string_view name) const { return entries_.count(std::string(name)) > 0; }
  /// The size the picture was made for, or zero for an unknown name.
  glm::vec2 NativeSize(std::string_view name) const;
  /// The picture for drawing at `drawSize`; nullptr (and a log line, once) for an unknown name.
  const UiSprite* Find(std::string_view name, glm::vec2 drawSize);

private:
  struct Entry {
    std::filesystem::path file;
    glm::vec2 size{0, 0};
    platform::Rect slice;
  };
  platform::Graphics& graphics_;
  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::tuple<std::string, int, int>, UiSprite> loaded_;
  std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace ember
