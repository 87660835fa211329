/*
 * Reads the manifest into entries once, then loads textures on demand and keeps them by name and
 * whole size. The cache owns its textures until the destructor unloads them, so the graphics
 * object must outlive this one.
 */
#include "engine/ui/UiArt.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/util/Errors.h"

namespace ember {

UiArt::UiArt(platform::Graphics& graphics, std::filesystem::path folder)
    : graphics_(graphics), folder_(std::move(folder)) {
  std::ifstream in(folder_ / "manifest.json");
  // With exceptions off, bad JSON or a file that did not open comes back as a discarded value,
  // which the next check catches.
  const auto manifest = nlohmann::json::parse(in, nullptr, false);
  if (manifest.is_discarded() || !manifest.contains("assets")) {
    Errors::Report("ui art: cannot read " + (folder_ / "manifest.json").string());
    return;
  }
  for (const auto& [name, asset] : manifest["assets"].items()) {
    Entry entry;
    entry.file = asset.value("file", "");
    // A missing size, or one without two elements, leaves the natural size at zero.
    if (auto size = asset.find("size"); size != asset.end() && size->size() == 2)
      entry.natural = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    if (auto slice = asset.find("slice"); slice != asset.end() && slice->size() == 4)
      entry.slice =
          Slice{(*slice)[0].get<float>(), (*slice)[1].get<float>(), (*slice)[2].get<float>(), (*slice)[3].get<float>()};
    entries_.emplace(name, std::move(entry));
  }
}

UiArt::~UiArt() {
  for (auto& [key, texture] : loaded_)
    if (texture) graphics_.Unload(texture);
}

glm::vec2 UiArt::NaturalSize(std::string_view name) const {
  auto found = entries_.find(name);
  return found == entries_.end() ? glm::vec2(0, 0) : found->second.natural;
}

std::optional<UiArt::Slice> UiArt::SliceOf(std::string_view name) const {
  auto found = entries_.find(name);
  return found == entries_.end() ? std::nullopt : found->second.slice;
}

platform::Texture UiArt::Get(std::string_view name, glm::vec2 size, bool exact) {
  auto found = entries_.find(name);
  if (found == entries_.end()) {
    // insert reports true only for a new name, so a picture asked for every frame is reported
    // once.
    if (reported_.insert(std::string(name)).second) Errors::Report("ui art: no picture named " + std::string(name));
    return {};
  }
  const Entry& entry = found->second;
  // A sliced picture of 192 x 96 drawn 300 or 500 wide shares one texture at its own size, unless
  // `exact` is set. An empty size also falls back to the natural one.
  if ((!exact && entry.slice) || size.x <= 0 || size.y <= 0) size = entry.natural;
  // Whole units, so that a bar that fills smoothly does not load a new texture every frame.
  const int width = std::max(1, int(std::lround(size.x))), height = std::max(1, int(std::lround(size.y)));
  // Sizes of 100.2 and 100.4 both give the key 100; the lower limit of 1 covers entries whose
  // natural size is zero.
  auto key = std::make_tuple(found->first, width, height);
  if (auto cached = loaded_.find(key); cached != loaded_.end()) return cached->second;
  const auto file = folder_ / entry.file;
  const glm::vec2 rounded{float(width), float(height)};
  platform::Texture texture = file.extension() == ".svg" ? graphics_.LoadSvg(file, rounded) : graphics_.LoadImage(file);
  // An empty texture is stored too, so a load that returned none is not tried again for this size.
  loaded_.emplace(key, texture);
  return texture;
}

}  // namespace ember
