#pragma once
#include <algorithm>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace ember {

/// How a value moves from one key to the next.
enum class Ease { Linear, Smooth, Step };

template <class T>
struct Key {
  float time = 0;
  T value{};
};

namespace detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Mix(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * t; }
inline platform::Color Mix(const platform::Color& a, const platform::Color& b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
// Values that cannot be blended hold until the next key.
inline bool Mix(bool a, bool, float) { return a; }
inline const std::string& Mix(const std::string& a, const std::string&, float) { return a; }
}  // namespace detail

/// Keyed values over time, sorted by time; before the first key it holds the first value, after the last
/// the last.
template <class T>
class Curve {
public:
  Curve() = default;
  Curve(std::vector<Key<T>> keys, Ease ease = Ease::Linear) : keys_(std::move(keys)), ease_(ease) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
  }

  bool Empty() const { return keys_.empty(); }
  float Length() const { return keys_.empty() ? 0 : keys_.back().time; }

  T Sample(float time) const {
    if (keys_.empty()) return T{};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float at, const Key<T>& key) { return at < key.time; });
    auto last = next - 1;
    float t = (time - last->time) / (next->time - last->time);
    if (ease_ == Ease::Step) return last->value;
    if (ease_ == Ease::Smooth) t = t * t * (3 - 2 * t);
    return detail::Mix(last->value, next->value, t);
  }

private:
  std::vector<Key<T>> keys_;
  Ease ease_ = Ease::Linear;
};

}  // namespace ember
