/*
 * Calls each area's function on one router, in list order; a new area must join this list for its
 * operations to be registered.
 */
#include "server/Handlers.h"

namespace ember::server {

void AddAllHandlers(ApiRouter& router) {
  for (const auto add : {AddAccountHandlers, AddPlayerHandlers, AddCharacterHandlers, AddTableHandlers,
                         AddBattleHandlers, AddRecruitHandlers, AddRelicHandlers, AddRuneHandlers, AddQuestHandlers,
                         AddBoardHandlers, AddShopHandlers, AddSnsHandlers}) {
    add(router);
  }
}

}  // namespace ember::server
