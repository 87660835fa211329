#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/BattleLinks.h"
#include "enemies/IDamageable.h"
#include "engine/scene/World.h"

namespace ember {

/// One row of a drop table: a pick-up by its template's name and the row's chance from 0 to 1.
struct DropItem {
  std::string item;         // the row's name; "Coin" is halved in infinite mode
  std::string dropItemObj;  // the pick-up's name: "Coin", "Diamond", "Empty", "Health Pickup", "Magnet", "50Coin"
  float chanceValue = 0;
};

/// The drop table of an enemy or a destructible object: when it dies, one pick-up may be left where it stood.
/// Every row is rolled on its own; of the rows that come up one is taken at random, and with none the
/// fallback drops.
class DropOnDestroy : public Behaviour<DropOnDestroy> {
public:
  std::vector<DropItem> dropItems;
  std::string basicDropItems = "Empty";
  bool isQuitting = false;

  /// The pick-up kind of a template name; nothing for an unknown name.
  static std::optional<DropKind> KindOf(std::string_view cloneName);

  void OnFirstFrame() override;
  void OnQuit() override { isQuitting = true; }
  void CheckDrop();
  void SpawnPickUp(std::string_view cloneName, glm::vec2 position);

private:
  bool halved_ = false;
};

/// Something in the field that any plain weapon hit breaks, leaving its drop. Damage zones leave it alone.
class DestructableObject : public Behaviour<DestructableObject>, public IDamageable {
public:
  void TakeDamage(int damage) override;
  void TakeDamage(int, SpecialWeapon, platform::Color) override {}
};

}  // namespace ember
