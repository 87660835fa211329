/*
 * Recomputes the fan's triangle each frame and hands it to the line renderer in local space, so it
 * turns with its object.
 */
#include "enemies/skills/FanShape.h"

#include "enemies/skills/SkillRange.h"
#include "engine/render/LineRenderer.h"

namespace ember {

void FanShape::OnFirstFrame() {
  if (!meshRenderer) meshRenderer = Get<LineRenderer>();
  OnFrame();
}

void FanShape::OnFrame() {
  // At 30 degrees the corners lie at -15 and +15.
  fanMesh = {{0, 0}, BossSkillTools::Heading(-angle / 2) * radius, BossSkillTools::Heading(angle / 2) * radius};
  if (LineRenderer* line = meshRenderer.Get()) {
    line->worldSpace = false;
    line->closed = true;
    line->points = fanMesh;
  }
}

}  // namespace ember
