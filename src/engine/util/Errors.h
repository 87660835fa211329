#pragma once
#include <functional>
#include <string>

namespace ember {

/// Engine errors: a throw inside a callback or routine ends only that callback, and lands here.
/// Players never see a crash; tests and the playtest tool fail on any count they did not expect.
class Errors {
public:
  using Sink = std::function<void(const std::string&)>;

  static void Report(const std::string& message);
  static int Count();
  static void Reset();
  /// Where reports go besides the counter (the app points this at its log).
  static void SetSink(Sink sink);
};

/// Thrown when an empty reference or a bad index is used.
class EngineError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace ember
