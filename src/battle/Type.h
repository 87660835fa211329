#pragma once

#include "engine/scene/World.h"

namespace ember {

/// A marker on scenery: what kind of thing a member has walked into.
class Type : public Behaviour<Type> {
public:
  enum class TypeState { Block = 0, Test = 1 };
  TypeState typeState = TypeState::Block;
};

}  // namespace ember
