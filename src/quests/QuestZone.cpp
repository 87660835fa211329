/*
 * Changes the safe zone of the current main game on behalf of quests. Each operation looks the
 * zone up afresh through `Zone` and does nothing when there is none, so no reference is kept
 * between calls. `Spin` and `Restore` belong together: one puts a JustSpin on the zone, the other
 * removes it.
 */
#include "quests/QuestZone.h"

#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "enemies/LimitedArea.h"
#include "enemies/skills/JustSpin.h"

namespace ember {

LimitedArea* QuestZone::Zone() {
  LevelMainGame* controller = LevelMainGame::Current();
  Object* zone = controller ? controller->safeZone.Get() : nullptr;
  return zone ? zone->Get<LimitedArea>() : nullptr;
}

glm::vec2 QuestZone::NormalSize() {
  const LevelMainGame* controller = LevelMainGame::Current();
  // Without a running main game the size falls back to 60 by 60.
  return controller ? glm::vec2{controller->safeZoneX, controller->safeZoneY} : glm::vec2{60, 60};
}

void QuestZone::Fit(glm::vec2 size, glm::vec2 centre) {
  if (LimitedArea* zone = Zone()) zone->ResizeMoveZone(size.x, size.y, centre);
}

void QuestZone::Spin(float degreesPerSecond) {
  LimitedArea* zone = Zone();
  if (!zone) return;
  JustSpin* spin = zone->Get<JustSpin>();
  // A spin already on the zone is reused, so a second call changes the speed instead of adding a
  // second turning component.
  if (!spin) spin = &zone->Owner().Add<JustSpin>();
  spin->rotationSpeed = degreesPerSecond;
}

void QuestZone::Restore() {
  LimitedArea* zone = Zone();
  if (!zone) return;
  if (JustSpin* spin = zone->Get<JustSpin>()) {
    spin->SetEnabled(false);  // it would turn once more before it is gone at the end of the frame
    zone->GetWorld().Destroy(*spin);
  }
  zone->Owner().SetLocalRotation(0);
  const GameManager* battle = GameManager::instance.Get();
  const Object* centre = battle ? battle->currentCenterCharacter.Get() : nullptr;
  const glm::vec2 size = NormalSize();
  // With no centre member to go by, the zone resizes where it stands.
  zone->ResizeMoveZone(size.x, size.y, centre ? centre->Position() : zone->Position());
}

}  // namespace ember
