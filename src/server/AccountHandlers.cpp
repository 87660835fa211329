/*
 * Answers the version, login and account-transfer operations. Login turns a device id into an
 * account and a session token; a save code later lets a device move to another account. Tokens and
 * codes are stored as hashes, so the plain text exists only in the reply that hands it out. The
 * router runs each handler in one transaction, so a throw undoes its database changes.
 */
#include <SQLiteCpp/Statement.h>

#include "cipher/PassPhraseCipher.h"
#include "server/Accounts.h"
#include "server/Handlers.h"
#include "server/ResultCode.h"
#include "server/Secrets.h"

namespace ember::server {
namespace {

void GetVersion(Call& call, Reply& reply) {
  reply["versionInfoList"] = Reply::array({Reply{{"version", call.settings.version},
                                                 {"versio_ios", call.settings.version},
                                                 {"manageName", ""},
                                                 {"manageCode", ""}}});
}

// An empty or unknown device id gets a new account under a new id; a known one logs into its account.
// Every login replaces the account's earlier sessions.
void LoginPlayer(Call& call, Reply& reply) {
  std::string deviceId = call.Text("uuid", 64);
  std::int64_t userId = deviceId.empty() ? 0 : FindAccountByDevice(call.sql, deviceId);
  if (userId == 0) {
    // An unknown id sent by the client is not adopted: the fresh one is bound instead and returned
    // as createUserId, which the client must send next time to reach this account.
    deviceId = NewUnusedSecret(call.sql, SecretTable::Devices, call.random);
    userId = CreateAccount(call.sql, call.tables, call.random, call.nowMicros, deviceId);
  }
  // Deleting before inserting leaves the account with a single session, so a login elsewhere ends
  // the previous one.
  SQLite::Statement forget(call.sql, "DELETE FROM sessions WHERE user_id = ?");
  forget.bind(1, userId);
  forget.exec();
  const std::string token = NewUnusedSecret(call.sql, SecretTable::Sessions, call.random);
  SQLite::Statement remember(call.sql, "INSERT INTO sessions (hash, user_id, created) VALUES (?, ?, ?)");
  remember.bind(1, HashSecret(token));
  remember.bind(2, userId);
  remember.bind(3, call.now);
  remember.exec();

  reply["token"] = token;
  reply["createUserId"] = deviceId;
  reply["secureCode"] = cipher::EncryptString(NewSecret(call.random), call.settings.passPhrase);
}

// Making a code discards the account's earlier ones, used or not, so at most one exists per
// account.
void MakeSaveCode(Call& call, Reply& reply) {
  SQLite::Statement forget(call.sql, "DELETE FROM save_codes WHERE user_id = ?");
  forget.bind(1, call.userId);
  forget.exec();
  const std::string code = NewUnusedSecret(call.sql, SecretTable::SaveCodes, call.random);
  SQLite::Statement remember(call.sql, "INSERT INTO save_codes (hash, user_id, expires) VALUES (?, ?, ?)");
  remember.bind(1, HashSecret(code));
  remember.bind(2, call.userId);
  // With saveCodeSeconds 600, a code made at 1000 expires at 1600 and is last accepted at 1599,
  // since the lookup wants expires > now.
  remember.bind(3, call.now + call.tables.account.saveCodeSeconds);
  remember.exec();
  reply["tempPassword"] = code;
}

// Lets a code be typed in groups or lower case: "ab-12 c" becomes "AB12C". MakeSaveCode hashes the
// code as generated, so generated codes must hold no spaces, dashes or lower-case letters, or they
// would not be found again.
std::string Normalised(const std::string& code) {
  std::string kept;
  for (const char c : code) {
    if (c == ' ' || c == '-') continue;
    kept += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return kept;
}

// Moves the caller's own device to the account that made the code. Whatever is wrong answers the one code
// the settings screen understands, so that a guess learns nothing.
void LoadWithSaveCode(Call& call, Reply& reply) {
  const auto refuse = [](const char* why) { return ApiError(Result::AccountLoadFailed, why); };
  // Asked before the input is read, so malformed attempts are put to the limiter too.
  if (!call.limiter.Allow(call.userId, "save-code", 5, 600, call.now)) throw refuse("too many attempts");
  std::string code;
  std::string deviceId;
  try {
    code = Normalised(call.Text("tempPassword", 64));
    deviceId = call.Text("deviceId", 64);
  } catch (const ApiError&) {
    throw refuse("malformed code or device");
  }
  // An unbound device yields 0, which cannot match because the router admits no caller with id 0
  // here.
  if (code.empty() || deviceId.empty() || FindAccountByDevice(call.sql, deviceId) != call.userId) {
    throw refuse("not the caller's device");
  }
  SQLite::Statement find(call.sql, "SELECT user_id FROM save_codes WHERE hash = ? AND used = 0 AND expires > ?");
  find.bind(1, HashSecret(code));
  find.bind(2, call.now);
  if (!find.executeStep()) throw refuse("unknown, used or expired code");
  const std::int64_t target = find.getColumn(0).getInt64();
  // Ends the read on save_codes before the same table is updated.
  find.reset();
  SQLite::Statement spend(call.sql, "UPDATE save_codes SET used = 1 WHERE hash = ?");
  spend.bind(1, HashSecret(code));
  spend.exec();
  // Only the device binding moves. The caller's session still names the old account until the
  // device logs in again.
  BindDevice(call.sql, deviceId, target);
  reply["tempPassword"] = "";
}

void SetAccountAction(Call& call, Reply& reply) {
  switch (call.Action()) {
    case 1: return MakeSaveCode(call, reply);
    case 2: return LoadWithSaveCode(call, reply);
    default: throw ApiError(Result::AccountLoadFailed, "unknown account action");
  }
}

}  // namespace

void AddAccountHandlers(ApiRouter& router) {
  router.Add("GetVersion", GetVersion, Access::Anyone);
  router.Add("LoginPlayer", LoginPlayer, Access::Anyone);
  router.Add("SetAccountAction", SetAccountAction);
}

}  // namespace ember::server
