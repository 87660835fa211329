#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The logo scene: half a second of the logo, then the title.
class LevelLogo : public Behaviour<LevelLogo> {
public:
  void OnFirstFrame() override;
  void GameStart();
};

}  // namespace ember
