#include "engine/ui/UiArt.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/util/Errors.h"

namespace ember {

UiArt::UiArt(platform::Graphics& graphics, std::filesystem::path folder)
    : graphics_(graphics), folder_(std::move(folder)) {
  std::ifstream in(folder_ / "manifest.json");
  const auto manifest = nlohmann::json::parse(in, nullptr, false);
  if (manifest.is_discarded() || !manifest.contains("assets")) {
    Errors::Report("ui art: cannot read " + (folder_ / "manifest.json").string());
    return;
  }
  for (const auto& [name, asset] : manifest["assets"].items()) {
    Entry entry;
    entry.file = asset.value("file", "");
    if (auto size = asset.find("size"); size != asset.end() && size->size() == 2)
      entry.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    if (auto slice = asset.find("slice"); slice != asset.end() && slice->size() == 4)
      entry.slice = {(*slice)[0].get<float>(), (*slice)[1].get<float>(), (*slice)[2].get<float>(),
                     (*slice)[3].get<float>()};
    entries_.emplace(name, std::move(entry));
  }
}

UiArt::~UiArt() {
  for (auto& [key, sprite] : loaded_)
    if (sprite.texture) graphics_.Unload(sprite.texture);
}

glm::vec2 UiArt::NativeSize(std::string_view name) const {
  auto found = entries_.find(name);
  return found == entries_.end() ? glm::vec2(0, 0) : found->second.size;
}

const UiSprite* UiArt::Find(std::string_view name, glm::vec2 drawSize) {
  auto found = entries_.find(name);
  if (found == entries_.end()) {
    if (!reported_[std::string(name)]) Errors::Report("ui art: no picture named " + std::string(name));
    reported_[std::string(name)] = true;
    return nullptr;
  }
  const Entry& entry = found->second;
  const bool sliced = entry.slice.x > 0 || entry.slice.y > 0 || entry.slice.width > 0 || entry.slice.height > 0;
  glm::vec2 size = sliced || drawSize.x <= 0 || drawSize.y <= 0 ? entry.size : drawSize;
  // Whole units, so that a bar that fills smoothly does not load a new texture every frame.
  const int width = std::max(1, int(std::lround(size.x))), height = std::max(1, int(std::lround(size.y)));
  auto key = std::make_tuple(found->first, width, height);
  if (auto cached = loaded_.find(key); cached != loaded_.end()) return &cached->second;
  UiSprite sprite;
  sprite.size = {float(width), float(height)};
  const auto file = folder_ / entry.file;
  sprite.texture = file.extension() == ".svg" ? graphics_.LoadSvg(file, sprite.size) : graphics_.LoadImage(file);
  const glm::vec2 textureSize = sprite.texture ? graphics_.TextureSize(sprite.texture) : sprite.size;
  sprite.source = {0, 0, textureSize.x, textureSize.y};
  if (sliced) {
    const glm::vec2 ratio = textureSize / entry.size;
    sprite.borders = {entry.slice.x * ratio.x, entry.slice.y * ratio.y, entry.slice.width * ratio.x,
                      entry.slice.height * ratio.y};
  }
  return &loaded_.emplace(key, sprite).first->second;
}

}  // namespace ember
