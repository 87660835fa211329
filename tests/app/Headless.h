#pragma once
#include <filesystem>
#include <utility>

#include "app/AppOptions.h"

namespace ember::test {

/// A game without a window or sound device, on `dataDir`, that draws its chances from `seed`.
inline AppOptions Headless(int seed, std::filesystem::path dataDir) {
  AppOptions options;
  options.headless = true;
  options.seed = seed;
  options.dataDir = std::move(dataDir);
  return options;
}

}  // namespace ember::test
