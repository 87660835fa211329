/*
 * Judges how long an ad good still rests and how a purchase ended.
 */
#include "ui/lobby/heroes/ShopRules.h"

#include "data/PreferenceKeys.h"
#include "net/ReplyReader.h"
#include "net/ReplyRecords.h"

namespace ember::shop {

std::optional<int> RemainingCoolDown(std::string_view stored, std::chrono::system_clock::time_point now,
                                     int coolDownSeconds) {
  if (stored.empty()) return std::nullopt;
  const auto start = prefs::ParseLocalTime(stored);
  if (!start) return std::nullopt;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *start).count();
  if (elapsed >= coolDownSeconds) return std::nullopt;
  // A start later than now counts as zero elapsed, so the wait never exceeds coolDownSeconds; of
  // 600 seconds with 250 elapsed, 350 remain.
  return int(coolDownSeconds - std::max<long long>(elapsed, 0));
}

Purchase ReadPurchase(api::HttpOutcome outcome, std::string_view reply) {
  // Tested before the general failure below, which would turn a lost connection into a refusal.
  if (outcome == api::HttpOutcome::ConnectionError) return Purchase::ConnectionLost;
  if (outcome != api::HttpOutcome::Success) return Purchase::Refused;
  try {
    return api::ReadReply<api::SetServerUpdate>(reply).result == 0 ? Purchase::Granted : Purchase::Refused;
  } catch (const api::UnreadableReply&) {
    return Purchase::Refused;
  }
}

}  // namespace ember::shop
