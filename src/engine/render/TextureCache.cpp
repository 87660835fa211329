#include "engine/render/TextureCache.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/Log.h"

namespace ember {
namespace {

// The width and height of an SVG's root element, from its attributes or else its view box. Every picture is
// measured at start-up, so the patterns are built once.
glm::vec2 SvgSize(const std::filesystem::path& file) {
  static const std::regex kRoot("<svg[^>]*>");
  static const std::regex kWidth("\\swidth=\"([0-9.]+)"), kHeight("\\sheight=\"([0-9.]+)");
  static const std::regex kViewBox("viewBox=\"[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)\"");
  std::ifstream in(file);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  std::smatch root;
  if (!std::regex_search(head, root, kRoot)) return {0, 0};
  const std::string tag = root.str();
  auto number = [&](const std::regex& attribute) {
    std::smatch found;
    if (!std::regex_search(tag, found, attribute)) return 0.0f;
    return std::stof(found[1].str());
  };
  glm::vec2 size{number(kWidth), number(kHeight)};
  std::smatch box;
  if ((size.x <= 0 || size.y <= 0) && std::regex_search(tag, box, kViewBox))
    size = {std::stof(box[1].str()), std::stof(box[2].str())};
  return size;
}

// Sizes step by a quarter octave, so that a picture drawn at slowly changing sizes is rasterised a few
// times, not every frame.
float Bucket(float size) {
  if (size <= 1) return 1;
  return std::exp2(std::ceil(std::log2(size) * 4) / 4);
}

}  // namespace

TextureCache::TextureCache(platform::Graphics& graphics, const std::filesystem::path& folder) : graphics_(graphics) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    platform::Log::Warning("no art folder at {}", folder.string());
    return;
  }
  Index(folder);
  if (std::filesystem::exists(folder / "manifest.json")) ReadManifest(folder / "manifest.json");
}

TextureCache::~TextureCache() {
  for (auto& [key, texture] : loaded_) graphics_.Unload(texture);
}

void TextureCache::Index(const std::filesystem::path& folder) {
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file() || item.path().extension() != ".svg") continue;
    Entry entry{item.path(), SvgSize(item.path()), std::nullopt};
    std::filesystem::path relative = std::filesystem::relative(item.path(), folder).replace_extension();
    entries_.emplace(relative.generic_string(), entry);
    entries_.emplace(item.path().stem().string(), entry);
  }
}

void TextureCache::ReadManifest(const std::filesystem::path& file) {
  try {
    const auto manifest = nlohmann::json::parse(std::ifstream(file));
    for (const auto& [name, item] : manifest.at("assets").items()) {
      Entry entry;
      entry.file = file.parent_path() / item.at("file").get<std::string>();
      if (item.contains("size")) entry.natural = {item["size"][0].get<float>(), item["size"][1].get<float>()};
      if (item.contains("slice")) {
        const auto& s = item["slice"];
        entry.slice = Slice{s[0].get<float>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>()};
      }
      entries_[name] = entry;
    }
  } catch (const std::exception& error) {
    platform::Log::Error("{}: {}", file.string(), error.what());
  }
}

const TextureCache::Entry* TextureCache::Find(std::string_view name) const {
  auto found = entries_.find(std::string(name));
  return found == entries_.end() ? nullptr : &found->second;
}

bool TextureCache::Has(std::string_view name) const { return Find(name) != nullptr; }

glm::vec2 TextureCache::NaturalSize(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->natural : glm::vec2(0, 0);
}

std::optional<TextureCache::Slice> TextureCache::SliceOf(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->slice : std::nullopt;
}

platform::Texture TextureCache::Get(std::string_view name, glm::vec2 size, bool exact) {
  const Entry* entry = Find(name);
  if (!entry) {
    if (!name.empty() && reported_.insert(std::string(name)).second)
      platform::Log::Warning("no picture named {}", name);
    return {};
  }
  glm::vec2 load = glm::max(glm::round(size), glm::vec2(1));
  if (!exact) {
    // Keep the picture's own proportions and step the larger side.
    const glm::vec2 natural = entry->natural.x > 0 && entry->natural.y > 0 ? entry->natural : size;
    const float scale = Bucket(std::max(size.x, size.y)) / std::max(natural.x, natural.y);
    load = glm::max(glm::round(natural * scale), glm::vec2(1));
  }
  auto key = std::make_tuple(std::string(name), int(load.x), int(load.y));
  auto found = loaded_.find(key);
  if (found != loaded_.end()) return found->second;
  platform::Texture texture = graphics_.LoadSvg(entry->file, load);
  loaded_.emplace(std::move(key), texture);
  return texture;
}

}  // namespace ember
