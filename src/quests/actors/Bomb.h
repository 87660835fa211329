#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class Enemy;
class Quest9;
class SpriteRenderer;
class WorldText;

/// The timed bomb a bomber carries. Armed, it counts down 100 s above the bomber, turns red for the last 10
/// and blinks its blast area for the last 3; then it goes off where it is, hurting every member inside the
/// blast once with 30 of the stage's damage units, and takes its carrier with it. A bomber killed first
/// takes the bomb with it unexploded. When one bomb of the bomber quest goes off, the quest stops counting
/// bombers and every other bomb of it stops blinking.
class Bomb : public Behaviour<Bomb> {
public:
  static constexpr float kFuseSeconds = 100;

  Ref<Quest9> quest9;  // the bomber quest that placed it; empty for a bomber of another quest
  Ref<Enemy> enemy;    // the carrier
  MemberList charList;
  RoutineHandle warning;
  float time = 0;
  Ref<WorldText> timer;
  Ref<SpriteRenderer> rangeSprite;
  int damage = 0;
  Ref<Object> effect;  // the blast, hidden until it goes off

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override { charList.Enter(other); }
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }

  /// Arms the bomb: 100 s on the fuse.
  void QuestStart();
  void Explode();

private:
  Routine Fuse();
  Routine Blink();
  bool armed_ = false;
};

}  // namespace ember
