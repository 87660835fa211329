/*
 * Walks a weapon's object tree and swaps one physics layer for another.
 */
#include "weapons/WeaponLayers.h"

#include "engine/scene/Object.h"

namespace ember {

void WeaponLayers::ChangeLayerOfEnemyChildren(Object& root) {
  // Either layer still at -1 means the layers are not set yet.
  if (weapon < 0 || weaponEnemy < 0) return;
  if (root.Layer() == weapon) root.SetLayer(weaponEnemy);
  for (size_t i = 0; i < root.ChildCount(); ++i) ChangeLayerOfEnemyChildren(root.ChildAt(i));
}

}  // namespace ember
