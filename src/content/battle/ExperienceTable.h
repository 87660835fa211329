#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ember::content {

/// The battle's experience table (assets/data/experience.json): the experience from each team level to the
/// next, from level 1. Its faults throw DataFileError naming the file.
struct ExperienceTable {
  std::vector<int> toNextLevel;

  static ExperienceTable Load(const std::filesystem::path& file);
  static ExperienceTable Parse(std::string_view text, std::string_view file);
};

}  // namespace ember::content
