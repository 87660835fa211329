#pragma once

#include <vector>

#include "Effects.h"

namespace soundgen {

/// The quests' effects, made and levelled as the game's other effects are.
std::vector<Effect> MakeQuestEffects();

}  // namespace soundgen
