/*
 * Handles the replies of the login, each handler requesting the next step: player login, user
 * record, global settings, weapon table, language, news, and finally MoveScene after a short
 * delay. Every handler parses, asks Accept, stores its data, then rewrites the client's shared
 * record and chains it. The sender name "LoginProcess" must be set on each request, since Dispatch
 * uses it to bring the reply back here. A refused or unreadable reply chains nothing, so the login
 * halts at that step.
 */
#include <fmt/format.h>

#include "data/DataContainer.h"
#include "data/ImageContainer.h"
#include "data/PackedList.h"
#include "data/PreferenceKeys.h"
#include "data/TeamPassives.h"
#include "data/WeaponContainer.h"
#include "engine/util/Random.h"
#include "net/CallApiManager.h"
#include "net/RandomOrder.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"
#include "net/ServerTime.h"

namespace ember {

void LoginChain::OnLoginPlayer(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::LoginPlayerClass>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  client.CheckNowLoadingCount("LoginPlayer");
  s.startup->HideUpdatePopup();
  // Must be stored before the next request is chained, because PostEnvelope reads sToken when it
  // posts.
  client.sToken = reply.token;
  // The secure code is kept for nobody in particular; a code that does not decipher leaves it empty.
  client.sSecureCode =
      reply.secureCode.empty() || !s.recipherSecureCode ? std::string() : s.recipherSecureCode(reply.secureCode);
  // An empty id would wipe the account from the device, so only a real one is stored.
  if (!reply.createUserId.empty()) s.preferences->SetString(prefs::kUuid, reply.createUserId);
  client.ChainUserInfo("LoginProcess");
}

void LoginChain::OnUserInfo(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::UserInfoClass>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  client.CheckNowLoadingCount("GetUserInfo");
  // Copied, not moved, because the picture number and the tickets are still read from reply below.
  s.records->userInfo = reply;
  // A picture number that is not one leaves the player without a picture; the login goes on.
  const int picture = packed::IsInt(reply.representChar) ? packed::Int(reply.representChar) : 0;
  s.data->userProfileImage = s.images->GetCharSprite(picture);
  s.data->Set_RelicTicketCnt(reply.itemTicket);
  // A reference to the shared record, not a copy: these writes are what Chain sends. Fields not
  // written keep the values of an earlier request.
  api::ApiCallData& next = client.apiCallData;
  next.apiType = "GetGlobalDefine";
  next.actionType = "2";
  next.pageNum = "1";
  next.pageSize = "1000000";
  next.senderName = "LoginProcess";
  client.Chain();
}

void LoginChain::OnGlobalDefine(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::GlobalDefineReply>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  client.CheckNowLoadingCount("GetGlobalDefine");
  s.data->SetGlobalDefine(reply.data1, reply.data2, reply.data3);
  // Comes after SetGlobalDefine because it reads the run infos from the definitions kept in
  // s.data. A missing team is skipped and the login goes on.
  if (s.team) s.team->SetSamplePassives(s.data->globalDefine.serverRunInfos);
  // Without a wall clock the gap is worked out against zero.
  const int64_t now = s.localWallSeconds ? s.localWallSeconds() : 0;
  s.records->iNowTimeGapSec = ServerTime::GapSeconds(reply.serverTime, now);
  api::ApiCallData& next = client.apiCallData;
  next.apiType = "GetCommonList";
  next.actionType = "31";
  next.pageNum = "1";
  next.pageSize = "100";
  next.value1 = next.value2 = "0";
  next.senderName = "LoginProcess";
  client.Chain();
}

void LoginChain::OnWeaponTable(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::CommonListData>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  client.CheckNowLoadingCount("GetCommonList");
  // Any other list is left unread, yet the chain still moves on to the language step.
  if (sent.actionType == "31") s.weapons->SetWeaponInfo(reply.commonList);
  api::ApiCallData& next = client.apiCallData;
  next.apiType = "SetServerUpdate";
  next.actionType = "9001";
  next.value1 = next.value2 = next.value3 = next.value4 = "0";
  const int language = CurrentLanguage();
  // Language 0 sends "ko" and 1 sends "en"; any other number, such as 2, sends an empty string.
  next.value5 = language == 0 ? "ko" : language == 1 ? "en" : "";
  next.value6.clear();
  next.senderName = "LoginProcess";
  client.Chain();
}

// Only the result matters here. This step is not counted by CheckNowLoadingCount, so the loading
// total skips it.
void LoginChain::OnLanguageSet(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetServerUpdate>(text);
  if (!client.Accept(sent, reply.result)) return;
  api::ApiCallData& next = client.apiCallData;
  next.apiType = "GetBoardList";
  // Dispatch tests this value as well as the sender; with another board the reply would go to
  // BoardReplies and MoveScene would not be scheduled from here.
  next.boardType = "2";
  next.pageNum = "1";
  next.pageSize = "3";
  next.seq = "0";
  next.senderName = "LoginProcess";
  client.Chain();
}

void LoginChain::OnNews(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::MailList>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  client.CheckNowLoadingCount("RankPop");
  ServerRecords& records = *s.records;
  // No news is no reason to stop: the newest number stays as it was.
  if (!reply.listInfo.empty()) records.newsListLastSeq = reply.listInfo[0].seq;
  for (const api::MailListInfo& row : reply.listInfo) {
    // Notices are added to the tips already held, and the list is shuffled as a whole afterwards
    // so that they do not all stand at the end.
    records.tipList.push_back("<color=#55BBFF>[Notice]</color> " + row.title);
  }
  records.tipList = GetRandomListString(records.tipList, Random::Shared());
  // Moved last, since the loop and the newest number above still read the rows.
  records.newsList = std::move(reply);
  // Runs a second after this handler has returned, so it captures a handle to the client and
  // nothing from the reply.
  client.Invoke("MoveScene", 1.0f, [ref = Ref<CallApiManager>(client)] { ref->MoveScene(); });
}

}  // namespace ember
