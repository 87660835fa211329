#pragma once
#include "engine/scene/World.h"

namespace ember::prototype {

/// A flag holder from the prototypes: whether its quest was cleared. Nothing reads it.
class Quests : public Behaviour<Quests> {
public:
  bool isQuestClear = false;
};

}  // namespace ember::prototype
