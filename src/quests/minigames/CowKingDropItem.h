#pragma once
#include <string>

#include "engine/scene/World.h"

namespace ember {

/// The chest the cow king leaves: its drop clip ends by calling `EndCowKing`, which adds a reinforce ticket.
/// `CowKingFall`, on the king's look, sets it down where the king fell.
class CowKingDropItem : public Behaviour<CowKingDropItem> {
public:
  static constexpr const char* kClip = "Drop";

  void OnCreate() override;
  void EndCowKing();
  /// Shows the chest at a point and plays its drop.
  void DropAt(glm::vec2 point);
};

/// On the cow king's look: when the king's life ends by a kill, its chest drops where it stood.
class CowKingFall : public Behaviour<CowKingFall> {
public:
  Ref<CowKingDropItem> drop;

  void OnDestroy() override;
};

}  // namespace ember
