#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/Call.h"
#include "server/ResultCode.h"

namespace ember::server {

/// Who may call an operation.
enum class Access { Anyone, Player };
/// How the operation's reply writes `result`: a number, or (for the rune tree) a text.
enum class ResultForm { Number, Text };

/// Answers API requests one at a time: parses the body, checks the session token, and runs the operation's
/// handler inside one transaction that commits before the reply leaves. A handler that throws ApiError (or
/// anything else) changes nothing and answers with its non-zero result.
class ApiRouter {
public:
  using Handler = std::function<void(Call&, Reply&)>;

  explicit ApiRouter(ServerContext& context, ServerClock& clock) : context_(context), clock_(clock) {}

  void Add(std::string operation, Handler handler, Access access = Access::Player,
           ResultForm form = ResultForm::Number);

  /// The reply text for one request; `token` is the Authorization header.
  std::string Handle(std::string_view operation, std::string_view body, std::string_view token);

private:
  struct Route {
    Handler handler;
    Access access;
    ResultForm form;
  };

  std::int64_t FindSession(std::string_view token);

  ServerContext& context_;
  ServerClock& clock_;
  std::map<std::string, Route, std::less<>> routes_;
  std::mutex mutex_;
};

/// A reply that carries only `result`.
Reply ResultOnly(Result result, ResultForm form);

/// The result for a request that failed with something other than ApiError: a database whose disk is full or
/// cannot be written is a storage fault, which the player can do something about; anything else a server fault.
Result FaultResult(const std::exception& error);

}  // namespace ember::server
