#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The controller a mini-game scene would carry. No scene has one, so the root's `levelMiniGame` stays empty;
/// it has no state and does nothing.
class LevelMiniGame : public Behaviour<LevelMiniGame> {};

}  // namespace ember
