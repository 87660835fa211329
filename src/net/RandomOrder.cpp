/*
 * Shuffles by drawing from the indices still left, so a text that occurs twice in the input comes
 * out twice.
 */
#include "net/RandomOrder.h"

#include "engine/util/Random.h"

namespace ember {

std::vector<std::string> GetRandomListString(const std::vector<std::string>& list, Random& random) {
  std::vector<size_t> left(list.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<std::string> shuffled;
  while (!left.empty()) {
    const int pick = random.Range(0, static_cast<int>(left.size()));
    shuffled.push_back(list[left[pick]]);
    // A drawn index is gone, so the loop ends after `list.size()` picks.
    left.erase(left.begin() + pick);
  }
  return shuffled;
}

}  // namespace ember
