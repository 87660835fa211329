/*
 * On start the shared zone takes the quest's own size round its centre; when the time is up,
 * `ClearQuest` gives back the zone's normal size.
 */
#include "quests/legacy/QuestLevel4.h"

#include "enemies/LimitedArea.h"
#include "quests/QuestZone.h"

namespace ember {

void QuestLevel4::StartQuest() {
  if (LimitedArea* zone = QuestZone::Zone()) zone->ResizeMoveZone(sizeX, sizeY, QuestCentre(*this));
  isNowQuest = true;
}

void QuestLevel4::OnFrame() {
  if (TimeUp(time, GetWorld().GetTime().delta)) ClearQuest();
}

void QuestLevel4::ClearQuest() {
  if (LimitedArea* zone = QuestZone::Zone()) {
    const Object* followed = Followed();
    // With nobody followed, the zone keeps its present centre.
    zone->ResizeMoveZone(zone->safeZoneX, zone->safeZoneY, followed ? followed->Position() : zone->Position());
  }
  Clear();
}

}  // namespace ember
