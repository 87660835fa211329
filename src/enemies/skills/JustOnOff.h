#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Shows or hides its object at its first frame and flips it once, 3 s later: an entrance mark that fades,
/// or a part that joins a moment after its owner.
class JustOnOff : public Behaviour<JustOnOff> {
public:
  bool isOn = true;

  void OnOff();

  void OnFirstFrame() override;
};

}  // namespace ember
