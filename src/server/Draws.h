#pragma once

#include <vector>

#include "server/RandomSource.h"

namespace ember::server {

/// One of `choices` drawn with chance proportional to its weight; weights of 0 or less never win.
/// Returns an index, or -1 when nothing can win.
int PickWeighted(RandomSource& random, const std::vector<int>& weights);

}  // namespace ember::server
