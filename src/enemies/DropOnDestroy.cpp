/*
 * Rolls a drop table when its owner dies and passes the chosen name through KindOf to the battle's
 * pick-up pool. DestructableObject starts this from its own TakeDamage.
 */
#include "enemies/DropOnDestroy.h"

#include "engine/util/Errors.h"
#include "platform/Log.h"

namespace ember {

std::optional<DropKind> DropOnDestroy::KindOf(std::string_view cloneName) {
  if (cloneName == "Coin") return DropKind::Coin;
  if (cloneName == "Diamond") return DropKind::Diamond;
  if (cloneName == "Empty") return DropKind::Empty;
  if (cloneName == "Health Pickup") return DropKind::HealthPickup;
  if (cloneName == "Magnet") return DropKind::Magnet;
  if (cloneName == "50Coin") return DropKind::Gold50;
  return std::nullopt;
}

void DropOnDestroy::OnFirstFrame() {
  // The flag keeps the chance from being halved a second time.
  if (halved_ || BattleMode(GetWorld()) != game_mode::kInfinite) return;
  halved_ = true;
  for (DropItem& row : dropItems)
    if (row.item == "Coin") {
      row.chanceValue *= 0.5f;
      break;
    }
}

void DropOnDestroy::CheckDrop() {
  const int mode = BattleMode(GetWorld());
  if (isQuitting || mode == game_mode::kIntro) return;
  std::string chosen = basicDropItems;
  // Cow mode skips the table and drops the fallback.
  if (mode != game_mode::kCow) {
    if (dropItems.empty()) {
      platform::Log::Warning("List of drop");
      return;
    }
    std::vector<const DropItem*> candidates;
    Random& random = GetWorld().GetRandom();
    // Two rows of chance 0.5 leave the fallback a 0.5 × 0.5 = 0.25 chance.
    for (const DropItem& row : dropItems)
      if (random.Value() < row.chanceValue) candidates.push_back(&row);
    if (!candidates.empty()) chosen = candidates[size_t(random.Range(0, int(candidates.size())))]->dropItemObj;
  }
  SpawnPickUp(chosen, Position());
}

void DropOnDestroy::SpawnPickUp(std::string_view cloneName, glm::vec2 position) {
  const auto kind = KindOf(cloneName);
  // An unknown name drops nothing.
  if (!kind) return;
  if (auto* pickUps = BattleLink<DropPlacer>(GetWorld())) pickUps->UsePickUpObject(position, *kind);
}

void DestructableObject::TakeDamage(int) {
  GetWorld().Destroy(Owner());
  // This runs after Destroy, so it relies on the owner's components still being reachable within
  // this call.
  if (auto* table = Get<DropOnDestroy>()) table->CheckDrop();
}

}  // namespace ember
