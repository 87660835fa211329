/*
 * Runs the tester's tools: the frame-rate overlay with its cheats, and a box that marks dummies.
 * The overlay's flags are applied again every frame, so changing a flag is enough to show or hide
 * its part.
 */
#include "battle/DebugTools.h"

#include <fmt/format.h>
#include <cmath>

#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Label.h"

namespace ember {

void ShowFPS::OnFrame() {
  // Each frame closes a tenth of the gap to the newest frame time: from 0.020, a 0.030 frame gives
  // 0.021. Unscaled time keeps the reading independent of the game's time scale.
  deltaTime += (GetWorld().GetTime().unscaledDelta - deltaTime) * 0.1f;
  if (fpsLabel) fpsLabel->Owner().SetActive(showFPS);
  if (showFPS && fpsLabel) fpsLabel->SetText(Text());
  if (devToolCanvas) devToolCanvas->SetActive(showDevTool);
}

std::string ShowFPS::Text() const {
  return deltaTime > 0 ? fmt::format("{:.0f} fps", 1 / deltaTime) : std::string("0 fps");
}

void ShowFPS::OnClick_Mission() {
  if (LevelMainGame* controller = LevelMainGame::Current()) controller->endTutorial = true;
}

void ShowFPS::OnClick_LevelUp() {
  // Adds just what is still lacking: with a threshold of 100 and 30 gained, it adds 70.
  if (gameManager_Lvl) gameManager_Lvl->AddExperience(gameManager_Lvl->Threshold() - gameManager_Lvl->experience);
}

void DebuggingRange::OnFirstFrame() {
  if (!center) return;
  const glm::vec3 scale = center->LocalScale();
  center->SetLocalScale(glm::vec3(rangeAttack * scale.x, rangeAttack * scale.y, 0));
}

void DebuggingRange::OnFrame() {
  if (!center) return;
  const glm::vec2 size = glm::vec2(center->LocalScale()) * vector2;
  for (Collider* hit : PhysicsWorld::Of(GetWorld()).OverlapBox(center->Position(), size, center->Rotation()))
    if (auto* dummy = hit->Owner().Get<DebugginMon>()) dummy->TakeDamage();
}

}  // namespace ember
