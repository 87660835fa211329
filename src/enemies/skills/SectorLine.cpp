#include "enemies/skills/SectorLine.h"

#include "enemies/skills/SkillRange.h"
#include "engine/render/LineRenderer.h"

namespace ember {

void SectorLine::OnFirstFrame() {
  if (Object* ring = circle.Get()) ring->SetLocalScale({2 * radius, 2 * radius, 1});
  Object* outline = fan.Get();
  if (!outline) return;
  // The outline is drawn from +x round to `angle` and turned back by half, so it is centred on +x.
  outline->SetLocalRotation(-angle / 2);
  auto* line = outline->Get<LineRenderer>();
  if (!line) line = &outline->Add<LineRenderer>();
  line->worldSpace = false;
  line->closed = true;
  line->width = width;
  line->color = color;
  line->points = {{0, 0}};
  for (int k = 0; k <= 32; ++k) line->points.push_back(BossSkillTools::Heading(angle * float(k) / 32) * radius);
}

}  // namespace ember
