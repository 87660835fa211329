/*
 * Runs a bomb from `QuestStart` to `Explode` on two clocks. The `Fuse` routine decides when it
 * goes off, while `time`, counted down in `OnFrame`, drives the label and the start of `Blink`.
 * Bombs of the same quest share its `isBoom` flag, which the first explosion sets.
 */
#include "quests/actors/Bomb.h"

#include <cmath>

#include "battle/LevelMainGame.h"
#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "quests/Quest9.h"
#include "quests/QuestManager.h"

namespace ember {

void Bomb::OnCreate() {
  if (Object* blast = effect.Get()) blast->SetActive(false);
  if (!enemy) enemy = Owner().GetInParent<Enemy>(true);
}

void Bomb::QuestStart() {
  warning = {};
  time = kFuseSeconds;
  const QuestManager* manager = quest9 ? quest9->questManager.Get() : nullptr;
  // A bomb without a Quest9 asks the current main game for its quest manager. If that fails too,
  // the damage is 0.
  if (!manager)
    if (const LevelMainGame* controller = LevelMainGame::Current())
      manager = dynamic_cast<const QuestManager*>(controller->questManager.Get());
  damage = 30 * (manager ? manager->bossDamage : 0);
  if (SpriteRenderer* range = rangeSprite.Get()) range->SetEnabled(false);
  if (WorldText* label = timer.Get()) label->color = platform::Color::White();
  armed_ = true;
  Start(Fuse(), "Fuse");
}

void Bomb::OnFrame() {
  if (!armed_) return;
  time -= GetWorld().GetTime().delta;
  if (WorldText* label = timer.Get()) {
    // Rounded up, so 99.2 reads 100 and 0 appears only once the time is used up; the lower bound
    // keeps the label from going negative.
    label->text = std::to_string(int(std::ceil(std::max(time, 0.0f))));
    if (time < 10) label->color = {1, 0, 0, 1};
  }
  // The handle, emptied in `QuestStart`, keeps later frames from starting a second blink.
  if (time < 3 && !warning) warning = Start(Blink(), "Blink");
}

Routine Bomb::Blink() {
  while (true) {
    // Looked at once per blink of 0.2 s, so the blinking may run on that long after another bomb
    // goes off.
    if (const Quest9* quest = quest9.Get(); quest && quest->isBoom) {
      if (SpriteRenderer* range = rangeSprite.Get()) range->SetEnabled(false);
      co_return;
    }
    if (SpriteRenderer* range = rangeSprite.Get()) range->SetEnabled(true);
    co_await Seconds(0.1f);
    if (SpriteRenderer* range = rangeSprite.Get()) range->SetEnabled(false);
    co_await Seconds(0.1f);
  }
}

Routine Bomb::Fuse() {
  co_await Seconds(kFuseSeconds);
  Explode();
}

void Bomb::Explode() {
  armed_ = false;
  // The bomb leaves its carrier first, so that the carrier's death below does not act on it as a
  // child.
  Owner().SetParent(nullptr);
  // Set before the carrier dies, so whatever reacts to that death already finds the flag raised.
  if (Quest9* quest = quest9.Get()) quest->isBoom = true;
  charList.HurtAll(damage);
  if (Object* blast = effect.Get()) {
    // The blast is taken out from under the bomb, or switching the bomb off below would hide it
    // too.
    blast->SetParent(nullptr);
    blast->SetActive(true);
  }
  if (Enemy* carrier = enemy.Get()) carrier->Die();
  Owner().SetActive(false);
}

}  // namespace ember
