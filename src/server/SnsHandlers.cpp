#include <SQLiteCpp/Statement.h>

#include "server/Handlers.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

// Stores a promotion entry for the operators to look at. The address is only stored, never fetched.
void SetSNSAction(Call& call, Reply& reply) {
  if (call.Action() != 2) throw ApiError(Result::UnknownAction, "unknown SNS action");
  const std::string url = call.FreeText("url", 500);
  if (url.empty()) throw ApiError(Result::BadRequest, "an entry needs an address");
  SQLite::Statement add(call.sql,
                        "INSERT INTO sns_entries (user_id, url, comment, email, created) VALUES (?, ?, ?, ?, ?)");
  add.bind(1, call.userId);
  add.bind(2, url);
  add.bind(3, call.FreeText("comment", 500));
  add.bind(4, call.FreeText("email", 200));
  add.bind(5, call.now);
  add.exec();
  reply["enableDate"] = "";
}

}  // namespace

void AddSnsHandlers(ApiRouter& router) { router.Add("SetSNSAction", SetSNSAction); }

}  // namespace ember::server
