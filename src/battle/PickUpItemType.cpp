/*
 * Keeps a pool of pick-up roots and dresses a free one as the kind asked for. A root counts as
 * free while it is inactive, so collecting a pick-up by switching its root off is what returns it
 * to the pool. Placing one activates the root, sets its position and kind, then shows the matching
 * child and registers it with the battle.
 */
#include "battle/PickUpItemType.h"

#include "battle/GameManager.h"
#include "battle/GetItem.h"

namespace ember {

Object* PickUpItemType::ChildOf(ItemContentsType kind) const {
  switch (kind) {
    case ItemContentsType::Box: return box.Get();
    case ItemContentsType::Coin: return coin.Get();
    case ItemContentsType::Diamond: return diamond.Get();
    case ItemContentsType::Empty: return empty.Get();
    case ItemContentsType::HealthPickup: return healthPickup.Get();
    case ItemContentsType::Magnet: return magnet.Get();
    case ItemContentsType::Gold50: return gold50.Get();
  }
  return nullptr;
}

void PickUpItemType::BePlacedPickUp() {
  for (const Ref<Object>* child : {&box, &coin, &diamond, &empty, &healthPickup, &magnet, &gold50})
    if (Object* object = child->Get()) {
      object->SetActive(false);
      // Puts the child back on its root, so that it appears where the root is placed even if its
      // last use moved it.
      object->SetLocalPosition({0, 0});
    }
  Object* shown = ChildOf(E_ItemContentsType);
  if (!shown) return;
  shown->SetActive(true);
  if (E_ItemContentsType == ItemContentsType::Box) return;
  GetItem* item = shown->Get<GetItem>();
  if (item && item->ItemNameState != GetItem::ItemState::Magnet)
    if (GameManager* battle = GameManager::instance.Get()) battle->AddGetItem(*item);
}

PickUpItemType* PickUpHolder::MakeOne() {
  if (!pickUp) return nullptr;
  Object* parent = pickUpObjectPool ? pickUpObjectPool.Get() : &Owner();
  Object& copy = GetWorld().Instantiate(*pickUp, parent);
  // A new copy starts inactive, which marks it as free.
  copy.SetActive(false);
  PickUpItemType* kind = copy.Get<PickUpItemType>();
  if (kind) pickUpPool.push_back(kind);
  return kind;
}

void PickUpHolder::OnFirstFrame() {
  for (int i = 0; i < objectCount; ++i) MakeOne();
}

PickUpItemType& PickUpHolder::UsePickUpObject(glm::vec2 postion, PickUpItemType::ItemContentsType itemContentsType) {
  PickUpItemType* chosen = nullptr;
  // The loop runs to the end, so the last free entry wins: with entries 2 and 7 free, 7 is used.
  for (const Ref<PickUpItemType>& entry : pickUpPool)
    if (entry && !entry->Owner().ActiveInHierarchy()) chosen = entry.Get();
  if (!chosen) chosen = MakeOne();
  if (!chosen) throw EngineError("the pick-up pool has no template");
  chosen->Owner().SetActive(true);
  chosen->Owner().SetPosition(postion);
  // Set before BePlacedPickUp, which reads the kind to choose the child.
  chosen->E_ItemContentsType = itemContentsType;
  chosen->BePlacedPickUp();
  return *chosen;
}

}  // namespace ember
