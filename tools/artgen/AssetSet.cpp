/*
 * Gathers generated SVG art in memory and writes it out in one pass. Add appends entries under
 * unique names; Write saves each SVG, clears leftovers from the folders it has just written to,
 * and lists the entries in a manifest in the order they were added.
 */
#include "AssetSet.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace artgen {

namespace fs = std::filesystem;

void AssetSet::Add(const std::string& folder, const std::string& name, const Svg& svg, std::optional<Slice> slice) {
  for (const auto& e : entries_) {
    if (e.name == name) throw std::invalid_argument(fmt::format("art name given twice: {}", name));
  }
  entries_.push_back({name, folder + "/" + name + ".svg", svg.Width(), svg.Height(), slice, svg.Str()});
}

void AssetSet::Write(const std::string& root) const {
  std::set<fs::path> written;
  std::set<fs::path> folders;
  nlohmann::ordered_json assets = nlohmann::ordered_json::object();
  for (const auto& e : entries_) {
    fs::path path = fs::path(root) / e.file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << e.svg;
    written.insert(path);
    folders.insert(path.parent_path());
    nlohmann::ordered_json entry = {{"file", e.file}, {"size", {e.width, e.height}}};
    if (e.slice) entry["slice"] = {e.slice->left, e.slice->top, e.slice->right, e.slice->bottom};
    assets[e.name] = entry;
  }
  // Just the folders that hold a current entry are swept, so a folder whose last entry has gone
  // keeps its old SVGs. Files with other extensions stay.
  for (const auto& folder : folders) {
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().extension() == ".svg" && !written.contains(file.path())) fs::remove(file.path());
    }
  }
  nlohmann::ordered_json manifest = {{"version", 1}, {"assets", assets}};
  std::ofstream(fs::path(root) / "manifest.json") << manifest.dump(1) << '\n';
}

}  // namespace artgen
