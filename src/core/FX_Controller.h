#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// The coin-fly effect: each call copies the hidden pattern (a UI object), places its start and end markers on
/// the screen and shows it.
class FX_Controller : public Behaviour<FX_Controller> {
public:
  Ref<Object> fx_coin;

  void OnFirstFrame() override { ResetFx(); }
  void ResetFx();
  void StartFx_Coin(float startPoint_x, float startPoint_y, float endPoint_x, float endPoint_y, float endPoint_z);
};

}  // namespace ember
