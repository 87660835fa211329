#pragma once
#include <vector>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// The magic circle of a rooting boss: if anyone stands in it when it closes, the whole team is held for
/// 2 s, each member under a root effect.
class Snare : public Behaviour<Snare> {
public:
  Ref<Object> snareEffectTemplate;
  std::vector<Ref<Object>> snareEffectList;  // one per formation entry
  MemberList charList;

  /// Roots the team if anyone is inside; run by the circle's skill, since the circle closes at once.
  Routine SnareChar();
  void HideEffects();
  /// Lets every member walk again and hides the roots.
  void Release();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override { charList.Enter(other); }
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
