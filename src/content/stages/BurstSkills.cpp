/*
 * Builds two shot bursts on a boss's look, one of moths with a drawn warning and one of plain
 * shots with an entrance effect. Each hangs a range trigger and a switched-off shot under a child
 * object and hands them to its skill component.
 */
#include <memory>

#include "content/stages/BossSkillKit.h"
#include "content/stages/SkillBuilders.h"
#include "enemies/skills/BossSkill_IntroBoss.h"
#include "enemies/skills/Bullet_IntroBoss.h"
#include "enemies/skills/Butter.h"
#include "enemies/skills/ButterAttack.h"
#include "enemies/skills/FanShape.h"
#include "enemies/skills/IntroBossButter.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"

namespace ember::content::skill_builders {

using namespace skill_kit;

void MothBurst(Object& look, const SkillLook& kind) {
  // Shared by the range trigger and the warning, so the drawn fan reaches as far as the skill
  // does.
  const float reach = 8;
  Object& skill = look.Child("MothBurst");
  Trigger(skill, reach);
  auto& burst = skill.Add<ButterAttack>();
  burst.count = 3;
  burst.coolTime = 3.5f;
  burst.duration = 2;
  burst.speed = 6;
  burst.shootCount = 6;
  Object& moth = skill.Child("Moth");
  Trigger(moth, 0.3f);
  moth.Add<Butter>();
  Object& figure = moth.Child("Figure");
  Picture(figure, "fx_moth", {1.1f, 1.1f}, 4);
  auto flutter = std::make_shared<AnimationClip>("flutter", true);
  // The clip sits on the figure, not on the moth, so squashing the art leaves the moth's 0.3
  // trigger alone.
  flutter->Scale("", {{0, {1, 1}}, {0.08f, {1, 0.7f}}, {0.16f, {1, 1}}});
  auto& animator = figure.Add<Animator>();
  animator.AddState(flutter);
  animator.defaultState = "flutter";
  moth.SetActive(false);
  burst.butterTemplate = moth;
  burst.butterPool = skill.Child("Moths");
  // The spread the burst will take, drawn from the boss towards the member it winds up at.
  Object& warning = skill.Child("BurstWarning");
  auto& fan = warning.Add<FanShape>();
  fan.radius = reach;
  // Reads `count` after it was set above: 3 gives 15 * 2 + 12 = 42 degrees, and a higher count
  // widens the warning.
  fan.angle = 15.0f * float(burst.count - 1) + 12;
  auto& outline = warning.Add<LineRenderer>();
  outline.width = 0.12f;
  outline.color = {1, 0.55f, 0.3f, 0.85f};
  outline.sortingOrder = -6;
  fan.meshRenderer = outline;
  warning.SetActive(false);
  burst.warning = warning;
  (void)kind;
}

void IntroFan(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("IntroFan");
  Trigger(skill, 7);
  auto& fan = skill.Add<BossSkill_IntroBoss>();
  // The shot type is named because the plain Projectile would put a common Bullet on it.
  fan.bulletTemplate = Projectile<Bullet_IntroBoss>(skill, "Shot", kind.bullet, 0.28f, 0);
  fan.bulletSpeed = 5;
  // Its arrival: a burst of embers round it that dies down on its own.
  Object& entrance = look.Child("Entrance");
  Picture(entrance, "fx_explosion_zone", {kind.size * 1.6f, kind.size * 1.6f}, -4).opacity = 0.7f;
  entrance.Add<IntroBossButter>();
}

}  // namespace ember::content::skill_builders
