#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The place for push notifications on the root's child managers. The game sends none yet, so it has no
/// state and does nothing on its first frame or any other.
class PushService : public Behaviour<PushService> {};

}  // namespace ember
