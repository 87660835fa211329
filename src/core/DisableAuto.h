#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// An object that hides itself three seconds after it is shown.
class DisableAuto : public Behaviour<DisableAuto> {
public:
  void OnEnable() override;
  void DisableObj();
};

}  // namespace ember
