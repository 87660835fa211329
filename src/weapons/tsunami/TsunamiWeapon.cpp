/*
 * Runs a wave attack in stages: the weapon's routine places the wave area and asks the system for
 * a run, the system releases copies of randomly picked lanes at intervals, and each copy glides
 * past the right edge of the view. The lanes stay inactive as templates. The flag isEndDuration
 * reports back: the routine clears it and the run's last wave sets it on arrival.
 */
#include "weapons/tsunami/TsunamiWeapon.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/util/Random.h"

namespace ember {

void TsunamiWeapon::UpadeteRange() {
  if (tsunamiSystem) tsunamiSystem->sizeRange = GetRange();
}

void TsunamiWeapon::Attack() { Start(AttackProcess(), "AttackProcess"); }

Routine TsunamiWeapon::AttackProcess() {
  co_await NextFrame();
  isEndDuration = false;
  Object& area = *fxObject1;
  area.SetActive(true);
  UpadeteRange();
  // The count is written anew for each run because InitUnitTsunami may lower it. Like the range,
  // it must be in place before that call.
  tsunamiSystem->tsunamiCount = weaponStats.numberOfAttacks;
  area.SetParent(nullptr);
  Object* leader = GameManager::instance ? GameManager::instance->currentCenterCharacter.Get() : nullptr;
  area.SetPosition(leader ? leader->Position() : Position());
  // A run with no lane would never bring its last wave home: the clock opens again at once.
  if (!tsunamiSystem->InitUnitTsunami()) isEndDuration = true;
}

glm::vec2 HalfView(const Camera& camera) {
  // On a screen twice as tall as wide, a half height of 10 gives a half width of 5.
  return {camera.halfHeight * Camera::kScreen.x / Camera::kScreen.y, camera.halfHeight};
}

void TsunamiSystem::OnFirstFrame() {
  if (Camera* camera = BattleLink<Camera>(GetWorld())) {
    const glm::vec2 half = HalfView(*camera);
    size_x_ = half.x;
    size_y_ = half.y;
  }
  isTsunami = false;
}

float TsunamiSystem::Left() const {
  Camera* camera = BattleLink<Camera>(GetWorld());
  return (camera ? camera->Position().x : Position().x) - size_x_;
}

float TsunamiSystem::Right() const {
  Camera* camera = BattleLink<Camera>(GetWorld());
  return (camera ? camera->Position().x : Position().x) + size_x_;
}

bool TsunamiSystem::InitUnitTsunami() {
  ramdomTsunami.clear();
  LttoNums.clear();
  std::erase_if(unitTsunamiList, [](const Ref<UnitTsunami>& lane) { return !lane; });
  for (const Ref<UnitTsunami>& lane : unitTsunamiList) {
    Object& wave = lane->Owner();
    wave.SetLocalScale({wave.LocalScale().x, sizeRange, 0});
    lane->isLoop = false;
    wave.SetPosition({Left(), wave.Position().y});
    wave.SetActive(false);
  }
  // Without this cap the loop below could never end, since it rejects lanes already picked: a
  // count of 5 with 3 lanes becomes 3.
  tsunamiCount = std::min(tsunamiCount, int(unitTsunamiList.size()));
  while (int(ramdomTsunami.size()) < tsunamiCount) {
    const int index = Random::Shared().Range(0, int(unitTsunamiList.size()));
    if (std::find(LttoNums.begin(), LttoNums.end(), index) != LttoNums.end()) continue;
    LttoNums.push_back(index);
    ramdomTsunami.push_back(unitTsunamiList[size_t(index)]);
  }
  waveIndex = 0;
  timer = 0;
  isTsunami = !ramdomTsunami.empty();
  return isTsunami;
}

void TsunamiSystem::OnFrame() {
  if (!isTsunami) return;
  // The timer starts at zero, so the first wave also waits out kRelease.
  if (timer < kRelease) {
    timer += GetWorld().GetTime().delta;
    return;
  }
  timer = 0;
  const int last = int(ramdomTsunami.size()) - 1;
  int i = waveIndex;
  bool isLast = false;
  // With three lanes, last is 2: waves 0 and 1 go out as ordinary ones, and wave 2 stops the
  // release and is marked as the last. A single lane is the last at once.
  if (i >= last) {
    isTsunami = false;
    isLast = true;
    i = last;
  }
  if (weaponBase) PlayEffectSound(weaponBase->effectSound, weaponBase->volume);
  if (UnitTsunami* lane = ramdomTsunami[size_t(i)].Get()) FireTsunami(*lane, isLast);
  ++waveIndex;
}

void TsunamiSystem::FireTsunami(UnitTsunami& lane, bool isLast) {
  Object& wave = GetWorld().Instantiate(lane.Owner(), nullptr);
  wave.SetPosition(lane.Position());
  wave.SetActive(true);
  auto& unit = *wave.Get<UnitTsunami>();
  unit.isEndUnitTsunami = isLast;
  unit.speed = tsunamiSpeed;
  unit.endPosition = {Right() + unit.endOffset, lane.Position().y};
  // This must follow SetActive, because OnEnable clears isLoop and the wave would then stand
  // still.
  unit.isLoop = true;
}

void UnitTsunami::OnFrame() {
  if (!isLoop) return;
  // The step shrinks with the distance left: at speed 1 and a delta of 0.02, a wave 10 units away
  // moves 0.2 and then 0.196. It nears its end without quite reaching it, hence the arrival
  // distance of 0.5 below. The clamp stops a long frame from overshooting.
  const float share = std::clamp(GetWorld().GetTime().delta * speed, 0.0f, 1.0f);
  const glm::vec2 at = Position();
  Owner().SetPosition(at + (endPosition - at) * share);
  if (glm::length(endPosition - Position()) >= 0.5f) return;
  isLoop = false;
  if (isEndUnitTsunami && tsunamiWeapon) tsunamiWeapon->isEndDuration = true;
  // Each run makes its waves anew, so an arrived one is done with for good.
  Owner().SetActive(false);
  GetWorld().Destroy(Owner());
}

}  // namespace ember
