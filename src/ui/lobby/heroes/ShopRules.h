#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "net/ResultPolicy.h"

namespace ember {

/// The shop's two judgements that must never guess: how long an ad good still rests, and whether a purchase
/// went through.
namespace shop {

/// Seconds of cool-down left for a good whose ad was rewarded at the stored time, or nothing when there is
/// none: no stored time, one that does not read in the fixed format, or one that has run out.
std::optional<int> RemainingCoolDown(std::string_view stored, std::chrono::system_clock::time_point now,
                                     int coolDownSeconds);

enum class Purchase { Granted, Refused, ConnectionLost };
/// Only a readable reply with result 0 is a purchase; an HTTP error or an unreadable reply is a refusal,
/// which the failure pop-up shows. A lost connection ends quietly, as nothing was charged.
Purchase ReadPurchase(api::HttpOutcome outcome, std::string_view reply);

}  // namespace shop
}  // namespace ember
