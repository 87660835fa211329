/*
 * Changes a player's heroes, nickname, picture and attack team. SetCharacter loads the player,
 * hands it to one helper chosen by the action code and saves once at the end, so the helpers edit
 * the record without saving it themselves. Hero ownership, levels and team places go through
 * Roster instead. SetAttackTeam stands outside the error translation of SetCharacter, so its
 * refusals keep their own result codes.
 */
#include <fmt/format.h>

#include "server/Handlers.h"
#include "server/Player.h"
#include "server/ResultCode.h"
#include "server/Roster.h"

namespace ember::server {
namespace {

void BuyHero(Call& call, Player& player) {
  const HeroRow* hero = call.tables.FindHero(static_cast<int>(call.Int("charType", 1, 1000)));
  if (!hero) throw ApiError(Result::NotFound, "no such hero");
  // Payment comes first: if it throws, the hero is not granted.
  player.SpendGold(hero->price);
  Roster(call.sql, player.id()).Grant(hero->number);
}

std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first change is free, every later one costs gold. A "|" would break everybody's ranking rows.
void ChangeNickname(Call& call, Player& player) {
  const std::string name = TrimSpaces(call.Text("value", 200));
  if (name.empty() || name.find('|') != std::string::npos ||
      CharacterCount(name) > static_cast<std::size_t>(call.tables.account.nicknameMaxLength)) {
    throw ApiError(Result::NotAllowed, "not a usable nickname");
  }
  auto& p = player.record();
  // This stands before the price, so sending the same name again costs nothing and is not counted
  // as a change.
  if (name == p.nickname) return;  // a repeat of an accepted change
  // The count is 0 at the first change, which is therefore free; it is then 1, and the next new
  // name is charged.
  if (p.nicknameChanges > 0) player.SpendGold(call.tables.account.nicknameChangePrice);
  p.nickname = name;
  p.nicknameChanges = AddCapped(p.nicknameChanges, 1);
}

void ChangePicture(Call& call, Player& player) {
  const int code = static_cast<int>(call.Int("charType", 1, 1000));
  // The picture must be a hero the player owns; the new code is stored when SetCharacter saves.
  if (!Roster(call.sql, player.id()).Owns(code)) throw ApiError(Result::NotOwned, "the hero is not owned");
  player.record().representChar = code;
}

// Spends spare copies by the upgrade table; gold is not needed.
void UpgradeHero(Call& call, Player& player) {
  const int code = static_cast<int>(call.Int("charType", 1, 1000));
  Roster roster(call.sql, player.id());
  const auto hero = roster.ByCode(code);
  const HeroRow* row = call.tables.FindHero(code);
  // An owned hero without a table row is refused as well, since its tier is needed for the price
  // in copies.
  if (!hero || !row) throw ApiError(Result::NotOwned, "the hero is not owned");
  if (hero->level >= call.tables.heroMaxLevel) throw ApiError(Result::NotAllowed, "the hero is at its top level");
  const int need = call.tables.CopiesForLevel(row->tier, hero->level + 1);
  // A need of 0 or less is refused rather than taken as a free upgrade. With a need of 5, a level
  // 3 hero with 7 spare copies becomes level 4 with 2 left.
  if (need <= 0 || hero->spare < need) throw ApiError(Result::NotEnough, "not enough copies");
  roster.SetLevel(hero->seq, hero->level + 1, hero->spare - need);
}

// Every refusal of a character change answers the one code the screens handle with a message.
void SetCharacter(Call& call, Reply&) {
  try {
    Player player(call.sql, call.tables, call.userId, call.now);
    switch (call.Action()) {
      case 1: BuyHero(call, player); break;
      case 7: ChangeNickname(call, player); break;
      case 8: ChangePicture(call, player); break;
      case 11: UpgradeHero(call, player); break;
      default: throw ApiError(Result::UnknownAction, "unknown character action");
    }
    player.Save();
  } catch (const ApiError& e) {
    // The message is kept while the code is replaced, even for an unknown action; exceptions other
    // than ApiError pass through unchanged.
    throw ApiError(Result::CharacterRefused, e.what());
  }
}

// At most three members, and only one while the player is below level 3. An empty team is allowed.
void SetAttackTeam(Call& call, Reply&) {
  const int action = call.Action();
  if (action != 1 && action != 2) throw ApiError(Result::UnknownAction, "unknown team action");
  Player player(call.sql, call.tables, call.userId, call.now);
  Roster roster(call.sql, call.userId);
  // This is the seq of the roster entry, not the hero code that SetCharacter takes.
  const auto hero = roster.BySeq(call.Int("charSeq", 1, INT64_MAX));
  if (!hero) throw ApiError(Result::NotOwned, "the hero is not owned");
  if (action == 2) {
    if (hero->inTeam) roster.Leave(hero->seq);
    return;
  }
  if (hero->inTeam) return;  // a repeat
  const std::size_t limit = player.record().level >= 3 ? 3 : 1;
  if (roster.Team().size() >= limit) throw ApiError(Result::NotAllowed, "the team is full");
  // Microseconds are used because two joins within one second would get equal stamps if counted in
  // seconds.
  roster.Join(hero->seq, call.nowMicros);
  player.record().teamChanges = AddCapped(player.record().teamChanges, 1);
  player.Save();
}

}  // namespace

void AddCharacterHandlers(ApiRouter& router) {
  router.Add("SetCharacter", SetCharacter);
  router.Add("SetAttackTeam", SetAttackTeam);
}

}  // namespace ember::server
