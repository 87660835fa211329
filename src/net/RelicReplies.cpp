#include "data/DataContainer.h"
#include "data/PackedList.h"
#include "net/CallApiManager.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"

namespace ember {

namespace {

using api::ApiCallData;

/// A draw costs this much gold.
constexpr int kGoldDrawPrice = 1000;

void ApplyPassives(ApiServices& s, RelicScreen* relic, bool isRemove) {
  if (!relic || !s.team) return;
  DataContainer::ChrApplayRelicPassive(isRemove, relic->EquipSlots(), *s.team);
}

void YesTouch(ApiServices& s) {
  if (LobbyHooks* lobby = s.screens->Lobby()) lobby->YesTouch();
}

/// After a draw: the lobby takes touches again and the relic list is asked for anew.
void Relist(CallApiManager& client) {
  YesTouch(client.Services());
  ApiCallData& next = client.apiCallData;
  next.apiType = "SetRelicItemAction";
  next.actionType = "1";
  next.itemSeq = "0";
  next.senderName.clear();
  client.Chain();
}

/// Whether the drawn relic was owned before the draw: the list after it holds more than the one copy.
bool IsCopy(const api::TotalUmulInfo& relics) {
  for (const api::UmulListInfo& row : relics.relicItemList)
    if (row.itemCode == relics.relicItemCode) return packed::IsInt(row.itemCount) && packed::Int(row.itemCount) > 1;
  return false;
}

}  // namespace

void RelicReplies::Handle(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::TotalUmulInfo>(text);
  ApiServices& s = client.Services();
  RelicScreen* relic = s.screens->Relic();
  if (!client.Accept(sent, reply.result)) {
    // Refused: the relics stay as they were, and the player may try again.
    if (relic) relic->ClearPickFlags();
    YesTouch(s);
    return;
  }
  const std::string& action = sent.actionType;
  if (action != "9" && relic) relic->ClearEquipSlots();
  s.records->totalRelic = std::move(reply);
  const api::TotalUmulInfo& relics = s.records->totalRelic;

  if (action == "1" && sent.senderName == "LoadMainScene") {
    if (relic) {
      relic->BuildCollection();
      relic->ShowOwnedRelics(relics);
      relic->RefreshMostRelics(false);
      relic->RefreshView();
    }
    ApplyPassives(s, relic, false);
    ApiCallData& next = client.apiCallData;
    next.apiType = "GetQuestList";
    next.actionType = "1";
    next.senderName = "TitleGetQuestList";
    client.Chain();
  } else if (action == "1" || action == "2") {
    if (relic) {
      relic->ShowOwnedRelics(relics);
      if (action == "2") relic->RefreshMostRelics(false);
      relic->RefreshView();
    }
    ApplyPassives(s, relic, false);
  } else if (action == "3") {
    if (relic) {
      relic->ShowOwnedRelics(relics);
      relic->RefreshView();
      relic->RefreshMostRelics(true);
    }
    ApplyPassives(s, relic, true);
  } else if (action == "7") {
    if (relic) {
      relic->ShowOwnedRelics(relics);
      relic->RefreshView();
    }
    ApplyPassives(s, relic, false);
    if (relic) relic->ReselectRelic();
    YesTouch(s);
  } else if (action == "8") {
    if (relic) relic->ShowDrawResult(relics.relicItemCode, IsCopy(relics));
    s.data->SetMinusNormalRelicTicket(1);
    Relist(client);
  } else if (action == "9") {
    if (relic) relic->ShowDrawResult(relics.relicItemCode, IsCopy(relics));
    s.data->SetMinusUserCoins(kGoldDrawPrice);
    // Price checks read the player's record, so it pays too.
    api::UserInfoClass& user = s.records->userInfo;
    if (packed::IsInt(user.goldPoint)) user.goldPoint = std::to_string(packed::Int(user.goldPoint) - kGoldDrawPrice);
    if (LobbyHooks* lobby = s.screens->Lobby()) lobby->ResetGold();
    Relist(client);
  }
}

}  // namespace ember
