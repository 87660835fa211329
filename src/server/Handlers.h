#pragma once

#include "server/ApiRouter.h"

namespace ember::server {

// Each area of the game adds its operations to the router.
void AddAccountHandlers(ApiRouter& router);    // GetVersion, LoginPlayer, SetAccountAction
void AddPlayerHandlers(ApiRouter& router);     // GetUserInfo, GetUserInfoTarget
void AddCharacterHandlers(ApiRouter& router);  // SetCharacter, SetAttackTeam
void AddTableHandlers(ApiRouter& router);      // GetGlobalDefine, GetCommonList
void AddBattleHandlers(ApiRouter& router);     // SetGameResult
void AddRecruitHandlers(ApiRouter& router);    // SetGambleAction
void AddRelicHandlers(ApiRouter& router);      // SetRelicItemAction
void AddRuneHandlers(ApiRouter& router);       // SetPSTAction
void AddQuestHandlers(ApiRouter& router);      // GetQuestList, SetReward
void AddBoardHandlers(ApiRouter& router);      // GetBoardList, SetBoardAction
void AddShopHandlers(ApiRouter& router);       // SetServerUpdate
void AddSnsHandlers(ApiRouter& router);        // SetSNSAction

/// All of the above: the game's nineteen operations.
void AddAllHandlers(ApiRouter& router);

}  // namespace ember::server
