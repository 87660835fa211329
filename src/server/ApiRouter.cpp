/*
 * Takes a request from operation name to reply text: find the route, parse the body, take the
 * lock, check the session, run the handler in a transaction. Failures on the way become replies
 * holding only a result code, in the form the route asks for. The lock covers the session lookup
 * and the handler, so requests take turns on the shared database.
 */
#include "server/ApiRouter.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "server/GameDatabase.h"
#include "server/ResultCode.h"
#include "server/Secrets.h"

namespace ember::server {

// Success is 0 as a number or "0" as text.
Reply ResultOnly(Result result, ResultForm form) {
  Reply reply;
  if (form == ResultForm::Text) {
    reply["result"] = std::to_string(static_cast<int>(result));
  } else {
    reply["result"] = static_cast<int>(result);
  }
  return reply;
}

// Adding a name twice replaces the earlier route.
void ApiRouter::Add(std::string operation, Handler handler, Access access, ResultForm form) {
  routes_[std::move(operation)] = Route{std::move(handler), access, form};
}

Result FaultResult(const std::exception& error) {
  const auto* database = dynamic_cast<const SQLite::Exception*>(&error);
  if (!database) return Result::ServerFault;
  // SQLITE_IOERR_WRITE, for example, is 778, and 778 & 0xff is 10, SQLITE_IOERR.
  switch (database->getErrorCode() & 0xff) {  // the primary code, whatever the extended one says
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return Result::StorageFault;
    default: return Result::ServerFault;
  }
}

std::int64_t ApiRouter::FindSession(std::string_view token) {
  // Overlong tokens are turned away before any hashing or query.
  if (token.empty() || token.size() > 128) return 0;
  SQLite::Statement find(context_.sql, "SELECT user_id FROM sessions WHERE hash = ?");
  find.bind(1, HashSecret(token));
  return find.executeStep() ? find.getColumn(0).getInt64() : 0;
}

std::string ApiRouter::Handle(std::string_view operation, std::string_view body, std::string_view token) {
  // This lookup happens outside the lock, so all routes must be added before requests are handled
  // concurrently.
  const auto route = routes_.find(operation);
  if (route == routes_.end()) return ResultOnly(Result::UnknownOperation, ResultForm::Number).dump();
  const ResultForm form = route->second.form;

  nlohmann::json request;
  try {
    // An empty body counts as an empty object, so operations without parameters need not send one.
    request = nlohmann::json::parse(body.empty() ? std::string_view("{}") : body);
  } catch (const nlohmann::json::exception&) {
    // Malformed JSON and invalid UTF-8 both end here.
    spdlog::info("{}: malformed body", operation);
    return ResultOnly(Result::BadRequest, form).dump();
  }
  if (!request.is_object()) return ResultOnly(Result::BadRequest, form).dump();

  const std::lock_guard lock(mutex_);
  // Declared outside the try so the handlers below can log it; it stays 0 for operations open to
  // anyone.
  std::int64_t userId = 0;
  try {
    if (route->second.access == Access::Player) {
      userId = FindSession(token);
      if (userId == 0) {
        spdlog::info("{}: no valid session", operation);
        return ResultOnly(Result::BadToken, form).dump();
      }
    }
    // The clock is read under the lock, so time spent waiting for other requests does not make it
    // stale.
    Call call(context_, request, userId, clock_.NowMicros());
    // Handlers add their fields to a reply that already says Ok. If one throws, the half-filled
    // reply is dropped and a new one is built.
    Reply reply = ResultOnly(Result::Ok, form);
    InTransaction(context_.sql, [&] { route->second.handler(call, reply); });
    return reply.dump();
  } catch (const ApiError& e) {
    spdlog::info("{} by player {}: {} ({})", operation, userId, static_cast<int>(e.result()), e.what());
    return ResultOnly(e.result(), form).dump();
  } catch (const std::exception& e) {
    spdlog::error("{} by player {} failed: {}", operation, userId, e.what());
    return ResultOnly(FaultResult(e), form).dump();
  }
}

}  // namespace ember::server
