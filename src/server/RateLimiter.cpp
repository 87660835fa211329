/*
 * Keeps a sliding window of allowed attempts per player and kind; a refused attempt is not
 * recorded, so retrying does not lengthen the wait.
 */
#include "server/RateLimiter.h"

namespace ember::server {

bool RateLimiter::Allow(std::int64_t userId, const std::string& kind, int limit, std::int64_t windowSeconds,
                        std::int64_t now) {
  auto& times = attempts_[{userId, kind}];
  while (!times.empty() && times.front() <= now - windowSeconds) times.pop_front();
  if (static_cast<int>(times.size()) >= limit) return false;
  times.push_back(now);
  return true;
}

}  // namespace ember::server
