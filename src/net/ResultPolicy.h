#pragma once

#include <string_view>

#include "platform/Http.h"

namespace ember::api {

/// Codes of the client's own and of server results with special handling.
inline constexpr int kConnectionLost = -123456;
inline constexpr int kServerBusy = -39999;
inline constexpr int kNameTaken = -10105;
inline constexpr int kSaveCodeUnknown = -40115;
/// The server could not keep what was asked: the disk of its database is full or cannot be written.
inline constexpr int kStorageFault = -50001;

using HttpOutcome = platform::HttpOutcome;

/// Which of the client's routines a request belongs to; they count connection failures differently.
enum class RequestRoutine { CallApi, CheckServer, CheckVersion };

/// A connection failure is retried; every other outcome is a reply whose text is read.
bool IsConnectionFailure(RequestRoutine routine, HttpOutcome outcome);

/// What the client does after a connection failure, given the shared retry counter.
struct RetryDecision {
  bool retry = false;  ///< show the spinner and send again in kRetryDelay seconds; otherwise the fatal pop-up
  int counterAfter = 0;
};
inline constexpr int kMaxRetries = 7;
inline constexpr float kRetryDelay = 3.0f;
RetryDecision OnConnectionFailure(int retryCounter);

/// What a reply's `result` leads to, by operation.
enum class Verdict {
  Handle,           ///< 0: on to the operation's handler
  FatalPopup,       ///< the fatal error pop-up with the code; the chain stops
  Drop,             ///< nothing
  NameTaken,        ///< a character request refused with -10105: the lobby's message 8
  SaveCodeUnknown,  ///< a saved game that does not load: the settings screen says so
};

struct ResultJudgement {
  Verdict verdict = Verdict::Handle;
  bool resetCounter = false;
  /// A refused character request is also handed to the tutorial, which waits for it.
  bool tellTutorial = false;
};

ResultJudgement JudgeResult(std::string_view apiType, int result);

}  // namespace ember::api
