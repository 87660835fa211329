#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "net/ApiCallData.h"
#include "net/ApiServices.h"
#include "net/ReplyRecords.h"
#include "net/ResultPolicy.h"

namespace ember {

struct HttpExchange;

/// The app's client of the game server. A caller writes the operation and its parameters into the shared
/// record `apiCallData` and starts `CallAPI`; the routine keeps a copy of the record as it was sent, posts it,
/// retries lost connections, judges the reply's result and hands it to the handler of its operation, which
/// fills the records and tables and refreshes the waiting screen or chains the next request.
class CallApiManager : public Behaviour<CallApiManager> {
public:
  using ApiCallData = api::ApiCallData;

  /// Set by the root when it builds the child managers.
  ApiServices* services = nullptr;

  std::string aipUrl = "http://127.0.0.1:8401/api/";
  std::string sToken;
  std::string sVer;
  std::string sLastVer;
  std::string sErrorMsg;
  std::string sSecureCode;
  std::string sCheckServerTime;
  std::string splatform = "ANDROID";
  int iReConnectTry = 0;
  int iLoadingCountNow = 0;
  int iLoadingStepNum = 7;
  /// The pass phrases that decipher the login reply's secure code and encipher it again; settings.
  std::string decryptPhrase;
  std::string encryptPhrase;
  ApiCallData apiCallData;
  std::string param;
  std::string url;
  bool startGame = false;

  /// Sends the shared record as it stands now and handles the reply. Start it on any live component.
  Routine CallAPI();
  /// The server-status fetch that opens the login chain.
  Routine CheckServer();
  /// The version check that follows it.
  Routine CheckSeverAppVersion();

  /// Posts `record` with the client's envelope; for screens that handle their own replies.
  std::shared_ptr<HttpExchange> PostEnvelope(const ApiCallData& record);
  /// Starts `CallAPI` on the client itself: how handlers chain the next request.
  void Chain();
  /// Writes `apiType` "GetUserInfo" with an empty action and `senderName`, and chains it.
  void ChainUserInfo(std::string senderName);

  void CheckNowLoadingCount(std::string_view locationMes);
  /// The login chain's end: the spinner goes, the hero table is asked for, and the tables after it follow.
  void MoveScene();
  void CheckResultStat(int iErrorCode);
  /// Sends the shared record again after the retry delay, as a retry after a lost connection does.
  void ReConnectServer() { Start(RetryLater(api::RequestRoutine::CallApi, apiCallData)); }

  /// Applies the result table: pop-ups, the retry counter, the tutorial's wait. True when the reply goes on to
  /// its handler.
  bool Accept(const ApiCallData& sent, int result);
  void Log(std::string_view line) const;
  ApiServices& Services() const;

  /// Set by MoveScene: the tables after the login are on their way and the title waits for them.
  bool tablesPending = false;
  /// Ends the table chain: the title may now leave for the lobby or the intro run.
  void FinishTables();
  /// How often the lobby's empty quest list has been asked for again.
  int questRetries = 0;

private:
  Routine Send(ApiCallData sent, bool retried);
  Routine RetryLater(api::RequestRoutine routine, ApiCallData sent);
  /// The connection failed: retry in a while, or give up with the fatal pop-up.
  void ConnectionFailed(api::RequestRoutine routine, const ApiCallData& sent);
  void HandleReply(const ApiCallData& sent, std::string_view text);
  void Dispatch(const ApiCallData& sent, std::string_view text);
  void StartupFailed();
};

}  // namespace ember
