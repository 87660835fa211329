#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

class WorldText;

/// A number standing where a hit landed: it drifts up and hides itself after `timeToLive`.
class DamageMessage : public Behaviour<DamageMessage> {
public:
  float timeToLive = 2;
  float ttl = 0;
  Ref<WorldText> text;
  platform::Color textOrignColor = platform::Color::White();
  float riseSpeed = 0.6f;  // world units per second
  float fadeTime = 0.3f;   // the last seconds of its life it fades out

  void OnEnable() override { ttl = timeToLive; }
  void OnFrame() override;
};

/// The battle's floating damage numbers: a ring of reusable number objects. Each hit takes the next one in
/// the ring, in use or not: white (or the weapon's colour) on enemies, red on team members.
class MessageSystem : public Behaviour<MessageSystem> {
public:
  static Ref<MessageSystem> instance;

  Ref<Object> damageMessage;  // the template; it or its first child carries the text
  std::vector<Ref<WorldText>> messagePool;
  int objectCount = 10;
  int count = 0;
  /// While set, nothing is shown (a stretch of the intro run).
  bool isMuted = false;

  static constexpr platform::Color kTeamDamage{1, 0, 0, 1};
  static constexpr platform::Color kCritical{1, 235 / 255.0f, 4 / 255.0f, 1};

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void PostMessage(const std::string& text, glm::vec2 worldPosition, platform::Color damageColor, bool isMonsterDamage,
                   bool isCriticalHit);
  void PostMessage(const std::string& text, glm::vec2 worldPosition, bool isMonsterDamage, bool isCriticalHit) {
    PostMessage(text, worldPosition, platform::Color::White(), isMonsterDamage, isCriticalHit);
  }
};

}  // namespace ember
