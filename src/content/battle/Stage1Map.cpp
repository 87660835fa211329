/*
 * Builds the first stage's map by handing its number to the shared builder.
 */
#include "content/battle/BattleScene.h"
#include "content/stages/StageMaps.h"

namespace ember::content {

void BuildStage1Map(World& world) { BuildStageMap(world, 1); }

}  // namespace ember::content
