#pragma once
#include <vector>

#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"

namespace ember {

class Enemy;
class QuestManager;

/// What the first generation of quests share. They came before the quest base and are started only by a
/// scene or template that asks for them: each moves to the quest's centre when first switched on, builds its
/// targets from the quest manager's two units when started, and reports its end to the manager. Their
/// targets count only when a damage zone fells them; a plain death does not reach them.
class QuestLevel : public EnemyDeathListener {
public:
  Ref<QuestManager> questManager;
  Ref<Object> allObjects;
  bool isNowQuest = false;

  ~QuestLevel() override = default;
  virtual void StartQuest() = 0;
  void OnEnemyDied(Enemy& enemy, bool byDamageZone) override;

protected:
  /// A target under `allObjects` fell to a damage zone; the quest's own count.
  virtual void OnTargetFell(Enemy& target) = 0;
  void ToQuestCentre(Component& self);
  /// `isNowQuest` off, `allObjects` hidden, and the end reported once.
  void Clear();
  int BossHp() const;
  int BossDamage() const;
  glm::vec2 QuestCentre(const Component& self) const;
  /// The member the camera follows, or nullptr.
  static Object* Followed();
  /// The timed quests' clock: it runs from creation, started or not, and says when a running quest has
  /// passed its 240 s.
  bool TimeUp(float& time, float delta) const {
    time += delta;
    return isNowQuest && time > kQuestSeconds;
  }
  static constexpr float kQuestSeconds = 240;
};

}  // namespace ember
