/*
 * Stores the tables that arrive from the server and asks for the next one, so that one reply
 * drives the next request. The start-up chain runs from heroes (11) to shop products (21), charms
 * (33) and relics (32), and then calls FinishTables. Rankings form a second, shorter chain, in
 * which 1 or 3 is followed by 2. Each reply is matched by the action and sender of the request
 * that was sent, so these must be set correctly before chaining.
 */
#include "data/CharmContainer.h"
#include "data/DataContainer.h"
#include "data/PackedList.h"
#include "data/RelicContainer.h"
#include "data/ShopContainer.h"
#include "data/TeamPassives.h"
#include "net/CallApiManager.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"

namespace ember {

namespace {

using api::ApiCallData;

// Fills the client's shared call record and sends it on. The texts are taken by value, so one that
// comes from the sent record is copied before the shared record is overwritten. Fields not named
// here keep what the previous request left in them.
void RequestTable(CallApiManager& client, std::string action, std::string pageNum, std::string pageSize,
                  std::string sender) {
  ApiCallData& next = client.apiCallData;
  next.apiType = "GetCommonList";
  next.actionType = std::move(action);
  next.pageNum = std::move(pageNum);
  next.pageSize = std::move(pageSize);
  next.value1 = next.value2 = "0";
  next.senderName = std::move(sender);
  client.Chain();
}

void OnHeroTable(CallApiManager& client, const api::CommonListData& reply) {
  ApiServices& s = client.Services();
  // An empty table ends the chain at once: the stored heroes stay as they were, and the later
  // tables are not requested.
  if (reply.commonList.empty()) return client.FinishTables();
  s.data->SetCharacterInfo(reply.commonList, *s.images);
  s.records->characterShopList = reply;
  if (ShopScreen* shop = s.screens->Shop()) shop->RebuildCharacterList();
  s.screens->HeroTableRead();
  if (LobbyHooks* lobby = s.screens->Lobby()) lobby->HeroTableArrived();
  RequestTable(client, "21", "0", "0", "");
}

void OnShopTable(CallApiManager& client, const api::CommonListData& reply) {
  if (reply.commonList.empty()) return client.FinishTables();
  client.Services().shop->SetProductList(reply.commonList);
  RequestTable(client, "33", "0", "5", "Charm");
}

void OnRanking(CallApiManager& client, const ApiCallData& sent, const api::CommonListData& reply, int action) {
  ApiServices& s = client.Services();
  if (reply.commonList.empty()) client.Log("com12.commonList.Count == 0");
  // The pools are rebuilt only when SetRankingInfo returns true, but the chain goes on either way.
  if (s.data->SetRankingInfo(reply.commonList, action)) {
    if (RankingScreen* ranking = s.screens->Ranking()) {
      if (action == 1) ranking->CreateRankPool_RankStage();
      if (action == 2) ranking->CreateRankPool_RankInfinity();
    }
  }
  // Action 2 is the last step; without this return it would request itself again without end.
  if (action == 2) {
    if (RankingScreen* ranking = s.screens->Ranking()) ranking->Reset_RanktoStage();
    return;
  }
  // The stage ranking is followed by the infinite ranking, for the same sender.
  RequestTable(client, "2", "1", "100", sent.senderName);
}

void OnCommonList(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::CommonListData>(text);
  // Nothing is stored or chained once Accept refuses the result.
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  const std::string& action = sent.actionType;
  if (action == "33") {
    // Only a list requested under the sender "Charm" continues the chain.
    if (sent.senderName != "Charm") return;
    s.charms->SetCharmInfo(reply.commonList);
    RequestTable(client, "32", "0", "0", "");
  } else if (action == "11") {
    OnHeroTable(client, reply);
  } else if (action == "21") {
    OnShopTable(client, reply);
  } else if (action == "32") {
    s.relics->SetRelicDataList(reply.commonList);
    client.FinishTables();
  } else if (action == "1" || action == "3" || action == "2") {
    OnRanking(client, sent, reply, packed::Int(action));
  }
}

void OnGlobalDefine(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::GlobalDefineReply>(text);
  if (!client.Accept(sent, reply.result)) return;
  if (sent.senderName != "SetSamplePassive") return;
  ApiServices& s = client.Services();
  s.data->SetGlobalDefine(reply.data1, reply.data2, reply.data3);
  // The team reads the run infos from the container, so SetGlobalDefine has to come first.
  if (s.team) s.team->SetSamplePassives(s.data->globalDefine.serverRunInfos);
}

}  // namespace

void TableReplies::Handle(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  if (sent.apiType == "GetCommonList") return OnCommonList(client, sent, text);
  if (sent.apiType == "GetGlobalDefine") return OnGlobalDefine(client, sent, text);
}

}  // namespace ember
