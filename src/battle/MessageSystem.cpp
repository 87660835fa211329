/*
 * Shows damage numbers from a fixed pool: OnFirstFrame makes the copies of the template,
 * PostMessage hands them out in turn, and DamageMessage lifts, fades and hides each one until it
 * is taken again.
 */
#include "battle/MessageSystem.h"

#include <algorithm>

#include "engine/render/WorldText.h"

namespace ember {

Ref<MessageSystem> MessageSystem::instance;

void DamageMessage::OnFrame() {
  const float delta = GetWorld().GetTime().delta;
  ttl -= delta;
  SetPosition(Position() + glm::vec2(0, riseSpeed * delta));
  // With a fadeTime of 0.5 and 0.25 seconds left, the opacity is 0.5. A fadeTime of zero skips the
  // division and stays opaque.
  if (text) text->opacity = fadeTime > 0 ? std::clamp(ttl / fadeTime, 0.0f, 1.0f) : 1;
  if (ttl < 0) Owner().SetActive(false);
}

void MessageSystem::OnFirstFrame() {
  messagePool.clear();
  if (!damageMessage) return;
  for (int i = 0; i < objectCount; ++i) {
    Object& copy = GetWorld().Instantiate(*damageMessage, &Owner());
    WorldText* label = copy.GetInChildren<WorldText>(true);
    messagePool.push_back(label);
    copy.SetActive(false);
  }
}

void MessageSystem::PostMessage(const std::string& text, glm::vec2 worldPosition, platform::Color damageColor,
                                bool isMonsterDamage, bool isCriticalHit) {
  if (isMuted || messagePool.empty()) return;
  WorldText* label = messagePool[size_t(count)].Get();
  // A pool of 3 is used in the order 0, 1, 2, 0. The check for an empty pool above keeps this
  // remainder from dividing by zero.
  count = (count + 1) % int(messagePool.size());
  if (!label) return;
  platform::Color colour = kTeamDamage;
  if (isMonsterDamage) {
    // A critical hit in the plain colour shows gold; a weapon's own colour wins over it.
    const bool plain = damageColor.r == 1 && damageColor.g == 1 && damageColor.b == 1;
    colour = isCriticalHit && plain ? kCritical : damageColor;
  }
  label->color = colour;
  label->text = text;
  // The label's last use may have faded it to 0.
  label->opacity = 1;
  // A number taken over while still showing keeps the time it has left.
  DamageMessage* life = label->Owner().GetInParent<DamageMessage>(true);
  Object& number = life ? life->Owner() : label->Owner();
  number.SetActive(true);
  number.SetPosition(worldPosition);
}

}  // namespace ember
