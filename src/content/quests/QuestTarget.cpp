#include "battle/BattleLayers.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/QuestIndicator.h"

namespace ember::content {
namespace {

void OnEnemyLayer(Object& object) {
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
  // It never walks, but bullets and blades must meet it: a kinematic body meets the weapons' triggers.
  root.Add<Body>(BodyType::Kinematic);
  root.Add<CircleCollider>(look.radius);
  Object& figure = root.Child("Look");
  auto& sprite = figure.Add<SpriteRenderer>();
  sprite.sprite = look.art;
  sprite.size = look.size;
  sprite.pivot = {0.5f, 0.85f};
  sprite.sortingOrder = 1;
  enemy.visual = figure;
  enemy.enemySpriteRenderer = sprite;
  if (withArrow) root.Add<QuestIndicator>();
  OnEnemyLayer(root);
  return root;
}

Object& QuestRoot(Object& holder, const std::string& name) {
  Object& root = holder.Child(name);
  root.Child("AllObjects");
  return root;
}

}  // namespace ember::content
