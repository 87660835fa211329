#pragma once

#include <stdexcept>
#include <string>

namespace ember::server {

/// The non-zero `result` codes of the API. The client treats most of them as fatal, except a few that its
/// screens handle (the refused character change and the failed account load).
enum class Result : int {
  Ok = 0,
  BadRequest = -10001,  // malformed JSON, a wrong type, a number out of range, a bad text
  BadToken = -10002,    // no session or an unknown one
  UnknownOperation = -10003,
  UnknownAction = -10004,
  CharacterRefused = -10105,  // SetCharacter: the screens show their own message
  NotEnough = -20001,         // gold, tickets, food or copies
  NotOwned = -20002,          // the hero, relic or mail is not the caller's
  NotAllowed = -20003,        // the rules do not allow it now (team full, cool-down, wrong floor ...)
  NotFound = -20004,          // no such player, quest or goods
  RateLimited = -30001,
  AccountLoadFailed = -40115,  // SetAccountAction: the settings screen shows its own message
  ServerFault = -50000,
  StorageFault = -50001,  // the database's disk is full or cannot be written: nothing was kept
};

/// Ends a request with a result; the request's transaction is rolled back, so nothing it changed stays.
class ApiError : public std::runtime_error {
public:
  ApiError(Result result, const std::string& why) : std::runtime_error(why), result_(result) {}
  Result result() const { return result_; }

private:
  Result result_;
};

}  // namespace ember::server
