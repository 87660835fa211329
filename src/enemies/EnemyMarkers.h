#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Marks the attack effect on an enemy's visual: its first child, switched on at each contact attack.
class EnemyAttack : public Behaviour<EnemyAttack> {};

/// Marks the one object that holds the boss HP slider, active or not.
class BossHPBar : public Behaviour<BossHPBar> {};

}  // namespace ember
