/*
 * Converts item lists to the compact text kept in a database column and back, and formats numbers
 * as text.
 */
#include "server/Packing.h"

#include <fmt/format.h>

#include <sstream>

namespace ember::server {

// Gold 500 with food 5 becomes "1_500|11_5"; an empty list gives an empty text.
std::string PackItems(const std::vector<ItemAmount>& items) {
  std::string packed;
  for (const auto& item : items) {
    if (!packed.empty()) packed += '|';
    packed += fmt::format("{}_{}", item.code, item.amount);
  }
  return packed;
}

std::vector<ItemAmount> UnpackItems(const std::string& packed) {
  std::vector<ItemAmount> items;
  std::stringstream stream(packed);
  std::string entry;
  while (std::getline(stream, entry, '|')) {
    ItemAmount item;
    char separator = 0;
    std::stringstream fields(entry);
    // An entry that lacks a number or the underscore, such as "1-500", is dropped, and the rest
    // are still read.
    if (fields >> item.code >> separator >> item.amount && separator == '_') items.push_back(item);
  }
  return items;
}

std::string NumberText(double value) { return fmt::format("{}", value); }

}  // namespace ember::server
