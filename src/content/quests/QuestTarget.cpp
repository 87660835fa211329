/*
 * Builds the base that quest targets share: an Enemy with a body, a solid circle and its look, to
 * which hazards and quests add their own parts. The root is switched off before it gets a
 * component, and the layer is set last, because that pass reaches only the children that exist by
 * then.
 */
#include "battle/BattleLayers.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "enemies/Enemy_LeftRight.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/QuestIndicator.h"

namespace ember::content {
namespace {

void OnEnemyLayer(Object& object) {
  // A negative index means there is no such layer; the objects then keep the one they have.
  if (BattleLayers::enemy < 0) return;
  object.SetLayer(BattleLayers::enemy);
  for (size_t i = 0; i < object.ChildCount(); ++i) OnEnemyLayer(object.ChildAt(i));
}

}  // namespace

Object& QuestTarget(Object& parent, const std::string& name, const TargetLook& look, bool withArrow) {
  Object& root = parent.Child(name);
  root.SetActive(false);
  auto& enemy = root.Add<Enemy>();
  enemy.enemyTypeState = Enemy::EnemyType::Obstacle;
  enemy.stats.moveSpeed = 0;
  // A walker is pushed about like any enemy, so that it never shoves the team; one that stands is
  // immovable, and a kinematic body still meets the weapons' triggers.
  auto& body = root.Add<Body>(look.walks ? BodyType::Dynamic : BodyType::Kinematic);
  body.SetFixedRotation(true);
  body.SetLinearDamping(2);
  root.Add<CircleCollider>(look.radius);
  Object& visual = root.Child("Look");
  // The sprite sits one level below the Animator's object, because the walk clip finds it by the
  // name "Figure"; both names must stay the same.
  Object& figure = visual.Child("Figure");
  auto& sprite = figure.Add<SpriteRenderer>();
  sprite.sprite = look.art;
  sprite.size = look.size;
  sprite.pivot = {0.5f, 0.85f};
  sprite.sortingOrder = 1;
  if (look.walks) {
    auto clip = std::make_shared<AnimationClip>("walk", true);
    // For art "x" the keys show x at 0, x_step at 0.25 and x again at 0.5, so a walker needs a
    // second picture with that suffix.
    clip->Frames("Figure", {{0, look.art}, {0.25f, look.art + "_step"}, {0.5f, look.art}});
    auto& animator = visual.Add<Animator>();
    animator.AddState(clip);
    animator.defaultState = "walk";
    visual.Add<Enemy_LeftRight>();
  }
  enemy.visual = visual;
  enemy.enemySpriteRenderer = sprite;
  if (withArrow) root.Add<QuestIndicator>();
  OnEnemyLayer(root);
  return root;
}

Object& QuestRoot(Object& holder, const std::string& name) {
  Object& root = holder.Child(name);
  // BuildQuest8 looks this child up by name and uses the result unchecked, so the name must not
  // change alone.
  root.Child("AllObjects");
  return root;
}

}  // namespace ember::content
