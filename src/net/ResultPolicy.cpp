/*
 * Decides what follows a request, keeping no state of its own: whether its outcome is a connection
 * failure, whether to send it again, and which verdict a reply's result code earns. The retry
 * counter comes in as an argument, and carrying out the decision is left to the caller.
 */
#include "net/ResultPolicy.h"

#include <array>

namespace ember::api {

bool IsConnectionFailure(RequestRoutine routine, HttpOutcome outcome) {
  if (outcome == HttpOutcome::ConnectionError) return true;
  return routine == RequestRoutine::CheckServer && outcome == HttpOutcome::ProtocolError;
}

RetryDecision OnConnectionFailure(int retryCounter) {
  // A counter of 6 still retries; 7 gives up.
  if (retryCounter >= kMaxRetries) return {false, 0};
  return {true, retryCounter};
}

namespace {

constexpr std::array kDroppedOnFailure = {std::string_view("GetQuestList"), std::string_view("SetRelicItemAction"),
                                          std::string_view("SetPSTAction"), std::string_view("SetReward")};

bool Dropped(std::string_view apiType) {
  for (std::string_view name : kDroppedOnFailure) {
    if (name == apiType) return true;
  }
  return false;
}

}  // namespace

ResultJudgement JudgeResult(std::string_view apiType, int result) {
  // These leave the shared counter as it is, whatever the result.
  if (Dropped(apiType)) return {result == 0 ? Verdict::Handle : Verdict::Drop, false};
  if (apiType == "GetUserInfoTarget") return {result == 0 ? Verdict::Handle : Verdict::FatalPopup, false};

  // For the remaining operations only the busy code keeps the counter; any other result, 0
  // included, resets it.
  const bool reset = result != kServerBusy;
  if (result == 0) return {Verdict::Handle, reset};
  if (apiType == "SetCharacter") {
    return {result == kNameTaken ? Verdict::NameTaken : Verdict::FatalPopup, reset, true};
  }
  if (apiType == "SetAccountAction" && result == kSaveCodeUnknown) return {Verdict::SaveCodeUnknown, reset};
  return {Verdict::FatalPopup, reset};
}

}  // namespace ember::api
