#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "data/LanguageData.h"

namespace ember {

class CharmContainer;
class DataContainer;
class ImageContainer;
class RelicContainer;
class SkillContainer;
class WeaponContainer;

/// The game tables' designer-made half, read from the assets at start: the text tables in both languages, the
/// picture lists, the passive tips, and the weapons and charms with their level cards. Every fault throws
/// DataFileError naming the file and the entry.
class ContentFiles {
public:
  explicit ContentFiles(std::filesystem::path assets) : assets_(std::move(assets)) {}

  /// Every designers' file the game reads, relative to the assets folder. A game without one of them would go
  /// on with blank texts or empty tables, so the start refuses to run without any of them.
  static std::span<const std::string_view> Shipped();

  /// A text table from assets/text/, by file name ("heroes.json").
  LanguageData Texts(std::string_view file) const;

  void LoadImages(ImageContainer& images) const;
  void LoadSkills(SkillContainer& skills) const;
  void LoadWeapons(WeaponContainer& weapons) const;
  void LoadCharms(CharmContainer& charms) const;
  void LoadRelics(RelicContainer& relics) const;
  void LoadHeroNames(DataContainer& data) const;

private:
  std::string Read(std::string_view relative) const;
  std::filesystem::path assets_;
};

}  // namespace ember
