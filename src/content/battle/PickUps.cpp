/*
 * Builds the things that lie on the battlefield: pick-ups in two forms, and the dust puff. Both
 * forms get picture, trigger, kind and sound from Collectable, and then an effect component that
 * carries the amount. The pooled form gathers all kinds as switched-off children under one body,
 * while the loose form is a single collectable with a body of its own. The puff is a picture with
 * a time limit.
 */
#include "battle/BattleLayers.h"
#include "battle/EffectTimers.h"
#include "battle/GetItem.h"
#include "battle/PickUp.h"
#include "battle/PickUpEffects.h"
#include "battle/PickUpItemType.h"
#include "content/battle/BattleParts.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace ember::content {
namespace {

constexpr int kGemExperience = 30;

/// The collectable part of a pick-up: its picture, its trigger and its kind.
Object& Collectable(Object& parent, const std::string& name, const std::string& sprite, float size,
                    GetItem::ItemState kind, const std::string& sound) {
  Object& child = parent.Child(name);
  child.SetLayer(BattleLayers::pickUp);
  auto& picture = child.Add<SpriteRenderer>();
  picture.sprite = sprite;
  picture.size = {size, size};
  picture.sortingOrder = -10;  // under the actors that walk over it
  // The trigger keeps this radius whatever the picture's size: the box drawn 0.8 wide and the coin
  // drawn 0.5 wide are collected from the same distance.
  child.Add<CircleCollider>(0.3f).SetTrigger(true);
  child.Add<GetItem>().ItemNameState = kind;
  child.Add<PickUp>().pickUpSound = sound;
  return child;
}

}  // namespace

Object& BuildPooledPickUp(Object& templates) {
  Object& root = templates.Child("PickUp");
  root.SetLayer(BattleLayers::pickUp);
  // One body on the root serves the triggers of all its children, so they get none of their own.
  root.Add<Body>(BodyType::Kinematic);
  auto& kinds = root.Add<PickUpItemType>();
  Object& box = Collectable(root, "box", "pickup_box", 0.8f, GetItem::ItemState::Box, "chest_open");
  Object& coin = Collectable(root, "coin", "pickup_coin", 0.5f, GetItem::ItemState::Coin, "coin");
  coin.Add<CoinPickUp>().count = 1;
  Object& gem = Collectable(root, "diamond", "gem_xp_small", 0.5f, GetItem::ItemState::Diamond, "gem");
  gem.Add<GamPickUpObject>().amount = kGemExperience;
  // A kind with no picture, trigger or effect, so there is nothing to see or collect when it is
  // the one chosen.
  Object& empty = root.Child("empty");
  Object& heal = Collectable(root, "healthPickup", "pickup_meat", 0.7f, GetItem::ItemState::Health, "heal");
  heal.Add<HealPickUpObject>().healAmount = 200;
  Object& magnet = Collectable(root, "magnet", "pickup_magnet", 0.7f, GetItem::ItemState::Magnet, "magnet");
  magnet.Add<MagnetPickUpObject>();
  // The same kind and sound as the single coin; only the picture and the count of 50 tell them
  // apart.
  Object& bag = Collectable(root, "gold50", "pickup_chest", 0.75f, GetItem::ItemState::Coin, "coin");
  bag.Add<CoinPickUp>().count = 50;
  kinds.box = box;
  kinds.coin = coin;
  kinds.diamond = gem;
  kinds.empty = empty;
  kinds.healthPickup = heal;
  kinds.magnet = magnet;
  kinds.gold50 = bag;
  // Every child starts off, so a pooled pick-up shows nothing until one kind is switched on. A new
  // kind has to be added to this list too, or it would show along with the chosen one.
  for (Object* child : {&box, &coin, &gem, &empty, &heal, &magnet, &bag}) child->SetActive(false);
  return root;
}

// Not switched off here: it relies on `templates` being inactive to stay out of sight. Its order
// of 20 draws it over the pick-ups at -10 and under the damage numbers at 50.
Object& BuildDeathPuff(Object& templates) {
  Object& puff = templates.Child("DeathPuff");
  auto& picture = puff.Add<SpriteRenderer>();
  picture.sprite = "fx_death_puff";
  picture.size = {1.6f, 1.6f};
  picture.sortingOrder = 20;
  puff.Add<DeleteParticleObeject>().limitTime = 0.45f;
  return puff;
}

Object& BuildLoosePickUp(Object& parent, const std::string& name, LooseKind kind, int amount, glm::vec2 at) {
  // The gem's picture follows its worth: 149 is still small, 150 to 299 medium, 300 and more
  // large. For coins and heals the amount does not change the picture.
  const char* sprite = kind == LooseKind::Gem    ? (amount >= 300   ? "gem_xp_large"
                                                    : amount >= 150 ? "gem_xp_medium"
                                                                    : "gem_xp_small")
                       : kind == LooseKind::Coin ? "pickup_coin"
                                                 : "pickup_meat";
  const GetItem::ItemState state = kind == LooseKind::Gem    ? GetItem::ItemState::Diamond
                                   : kind == LooseKind::Coin ? GetItem::ItemState::Coin
                                                             : GetItem::ItemState::Health;
  const char* sound = kind == LooseKind::Gem ? "gem" : kind == LooseKind::Coin ? "coin" : "heal";
  Object& loose = Collectable(parent, name, sprite, kind == LooseKind::Heal ? 0.7f : 0.55f, state, sound);
  loose.SetLocalPosition(at);
  // Unlike the pooled kinds, it has no parent body to rely on, so it brings its own.
  loose.Add<Body>(BodyType::Kinematic);
  // It stands alone or in a group: collecting it switches off only itself.
  loose.Get<PickUp>()->isParentActive = false;
  // The amount goes to the component that fits the kind. A new LooseKind needs a case here and a
  // branch in each choice above; otherwise those choices treat it as a heal and it gets no effect.
  switch (kind) {
    case LooseKind::Gem: loose.Add<GamPickUpObject>().amount = amount; break;
    case LooseKind::Coin: loose.Add<CoinPickUp>().count = amount; break;
    case LooseKind::Heal: loose.Add<HealPickUpObject>().healAmount = amount; break;
  }
  return loose;
}

}  // namespace ember::content
