#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ember::platform {

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string body;  ///< sent as it stands with a POST
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 30;
};

enum class HttpOutcome {
  Success,
  ConnectionError,     ///< no answer: refused, unreachable, timed out, cut off
  ProtocolError,       ///< the server answered with an HTTP error status; the reply text is kept
  DataProcessingError  ///< an answer that could not be taken in: undecodable or too large
};

struct HttpReply {
  HttpOutcome outcome = HttpOutcome::ConnectionError;
  int status = 0;  ///< the HTTP status, 0 without an answer
  std::string text;
  std::string error;  ///< what went wrong, for the log
};

/// The game's HTTP client, driven from the main loop: Poll once a frame and finished requests are
/// handed over on the main thread. A request goes on to its end even when whoever sent it is gone:
/// forget its id, or give it a callback that holds nothing that may die before it.
class Http {
public:
  using Id = std::uint64_t;
  using Done = std::function<void(const HttpReply&)>;

  Http();
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  /// Starts a request. With `done`, the reply goes to it from Poll; without, it waits for Take.
  Id Send(const HttpRequest& request, Done done = {});
  /// Moves transfers on without waiting, and delivers what finished.
  void Poll();
  /// Waits up to `milliseconds` for network activity, for loops with nothing else to do.
  void Wait(int milliseconds);

  bool IsDone(Id id) const;
  /// The reply of a finished request sent without a callback, once; nothing while it runs.
  std::optional<HttpReply> Take(Id id);
  /// The caller no longer wants the reply; the request still runs to its end.
  void Forget(Id id);
  /// Requests whose reply has not been handed over yet.
  std::size_t Running() const;
  /// Holds every reply back for this many polls after it arrived, to play as if over a slow network.
  void DelayReplies(int polls);
  /// Fetches each reply as soon as it is sent, blocking, and hands it over after the delay: for the test
  /// tool, whose runs must not depend on how fast the server answers.
  void SetLockstep(bool lockstep);

  struct Transfers;

private:
  /// Moves transfers on and sets aside what finished, without handing anything over.
  void Collect();
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace ember::platform
