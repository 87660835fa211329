#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Svg.h"

namespace artgen {

/// Where a stretchable image may be cut for nine-slice drawing: the fixed border in pixels.
struct Slice {
  int left, top, right, bottom;
};

/// The art the generators made, by name. Names are unique and stable, since the game's content refers
/// to them; the manifest written beside the files lets the game check every reference at load.
class AssetSet {
public:
  struct Entry {
    std::string name;
    std::string file;  // relative to the art folder
    int width, height;
    std::optional<Slice> slice;
    std::string svg;
  };

  /// Adds `name`, to be written as `folder/name.svg`. Throws on a name given twice.
  void Add(const std::string& folder, const std::string& name, const Svg& svg, std::optional<Slice> slice = {});

  /// Writes every file and `manifest.json` under `root`, and removes stale SVGs in the folders it owns.
  void Write(const std::string& root) const;

  const std::vector<Entry>& Entries() const { return entries_; }

private:
  std::vector<Entry> entries_;
};

// Single figures, for art that shows them in a scene.
Svg HeroFigure(int k, bool step);
Svg EnemyFigure(const std::string& kind, bool step);

// Each generator adds its own family of art.
void AddUiKit(AssetSet& set);
void AddIcons(AssetSet& set);
void AddTitle(AssetSet& set);
void AddHeroes(AssetSet& set, int count);
void AddEnemies(AssetSet& set);
void AddBosses(AssetSet& set);
void AddStageOne(AssetSet& set);
void AddPickups(AssetSet& set);
void AddWeapons(AssetSet& set);
void AddCharms(AssetSet& set);
void AddStages(AssetSet& set);
void AddBossRoster(AssetSet& set);
void AddTelegraphs(AssetSet& set);
void AddWeaponFamilies(AssetSet& set);
void AddQuests(AssetSet& set);
void AddQuestActors(AssetSet& set);
void AddStory(AssetSet& set);
void AddCowMode(AssetSet& set);
void AddRelics(AssetSet& set);

}  // namespace artgen
