#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace ember::server {

/// Remembers recent attempts per player and kind (chat messages, save-code tries) and refuses more than
/// `limit` of them inside `windowSeconds`. Kept in memory: a restart forgives.
class RateLimiter {
public:
  /// Records the attempt and says whether it is allowed.
  bool Allow(std::int64_t userId, const std::string& kind, int limit, std::int64_t windowSeconds, std::int64_t now);

private:
  std::map<std::pair<std::int64_t, std::string>, std::deque<std::int64_t>> attempts_;
};

}  // namespace ember::server
