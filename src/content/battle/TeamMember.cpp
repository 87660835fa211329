/*
 * Assembles one hero of the player's team as a tree of objects: physics body, figures, health bar,
 * pick-up range and weapon holder. BuildTeamMember creates the parts and ties them together
 * through the Character, which ends up referring to its mover, coins, figure list, bar, range
 * controller and weapons. Parts are added before the fields that refer to them are set, so the
 * order of the steps matters.
 */
#include <fmt/format.h>

#include "battle/BattleLayers.h"
#include "battle/Character.h"
#include "battle/CharacterList.h"
#include "battle/Coins.h"
#include "battle/GetItemTriggerController.h"
#include "battle/PlayerMove.h"
#include "battle/StageTime.h"
#include "battle/TurnLeftRight.h"
#include "content/battle/BattleParts.h"
#include "engine/animation/Bob.h"
#include "engine/animation/HitFlash.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "weapons/WeaponManager.h"

namespace ember::content {
namespace {

constexpr int kHeroCount = 60;
constexpr float kHeroSize = 1.5f;
constexpr float kPickUpRange = 2.2f;
constexpr platform::Color kHurt{1, 0.3f, 0.3f, 1};

/// Every hero's figure, hidden until the member's position picks one.
Object& BuildFigures(Object& member, Character& life) {
  // BuildTeamMember looks this child up again by name, so the two strings must stay equal.
  Object& visual = member.Child("CharacterList");
  auto& list = visual.Add<CharacterList>();
  list.character = life;
  visual.Add<TurnLeftRight>();
  auto& flash = visual.Add<HitFlash>();
  flash.duration = 0.2f;
  life.hitFlash = flash;
  for (int hero = 0; hero < kHeroCount; ++hero) {
    // The object's name carries the plain number while its sprite is padded to two digits: hero 7
    // is the child "hero_7" showing "hero_07".
    Object& figure = visual.Child(fmt::format("hero_{}", hero));
    auto& sprite = figure.Add<SpriteRenderer>();
    sprite.sprite = fmt::format("hero_{:02d}", hero);
    sprite.size = {kHeroSize, kHeroSize};
    sprite.pivot = {0.5f, 0.82f};  // the feet stand on the member's point
    figure.SetActive(false);
  }
  return visual;
}

}  // namespace

StatusBar& BuildHpBar(Object& member) {
  Object& bar = member.Child("HpBar");
  bar.SetLocalPosition({0, -0.42f});
  auto& back = bar.Add<SpriteRenderer>();
  back.sprite = "bar_back";
  back.size = {1.0f, 0.2f};
  back.sortingOrder = 5;
  Object& fill = bar.Child("Fill");
  // The fill is 0.92 wide and grows from its left end, so it runs from -0.46 to 0.46 and leaves a
  // rim of 0.04 on each side of the back, which is 1.0 wide.
  fill.SetLocalPosition({-0.46f, 0});
  auto& green = fill.Add<SpriteRenderer>();
  green.sprite = "bar_fill_green";
  green.size = {0.92f, 0.12f};
  green.pivot = {0, 0.5f};  // shrinks towards its left end
  green.sortingOrder = 6;
  auto& status = bar.Add<StatusBar>();
  status.bar = fill;
  return status;
}

// Slots count from 1 while the Character's order counts from 0: slot 1 makes "PlayerCharacter_1"
// with order 0.
Object& BuildTeamMember(Object& team, int slot, Object& deathPuff) {
  Object& member = team.Child(fmt::format("PlayerCharacter_{}", slot));
  member.SetLayer(BattleLayers::player);
  auto& body = member.Add<Body>(BodyType::Dynamic);
  // Keeps collisions from spinning the hero, which would tilt the figures and the bar with it.
  body.SetFixedRotation(true);
  member.Add<CircleCollider>(0.38f);
  auto& life = member.Add<Character>();
  life.orderCharacter = slot - 1;
  life.hitColor = kHurt;
  life.deathPuff = deathPuff;
  auto& mover = member.Add<PlayerMove>();
  mover.character = life;
  mover.rgbd2d = body;
  life.playerMove = mover;
  life.coins = member.Add<Coins>();
  auto& bob = member.Add<Bob>();
  bob.height = 0.12f;

  // Must run before the lookup below, which dereferences the child it creates.
  BuildFigures(member, life);
  life.characterList = member.Find("CharacterList")->Get<CharacterList>();
  life.hpBar = BuildHpBar(member);

  // The range is an object of its own because it needs another layer than the member; its collider
  // is a trigger, so it notices things without pushing them.
  Object& range = member.Child("ItemRange");
  range.SetLayer(BattleLayers::itemRange);
  range.Add<CircleCollider>(kPickUpRange).SetTrigger(true);
  // The leader's mark: the reach of its pick-up range, growing with the range bonus.
  Object& mark = range.Child("RangeCircle");
  auto& circle = mark.Add<SpriteRenderer>();
  circle.sprite = "range_circle";
  // The collider takes a radius and the sprite a full width: a range of 2.2 gives a mark 4.4
  // across.
  circle.size = {2 * kPickUpRange, 2 * kPickUpRange};
  circle.opacity = 0.55f;
  circle.sortingOrder = -30;  // on the ground, under everything that stands on it
  mover.aimPoint = mark;
  auto& reach = member.Add<GetItemTriggerController>();
  reach.itemTriggerRange = range.Add<ItemTriggerRange>();
  life.getItemTriggerController = reach;

  Object& weapons = member.Child("Weapons");
  auto& arms = member.Add<WeaponManager>();
  arms.weaponObjectsContainer = weapons;
  life.weapons = weapons;
  return member;
}

}  // namespace ember::content
