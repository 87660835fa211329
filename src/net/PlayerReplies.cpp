/*
 * Handles replies about the player: the user record, purchases, team, character, battle results,
 * account and rewards. Most changes are not applied from their own reply; the handler chains
 * GetUserInfo with a sender name, and OnUserInfo uses that name to choose which screens to
 * refresh. The sender strings passed to ChainUserInfo must therefore match the branches of
 * OnUserInfo. Screens are looked up at the time of the reply and skipped when absent, since the
 * player may have left them meanwhile.
 */
#include <fmt/format.h>

#include "data/DataContainer.h"
#include "data/PackedList.h"
#include "data/PreferenceKeys.h"
#include "net/CallApiManager.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"

namespace ember {

namespace {

using api::ApiCallData;

/// Gold, food, level and stage from the player's record, shown again.
void RefreshResources(CallApiManager& client) {
  ApiServices& s = client.Services();
  // Reads the stored record, so the caller must have saved the new reply there first.
  const api::UserInfoClass& user = s.records->userInfo;
  s.data->LoadUserData(user.nickname, user.userLevel, user.goldPoint, user.meatPoint, user.meatMaxPoint, user.stage,
                       user.stageLevel);
  if (LobbyHooks* lobby = s.screens->Lobby()) {
    lobby->ResetGold();
    lobby->ResetFood();
  }
  if (ShopScreen* shop = s.screens->Shop()) shop->RefreshPackageBtn();
  client.Log("자원 갱신");
}

void RefreshTeam(CallApiManager& client) {
  ApiServices& s = client.Services();
  // Replaced before the panel is touched, so that the screen is rebuilt from the new characters.
  s.data->pocketCharacters = s.records->userInfo.characterInfoList;
  if (TroopSettingScreen* troop = s.screens->TroopSetting()) {
    troop->Set_My_Character();
    troop->OpenPanel_My_Team();
    troop->Set_Team_Weapon();
  }
}

void TutorialCall(ApiServices& s) {
  if (TutorialScreen* tutorial = s.screens->Tutorial()) tutorial->TutorialCall();
}

/// Whether the scene's tutorial stands at this step now.
bool TutorialAt(ApiServices& s, int step) {
  // Without a tutorial in the scene this is false for every step.
  const TutorialScreen* tutorial = s.screens->Tutorial();
  return tutorial && tutorial->Progress() == step;
}

void Purchased(ApiServices& s) {
  if (PurchaseScreen* purchase = s.screens->Purchase()) purchase->PurchaseCharacter();
}

void OnUserInfo(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::UserInfoClass>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  // The reply is empty of its data after the move, so the code below reads the stored record
  // through user.
  s.records->userInfo = std::move(reply);
  const api::UserInfoClass& user = s.records->userInfo;
  // Names the request that led to this refresh. An unlisted sender updates the record and the
  // ticket count and touches no screen.
  const std::string& sender = sent.senderName;
  if (sender == "TeamSetting") {
    client.Log("CHAR Test > 4 - TeamSetting");
    RefreshTeam(client);
  } else if (sender == "PurchaseChar" || sender == "PurchaseCharWithTuto") {
    s.data->pocketCharacters = user.characterInfoList;
    s.data->userGold = packed::Int(user.goldPoint);
    if (LobbyHooks* lobby = s.screens->Lobby()) lobby->ResetGold();
    if (EmployScreen* employ = s.screens->Employ()) {
      employ->ShowTicketCount(packed::Field(packed::Split(user.itemTicket, '|'), 1));
    }
    RefreshTeam(client);
    // Last in the branch, so the tutorial moves on only after the new character is in the team
    // panel.
    if (sender == "PurchaseCharWithTuto") TutorialCall(s);
  } else if (sender == "UpgradeChar") {
    s.data->pocketCharacters = user.characterInfoList;
    if (TroopSettingScreen* troop = s.screens->TroopSetting()) {
      troop->Set_My_Character();
      troop->OpenPanel_My_Team();
      troop->UpgradePopup();
    }
    // Releases the lobby after an upgrade. OnCharacter leaves it blocked on success and relies on
    // this branch.
    if (LobbyHooks* lobby = s.screens->Lobby()) lobby->YesTouch();
    if (s.data->totorialState == TotorialState::tutorialMode) TutorialCall(s);
  } else if (sender == "AfterPurchase" || sender == "AfterMailReceive") {
    RefreshResources(client);
  } else if (sender == "AchieveReward") {
    RefreshResources(client);
    // Cleared before the screen asks for its quests, so that the next request does not carry
    // "AchieveReward" along. The local sender is unaffected, as it refers to the sent copy.
    client.apiCallData.senderName.clear();
    if (AchieveScreen* achieve = s.screens->Achieve()) achieve->Call_QuestApi();
  } else if (sender == "AfterEmploy") {
    s.data->pocketCharacters = user.characterInfoList;
    if (TroopSettingScreen* troop = s.screens->TroopSetting()) troop->OnClick_Employ();
  } else if (sender == "AfterGameResult") {
    client.Log("게임 결과 이후, getuserinfo 이후 씬이도");
    // The battle is left only now, once the stored record already includes the result.
    if (BattleHooks* battle = s.screens->Battle()) battle->ReturnToLobby();
  }
  // Runs for every sender, after the branch above.
  s.data->Set_RelicTicketCnt(user.itemTicket);
}

void OnUserInfoTarget(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::UserInfoTarget>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  // Another player's record has its own slot; writing it to userInfo would replace the player's
  // own data.
  s.records->userInfoT = std::move(reply);
  if (RankingScreen* ranking = s.screens->Ranking()) ranking->ShowTargetUser();
}

void OnServerUpdate(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetServerUpdate>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  if (sent.senderName == "UserBlockReport") {
    if (RankingScreen* ranking = s.screens->Ranking()) ranking->BlockProcessDone();
  } else if (sent.actionType == "11" && sent.senderName == "haveToRefreshTuto") {
    Purchased(s);
    client.ChainUserInfo("PurchaseChar");
  }
}

void OnGamble(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::CharGambleResult>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  EmployScreen* employ = s.screens->Employ();
  const std::string& action = sent.actionType;
  // The sender for the refresh that follows. With action "1" or "2" sent by "haveToRefreshTuto" it
  // becomes "PurchaseCharWithTuto", and OnUserInfo then calls the tutorial after updating the
  // team. Action "3" with the same sender keeps "PurchaseChar" and calls no tutorial.
  std::string next = "PurchaseChar";
  if (action == "1" || action == "2") {
    if (sent.senderName == "haveToRefreshTuto") next = "PurchaseCharWithTuto";
    if (employ) employ->StartFirstFaze(reply);
  } else if (action == "3") {
    if (employ) employ->StartSecondFaze(reply);
  } else if (action == "4") {
    if (employ) employ->AfterBuy();
  } else {
    // An unknown action neither reports a purchase nor asks for a refresh.
    return;
  }
  // Happens even if the employ screen is gone, so the purchase still reaches the player's record.
  Purchased(s);
  client.ChainUserInfo(next);
}

void OnAttackTeam(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetCharacterReturn>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  if (sent.actionType == "1") {
    if (TutorialAt(s, 7)) TutorialCall(s);
    client.Log("CHAR Test > 2 - 장착");
  } else if (sent.actionType == "2") {
    client.Log("CHAR Test > 3 - 팀 해제");
  } else {
    return;
  }
  // Clears the team's figures before the "TeamSetting" refresh fills the panel again from the
  // server's record.
  if (TroopSettingScreen* troop = s.screens->TroopSetting()) troop->ClearAttackTeamDPS();
  client.ChainUserInfo("TeamSetting");
}

void OnCharacter(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetCharacterReturn>(text);
  // Fetched ahead of Accept because the refusal path needs the screens too.
  ApiServices& s = client.Services();
  if (!client.Accept(sent, reply.result)) {
    // A refused upgrade must not leave the lobby blocked.
    if (sent.actionType == "11") {
      if (LobbyHooks* lobby = s.screens->Lobby()) lobby->YesTouch();
    }
    if (sent.actionType == "7") {
      if (ProfileScreen* profile = s.screens->Profile()) profile->NicknameRefused();
    }
    return;
  }
  const std::string& action = sent.actionType;
  if (action == "7") {
    if (ProfileScreen* profile = s.screens->Profile()) profile->ChangeNickname();
    if (TutorialScreen* tutorial = s.screens->Tutorial()) {
      // Zero reports success. The code goes in before TutorialCall, the same order that Accept
      // keeps.
      tutorial->SetNicknameChangeCode(0);
      tutorial->TutorialCall();
    }
    Purchased(s);
    client.ChainUserInfo("PurchaseChar");
  } else if (action == "1") {
    client.Log(text);
    Purchased(s);
    client.ChainUserInfo("PurchaseChar");
  } else if (action == "8") {
    if (ProfileScreen* profile = s.screens->Profile()) profile->RefreshProfileImage();
  } else if (action == "11") {
    // The lobby is not released here: that waits for the "UpgradeChar" refresh, so the player
    // cannot act on old character data.
    client.ChainUserInfo("UpgradeChar");
  }
}

void OnGameResult(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetCharacterReturn>(text);
  if (!client.Accept(sent, reply.result)) {
    client.Log(fmt::format("SetGameResult failed: {}", reply.result));
    return;
  }
  // Only these two game codes lead back to the lobby, by way of the refreshed user record. Other
  // accepted results end here.
  if (sent.gameCode == "12" || sent.gameCode == "22") client.ChainUserInfo("AfterGameResult");
}

void OnAccount(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::saveResult>(text);
  if (!client.Accept(sent, reply.result)) return;
  // The reply is shown only if the settings screen is still there; a save code that arrives after
  // it has closed is dropped.
  SettingsScreen* settings = client.Services().screens->Settings();
  if (!settings) return;
  if (sent.actionType == "1") settings->ShowSaveCode(reply.tempPassword);
  // The counterpart, an unknown save code, does not get this far: Accept shows the failed load
  // itself.
  if (sent.actionType == "2") settings->ShowLoadResult(true);
}

void OnSns(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetSnsAlarm>(text);
  if (!client.Accept(sent, reply.result)) return;
  if (EventPopup* popup = client.Services().screens->Event()) popup->EnableEventMessageGoods();
}

void OnReward(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::TotalAchieveList>(text);
  ApiServices& s = client.Services();
  // The tutorial's reward step goes on whatever the server said.
  if (TutorialAt(s, 1)) TutorialCall(s);
  if (!client.Accept(sent, reply.result)) return;
  // OnUserInfo answers this sender by refreshing gold and food and then asking for the quest list
  // again.
  client.ChainUserInfo("AchieveReward");
}

}  // namespace

// The names here must match the list in CallApiManager::Dispatch. An operation added there but not
// here would have its reply dropped without a log line or a retry.
void PlayerReplies::Handle(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  const std::string& type = sent.apiType;
  if (type == "GetUserInfo") return OnUserInfo(client, sent, text);
  if (type == "GetUserInfoTarget") return OnUserInfoTarget(client, sent, text);
  if (type == "SetServerUpdate") return OnServerUpdate(client, sent, text);
  if (type == "SetGambleAction") return OnGamble(client, sent, text);
  if (type == "SetAttackTeam") return OnAttackTeam(client, sent, text);
  if (type == "SetCharacter") return OnCharacter(client, sent, text);
  if (type == "SetGameResult") return OnGameResult(client, sent, text);
  if (type == "SetAccountAction") return OnAccount(client, sent, text);
  if (type == "SetSNSAction") return OnSns(client, sent, text);
  if (type == "SetReward") return OnReward(client, sent, text);
}

}  // namespace ember
