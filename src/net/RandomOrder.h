#pragma once

#include <string>
#include <vector>

namespace ember {

class Random;

/// The same texts in random order: each pick is uniform among the ones left. The input is untouched.
std::vector<std::string> GetRandomListString(const std::vector<std::string>& list, Random& random);

}  // namespace ember
