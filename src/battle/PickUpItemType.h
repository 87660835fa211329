#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// The root of a pooled pick-up. It carries one child per kind and shows the one it is placed as.
class PickUpItemType : public Behaviour<PickUpItemType> {
public:
  enum class ItemContentsType { Box = 0, Coin = 1, Diamond = 2, Empty = 3, HealthPickup = 4, Magnet = 5, Gold50 = 6 };

  ItemContentsType E_ItemContentsType = ItemContentsType::Diamond;
  Ref<Object> box, coin, diamond, empty, healthPickup, magnet, gold50;  // gold50 may be missing

  /// Shows the child of the current kind and registers it for magnets (boxes and magnets excepted).
  void BePlacedPickUp();
  Object* ChildOf(ItemContentsType kind) const;
};

/// The pool of pick-ups that enemies leave: it reuses a free one, and grows by one whenever all are out.
class PickUpHolder : public Behaviour<PickUpHolder> {
public:
  Ref<Object> pickUp;  // the template
  int objectCount = 10;
  Ref<Object> pickUpObjectPool;
  std::vector<Ref<PickUpItemType>> pickUpPool;

  void OnFirstFrame() override;
  PickUpItemType& UsePickUpObject(glm::vec2 postion, PickUpItemType::ItemContentsType itemContentsType);

private:
  PickUpItemType* MakeOne();
};

}  // namespace ember
