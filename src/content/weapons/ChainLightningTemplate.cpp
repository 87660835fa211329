#include "content/weapons/TemplateParts.h"
#include "engine/render/LineRenderer.h"
#include "weapons/lightning/ChainLightningWeapon.h"

namespace ember::content {

/// A bolt drawn as a bright line from hop to hop, with a spark on the enemy it strikes.
Object& ChainLightningTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<ChainLightningWeapon, ChainLightningSystem>(templates, row, 0, 0.3f);
  parts.weapon->chainLightningSystem = *parts.system;
  auto& bolt = parts.attack->Add<ChainLightning>();
  bolt.weaponBase = *parts.weapon;
  bolt.chainLightningSystem = *parts.system;
  Object& line = parts.attack->Child("Line");
  auto& drawn = line.Add<LineRenderer>();
  drawn.worldSpace = true;
  drawn.width = 0.3f;  // a bolt that reads at a glance, not a hairline
  drawn.color = {1, 0.93f, 0.45f, 1};
  drawn.sortingOrder = 5;
  bolt.lightning = drawn;
  Sprite(*parts.attack, row.effect, {1.5f, 1.5f}, 6);
  return *parts.root;
}

}  // namespace ember::content
