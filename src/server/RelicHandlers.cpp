/*
 * Carries out a player's relic actions: 1 only lists, 2 equips, 3 takes off, 7 upgrades, and 8 and
 * 9 draw a relic for a ticket or for gold. Changes go to the relics table through the vault, and a
 * refusal throws out of the switch, so neither Save nor the reply code runs after one. The list in
 * the reply is read back after the change and therefore shows it.
 */
#include "server/Draws.h"
#include "server/Handlers.h"
#include "server/Player.h"
#include "server/RelicVault.h"
#include "server/ReplyRows.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

// Gets one weight per relic in table order, so the picked index fits both lists. A tier without a
// weight still adds a 0, because skipping it would shift every later relic.
int DrawRelic(Call& call) {
  std::vector<int> weights;
  for (const auto& relic : call.tables.relics) {
    const auto weight = call.tables.relicDrawWeight.find(relic.tier);
    weights.push_back(weight == call.tables.relicDrawWeight.end() ? 0 : weight->second);
  }
  const int index = PickWeighted(call.random, weights);
  if (index < 0) throw ApiError(Result::ServerFault, "no relic can be drawn");
  return call.tables.relics[static_cast<std::size_t>(index)].code;
}

OwnedRelic Owned(Call& call, const RelicVault& vault) {
  const auto relic = vault.BySeq(call.Int("itemSeq", 1, INT64_MAX));
  if (!relic) throw ApiError(Result::NotOwned, "the relic is not owned");
  return *relic;
}

// Every answer carries the whole collection, in the order the relics were first drawn.
void SetRelicItemAction(Call& call, Reply& reply) {
  const int action = call.Action();
  Player player(call.sql, call.tables, call.userId, call.now);
  RelicVault vault(call.sql, call.userId);
  std::string drawn;
  switch (action) {
    case 1: break;
    case 2: {
      const auto relic = Owned(call, vault);
      // Comes before the slot count, so equipping an already equipped relic succeeds even when all
      // slots are taken.
      if (relic.equipped) break;
      if (vault.EquippedCount() >= call.tables.relicMaxEquipped) {
        throw ApiError(Result::NotAllowed, "every relic slot is taken");
      }
      vault.SetEquipped(relic.seq, true);
      break;
    }
    case 3: vault.SetEquipped(Owned(call, vault).seq, false); break;
    case 7: {
      const auto relic = Owned(call, vault);
      if (relic.upgrade >= call.tables.relicMaxUpgrade) throw ApiError(Result::NotAllowed, "the relic is at its top");
      if (relic.spare < 1) throw ApiError(Result::NotEnough, "no spare copy");
      // One spare copy pays for one step: upgrade 3 with 2 spares becomes upgrade 4 with 1.
      vault.SetUpgrade(relic.seq, relic.upgrade + 1, relic.spare - 1);
      break;
    }
    case 8:
    case 9: {
      if (action == 8) {
        player.SpendRelicTicket();
      } else {
        player.SpendGold(call.tables.account.relicDrawGold);
      }
      const int code = DrawRelic(call);
      vault.Grant(code);
      drawn = std::to_string(code);
      break;
    }
    default: throw ApiError(Result::UnknownAction, "unknown relic action");
  }
  player.Save();
  Reply list = Reply::array();
  for (const auto& relic : vault.All()) list.push_back(RelicInfo(relic, call.tables));
  reply["relicItemList"] = std::move(list);
  reply["slotAmount"] = call.tables.relicMaxEquipped;
  // Stays an empty text for every action but the two draws.
  reply["relicItemCode"] = drawn;
}

}  // namespace

void AddRelicHandlers(ApiRouter& router) { router.Add("SetRelicItemAction", SetRelicItemAction); }

}  // namespace ember::server
