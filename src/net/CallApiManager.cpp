/*
 * Carries requests to the game server and routes the replies. Start-up runs CheckServer,
 * CheckSeverAppVersion, the LoginPlayer request and the LoginChain handlers, then MoveScene asks
 * for the tables and FinishTables lets the title go on. A handler continues the chain by filling
 * the shared apiCallData and calling Chain. Send works on its own copy, so a reply is judged by
 * what was sent and not by what the record holds by then. The retry counter iReConnectTry is
 * shared by the requests and both start-up checks.
 */
#include "net/CallApiManager.h"

#include <fmt/format.h>

#include "data/PackedList.h"
#include "data/PreferenceKeys.h"
#include "engine/util/Errors.h"
#include "net/ApiTransport.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/RequestBody.h"
#include "net/ServerRecords.h"
#include "platform/Log.h"

namespace ember {

namespace {
/// Shown in the fatal pop-up when the status file or the version reply cannot be read.
constexpr int kUnreadableStart = -1;

/// Waits for the reply. The routine's frame keeps the exchange alive; the wait holds only a plain pointer, since
/// a capture with a destructor in a nested routine's wait is released twice by GCC 12.
detail::WaitAwaiter Replied(const HttpExchange& exchange) {
  return Until([pending = &exchange] { return pending->done; });
}

/// Replies that carry the session token or a save code are never logged.
bool IsReplyLogged(std::string_view apiType) { return apiType != "LoginPlayer" && apiType != "SetAccountAction"; }
}  // namespace

// The throw covers the transport, the pop-ups and the screens only. Records, preferences and data
// are not checked here, so code that reaches for them relies on the root having set them.
ApiServices& CallApiManager::Services() const {
  if (!services || !services->transport || !services->startup || !services->screens) {
    throw EngineError("the server client is not wired to a transport, the pop-ups and the screens");
  }
  return *services;
}

void CallApiManager::Log(std::string_view line) const {
  // Tests services directly instead of calling Services(), so a line can be logged before the
  // client is wired.
  if (services && services->log) {
    services->log(line);
  } else {
    platform::Log::Write(platform::Log::Level::Debug, line);
  }
}

std::shared_ptr<HttpExchange> CallApiManager::PostEnvelope(const ApiCallData& record) {
  ApiServices& s = Services();
  const bool login = record.apiType == "LoginPlayer";
  api::LoginIdentity identity;
  if (login) {
    // The login alone identifies the device by stored id, push id and platform; later requests are
    // recognised by the session token.
    identity = {s.preferences->GetString(prefs::kUuid), s.preferences->GetString(prefs::kPushId), splatform};
  }
  // url and param are members that each post overwrites, so they describe the latest request and
  // not necessarily the one whose reply is being handled.
  url = aipUrl + record.apiType;
  param = api::IsKnownOperation(record.apiType) ? api::BuildRequestBody(record, identity) : std::string();
  // A known operation with nothing to send still posts a JSON object. An unknown one posts an
  // empty body.
  if (param.empty() && api::IsKnownOperation(record.apiType)) param = "{}";
  if (api::IsBodyLogged(record.apiType)) Log(param);
  // The login goes out with an empty authorization even if sToken still holds a token from an
  // earlier session.
  return s.transport->PostJson(url, param, login ? std::string() : sToken);
}

// This is a plain function, not a coroutine: apiCallData is copied into Send's parameter during
// the call. The caller may refill the record as soon as CallAPI returns.
Routine CallApiManager::CallAPI() { return Send(apiCallData, false); }

void CallApiManager::Chain() { Start(CallAPI()); }

void CallApiManager::ChainUserInfo(std::string senderName) {
  // Only these three fields change; the rest of the record keeps what the previous request left
  // there.
  apiCallData.apiType = "GetUserInfo";
  apiCallData.actionType.clear();
  apiCallData.senderName = std::move(senderName);
  Chain();
}

// The record is taken by value because the routine outlives its caller; a reference would follow
// later changes to apiCallData. The retried flag tells whether ConnectionFailed put the spinner up
// for this request.
Routine CallApiManager::Send(ApiCallData sent, bool retried) {
  Log(fmt::format(" Send Start apiCallData.apiType  = {}/ wReqText = ", sent.apiType));
  std::shared_ptr<HttpExchange> exchange = PostEnvelope(sent);
  co_await Replied(*exchange);
  // Cleared before the outcome is examined, so a lost connection ends the ad view mode as well.
  if (services && services->records) services->records->isAdViewMode = false;
  if (api::IsConnectionFailure(api::RequestRoutine::CallApi, exchange->outcome)) {
    ConnectionFailed(api::RequestRoutine::CallApi, sent);
    co_return;
  }
  if (retried) Services().startup->ShowSpinner(false);
  HandleReply(sent, exchange->text);
}

void CallApiManager::ConnectionFailed(api::RequestRoutine routine, const ApiCallData& sent) {
  // The policy function decides from the counter alone. Because the counter is shared, failures of
  // different requests add up towards the same limit.
  api::RetryDecision decision = api::OnConnectionFailure(iReConnectTry);
  iReConnectTry = decision.counterAfter;
  if (!decision.retry) {
    Services().startup->ErrorPopup(api::kConnectionLost);
    return;
  }
  Services().startup->ShowSpinner(true);
  Start(RetryLater(routine, sent));
}

// Both parameters are copies, since the wait outlasts ConnectionFailed and the record it was given
// by reference.
Routine CallApiManager::RetryLater(api::RequestRoutine routine, ApiCallData sent) {
  // Unscaled, so that a paused battle does not hold its requests back.
  co_await RealSeconds(api::kRetryDelay);
  ++iReConnectTry;
  // Only a CallApi retry resends the saved record. The two start-up checks build their requests
  // afresh and ignore it.
  switch (routine) {
    case api::RequestRoutine::CallApi: co_await Send(std::move(sent), true); break;
    case api::RequestRoutine::CheckServer: co_await CheckServer(); break;
    case api::RequestRoutine::CheckVersion: co_await CheckSeverAppVersion(); break;
  }
}

void CallApiManager::HandleReply(const ApiCallData& sent, std::string_view text) {
  if (IsReplyLogged(sent.apiType)) Log(fmt::format("apiCallData.apiType  = {}/ wReqText = {}", sent.apiType, text));
  // Handlers parse the reply first and may throw out of any depth of Dispatch. Just these two
  // errors end here with a log line; others, such as the EngineError from Services(), pass
  // through.
  try {
    Dispatch(sent, text);
    return;
  } catch (const api::UnreadableReply& error) {
    Log(fmt::format("{}: the reply could not be read ({})", sent.apiType, error.what()));
  } catch (const PackedListError& error) {
    Log(fmt::format("{}: a list in the reply could not be read ({})", sent.apiType, error.what()));
  }
  // A table after the login that cannot be read is left out; the title must not wait for it for ever.
  if (sent.apiType == "GetCommonList" && sent.senderName != "LoginProcess") FinishTables();
}

void CallApiManager::Dispatch(const ApiCallData& sent, std::string_view text) {
  const std::string& type = sent.apiType;
  // The login steps share operation names with ordinary requests, so they must be tested before
  // the general branches below. For example, GetUserInfo from "LoginProcess" goes to LoginChain,
  // while the same operation from "TeamSetting" falls through to PlayerReplies. An operation that
  // matches no branch is ignored.
  const bool login = sent.senderName == "LoginProcess";
  if (type == "LoginPlayer") return LoginChain::OnLoginPlayer(*this, sent, text);
  if (type == "GetUserInfo" && login) return LoginChain::OnUserInfo(*this, sent, text);
  if (type == "GetGlobalDefine" && login) return LoginChain::OnGlobalDefine(*this, sent, text);
  if (type == "GetCommonList" && login) return LoginChain::OnWeaponTable(*this, sent, text);
  if (type == "SetServerUpdate" && login) return LoginChain::OnLanguageSet(*this, sent, text);
  if (type == "GetBoardList" && login && sent.boardType == "2") return LoginChain::OnNews(*this, sent, text);
  if (type == "GetUserInfo" || type == "GetUserInfoTarget" || type == "SetServerUpdate" || type == "SetGambleAction" ||
      type == "SetAttackTeam" || type == "SetCharacter" || type == "SetGameResult" || type == "SetAccountAction" ||
      type == "SetSNSAction" || type == "SetReward") {
    return PlayerReplies::Handle(*this, sent, text);
  }
  if (type == "GetCommonList" || type == "GetGlobalDefine") return TableReplies::Handle(*this, sent, text);
  if (type == "GetBoardList" || type == "SetBoardAction") return BoardReplies::Handle(*this, sent, text);
  if (type == "SetRelicItemAction") return RelicReplies::Handle(*this, sent, text);
  if (type == "GetQuestList") return QuestReplies::Handle(*this, sent, text);
  if (type == "SetPSTAction") return RuneReplies::Handle(*this, sent, text);
}

// Handlers call this right after parsing and stop when it returns false, because the pop-up or
// screen message for a refusal has already been given here.
bool CallApiManager::Accept(const ApiCallData& sent, int result) {
  const api::ResultJudgement judgement = api::JudgeResult(sent.apiType, result);
  if (judgement.resetCounter) CheckResultStat(result);
  ApiServices& s = Services();
  // Done before the verdict is examined, so the tutorial learns of refused results too. The code
  // is stored first because TutorialCall is what moves the tutorial on.
  if (judgement.tellTutorial) {
    if (TutorialScreen* tutorial = s.screens->Tutorial()) {
      tutorial->SetNicknameChangeCode(result);
      tutorial->TutorialCall();
    }
  }
  switch (judgement.verdict) {
    case api::Verdict::Handle: return true;
    case api::Verdict::Drop: return false;
    case api::Verdict::FatalPopup:
      sErrorMsg = std::to_string(result);
      s.startup->ErrorPopup(result);
      return false;
    case api::Verdict::NameTaken:
      if (LobbyHooks* lobby = s.screens->Lobby()) lobby->ShowPopupMessage(8);
      return false;
    case api::Verdict::SaveCodeUnknown:
      if (SettingsScreen* settings = s.screens->Settings()) settings->ShowLoadResult(false);
      return false;
  }
  return false;
}

void CallApiManager::CheckResultStat(int iErrorCode) {
  // A busy server is not progress, so that code leaves the count alone; any other result starts it
  // again at zero.
  if (iErrorCode != api::kServerBusy) iReConnectTry = 0;
}

// From zero, a start-up reaches 7, the default of iLoadingStepNum, when the news arrives: two
// calls in this file, then LoginPlayer, GetUserInfo, GetGlobalDefine, GetCommonList and RankPop in
// LoginChain. Adding or dropping a call shifts that total.
void CallApiManager::CheckNowLoadingCount(std::string_view locationMes) {
  ++iLoadingCountNow;
  Log(fmt::format("{}/ is Start - {}", iLoadingCountNow, locationMes));
}

void CallApiManager::StartupFailed() { Services().startup->ErrorPopup(kUnreadableStart); }

Routine CallApiManager::CheckServer() {
  apiCallData.apiType = "CheckServer";
  // The status file sits at the server's root, beside the API path.
  std::string root = aipUrl;
  // For "host/api/" the match is at 4 and the string is cut to 5 characters, "host/". Without
  // "/api/" the file name is appended to aipUrl as it is.
  if (size_t path = root.find("/api/"); path != std::string::npos) root.resize(path + 1);
  std::shared_ptr<HttpExchange> exchange = Services().transport->Get(root + "serverstatus.json");
  co_await Replied(*exchange);
  if (api::IsConnectionFailure(api::RequestRoutine::CheckServer, exchange->outcome)) {
    ConnectionFailed(api::RequestRoutine::CheckServer, apiCallData);
    co_return;
  }
  // No retried flag reaches this routine, so a counter above zero stands for a spinner that a
  // failed attempt put up.
  if (iReConnectTry > 0) Services().startup->ShowSpinner(false);
  iReConnectTry = 0;
  // Read by position: the file begins with "status" and then "checkDuration", both as strings.
  const std::vector<std::string> pieces = packed::Split(exchange->text, ',');
  // Splitting {"status":"1" at the quotes gives the brace, status, the colon and 1, so the value
  // sits at index 3 and four pieces are the minimum. Reordering the fields of the file would break
  // this.
  const std::vector<std::string> status = packed::Split(pieces[0], '"');
  if (status.size() < 4) co_return StartupFailed();
  if (status[3] == "1") {
    CheckNowLoadingCount("not Server Test");
    apiCallData.apiType = "CheckSeverAppVersion";
    co_await CheckSeverAppVersion();
    co_return;
  }
  // Any status other than "1" counts as maintenance and ends the chain at the pop-up. The duration
  // is needed only on this path, so it is not read while the server is up.
  const std::vector<std::string> duration =
      pieces.size() > 1 ? packed::Split(pieces[1], '"') : std::vector<std::string>();
  if (duration.size() < 4) co_return StartupFailed();
  sCheckServerTime = duration[3];
  Services().startup->ShowMaintenancePopup();
}

Routine CallApiManager::CheckSeverAppVersion() {
  // Runs ahead of the login, so there is no session token to send. It bypasses PostEnvelope and
  // leaves url and param untouched.
  std::shared_ptr<HttpExchange> exchange = Services().transport->PostJson(aipUrl + "GetVersion", "{}", "");
  co_await Replied(*exchange);
  if (api::IsConnectionFailure(api::RequestRoutine::CheckVersion, exchange->outcome)) {
    ConnectionFailed(api::RequestRoutine::CheckVersion, apiCallData);
    co_return;
  }
  if (iReConnectTry > 0) Services().startup->ShowSpinner(false);
  api::GetAppVersion reply;
  try {
    reply = api::ReadReply<api::GetAppVersion>(exchange->text);
  } catch (const api::UnreadableReply& error) {
    Log(fmt::format("GetVersion: the reply could not be read ({})", error.what()));
    co_return StartupFailed();
  }
  if (reply.result != 0) co_return Services().startup->ErrorPopup(reply.result);
  iReConnectTry = 0;
  // Guards the index below; the first row is taken as the current version.
  if (reply.versionInfoList.empty()) co_return StartupFailed();
  sLastVer = reply.versionInfoList[0].version;
  Services().records->currentVersion = sLastVer;
  // The versions are compared as text, not by order: "1.10" against "1.9" stops the login, and so
  // does a client newer than the server's entry.
  if (sLastVer != sVer) {
    Log(fmt::format("sLastVer = {}sVer = {}", sLastVer, sVer));
    Services().startup->ShowUpdatePopup(sLastVer, sVer);
    co_return;
  }
  CheckNowLoadingCount("ClickContinue");
  apiCallData.apiType = "LoginPlayer";
  Chain();
}

void CallApiManager::MoveScene() {
  Services().startup->ShowSpinner(false);
  apiCallData.apiType = "GetCommonList";
  apiCallData.actionType = "11";
  apiCallData.pageNum = apiCallData.pageSize = apiCallData.value1 = apiCallData.value2 = "0";
  // Must be cleared: the login chain leaves "LoginProcess" here, and with it Dispatch would hand
  // this table to OnWeaponTable and start the language step again.
  apiCallData.senderName.clear();
  // Set before the request starts, so that a reply that cannot be read finds the flag up and
  // FinishTables can release the title.
  tablesPending = true;
  Chain();
}

void CallApiManager::FinishTables() {
  // Makes repeated calls harmless: LangCheck runs once for each MoveScene. The flag drops first,
  // so a call made from within LangCheck returns at once.
  if (!tablesPending) return;
  tablesPending = false;
  Services().startup->LangCheck();
}

}  // namespace ember
