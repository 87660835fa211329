/*
 * Creates all rocks once and reuses them for each shower. AttackStart hides them and starts a
 * routine that places and shows them in turn, then switches the area off.
 */
#include "enemies/skills/BossMeteor.h"

#include "enemies/skills/SkillRange.h"

namespace ember {

void BossMeteor::OnFirstFrame() {
  Object* source = meteorTemplate.Get();
  if (!source) return;
  source->SetActive(false);
  // Without a pool of their own the rocks become children of the area and are hidden along with
  // it.
  Object* pool = meteorPool ? meteorPool.Get() : &Owner();
  for (int i = 0; i < meteorCount; ++i) meteorList.push_back(GetWorld().Instantiate(*source, pool));
}

void BossMeteor::AttackStart() {
  for (const Ref<Object>& meteor : meteorList)
    if (meteor) meteor->SetActive(false);
  if (Owner().ActiveInHierarchy()) Start(MakeMeteor(), "MakeMeteor");
}

// The index must lie within meteorList; it is not checked.
void BossMeteor::ReSummonMeteor(int i) {
  Object* meteor = meteorList[size_t(i)].Get();
  if (!meteor) return;
  meteor->SetPosition(Position() + BossSkillTools::InsideUnitCircle(GetWorld()) * meteorDistance);
  meteor->SetActive(true);
}

Routine BossMeteor::MakeMeteor() {
  // With the defaults, 2 s over 30 rocks is about 0.067 s between falls. The test avoids a
  // division by zero.
  const float interval = meteorCount > 0 ? meteorTime / float(meteorCount) : 0;
  co_await Seconds(wait);
  for (int i = 0; i < int(meteorList.size()); ++i) {
    ReSummonMeteor(i);
    co_await Seconds(interval);
  }
  // Leaves the last rock time to fall before the area is switched off.
  co_await Seconds(wait);
  Owner().SetActive(false);
}

}  // namespace ember
