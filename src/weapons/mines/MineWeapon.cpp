/*
 * Lays pooled mines and takes each through armed, exploding and hidden. isEnd separates armed from
 * exploded, and a mine is taken again only when it is both exploded and hidden.
 */
#include "weapons/mines/MineWeapon.h"

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "weapons/explosion/RocketBoom.h"

namespace ember {

float MineSystem::Cycle() {
  Object& made = TakeFromPool([](const Object& mine) {
    const auto* laid = mine.Get<Mine>();
    return !mine.ActiveSelf() && laid && laid->isEnd;
  });
  made.SetPosition(Position());
  // Arming comes before activation, because OnFrame hides an active mine whose isEnd is still
  // true.
  if (Mine* mine = made.Get<Mine>()) mine->MineSetting();
  made.SetActive(true);
  return weapon->GetCooldownTime();
}

void Mine::MineSetting() {
  isEnd = false;
  if (mineObj) mineObj->SetActive(true);
  if (boomEffect) boomEffect->SetActive(false);
  const float size = weapon ? weapon->GetRange() : 1;
  if (boomSize) boomSize->SetLocalScale(glm::vec2{size, size});
}

void Mine::OnFrame() {
  // A mine without an effect has nothing to wait for and hides on its next frame.
  if (isEnd && !(boomEffect && boomEffect->ActiveSelf())) Owner().SetActive(false);
}

void Mine::OnTriggerEnter(Collider& other) {
  if (!isEnd && other.Owner().Get<Enemy>()) Boom();
}

void Mine::Boom() {
  if (mineObj) mineObj->SetActive(false);
  if (boomEffect) boomEffect->SetActive(true);
  if (boom) boom->Boom();
  if (weapon) PlayEffectSound(weapon->effectSound, weapon->volume);
  isEnd = true;
}

}  // namespace ember
