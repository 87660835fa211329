/*
 * Stores each accepted quest list in the records, then goes on by who asked for it. A request sent
 * as `TitleGetQuestList` belongs to the lobby's start and leads to the runes; others just refresh
 * the achievement panel. AskAgain sends that same name, so its reply comes back to the start-up
 * branch.
 */
#include <fmt/format.h>

#include "data/DataContainer.h"
#include "engine/scene/Ref.h"
#include "net/CallApiManager.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"

namespace ember {

namespace {

void AskAgain(CallApiManager& client) {
  ++client.questRetries;
  // Other handlers write `apiCallData` too, so it is filled only when the callback runs, right
  // before Chain.
  client.Invoke("AskQuestsAgain", 1.0f, [ref = Ref<CallApiManager>(client)] {
    api::ApiCallData& next = ref->apiCallData;
    next.apiType = "GetQuestList";
    next.actionType = "1";
    next.senderName = "TitleGetQuestList";
    ref->Chain();
  });
}

}  // namespace

void QuestReplies::Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::QuestListRe>(text);
  client.Log(fmt::format("{}^^^", text));
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  const bool lobbyStart = sent.senderName == "TitleGetQuestList";
  // Reward and emptiness are taken first, because the move below empties `reply`.
  s.records->questList.questReward = DataContainer::ParseReward(reply);
  const bool empty = reply.listInfo.empty();
  s.records->questList.totalAchieveList = std::move(reply);
  AchieveScreen* achieve = s.screens->Achieve();
  if (!lobbyStart) {
    if (achieve) achieve->Reset_UI_AchivePanel();
    return;
  }
  // An empty list at the lobby's start is asked for again a few times; then the runes come without quests.
  if (empty && client.questRetries < kEmptyListRetries) return AskAgain(client);
  // With a limit of 3, the fourth empty reply in a row gets here.
  client.questRetries = 0;
  if (!empty && achieve) achieve->StartOnTutorialTab();
  RuneReplies::RequestList(client);
}

}  // namespace ember
