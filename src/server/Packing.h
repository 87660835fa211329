#pragma once

#include <string>
#include <vector>

#include "server/GameTables.h"

namespace ember::server {

/// "code_amount" entries joined by "|", the form rewards travel in.
std::string PackItems(const std::vector<ItemAmount>& items);
/// The reverse; entries that are not two integers are skipped.
std::vector<ItemAmount> UnpackItems(const std::string& packed);
/// A table number in its shortest form with a point: 0.05, 1.5, 2.
std::string NumberText(double value);

}  // namespace ember::server
