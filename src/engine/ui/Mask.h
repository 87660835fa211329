#pragma once
#include "engine/scene/Component.h"

namespace ember {

/// Clips what its object's children draw, and what pointers can reach of them, to the object's
/// rectangle: the window of a scroll view or of pages.
class Mask : public Behaviour<Mask> {};

}  // namespace ember
