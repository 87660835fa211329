#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Button;
class FX_Controller;
class RectTransform;

/// Makes a button that gives gold send coins flying from itself to the menu bar's gold counter.
class ClickFx : public Behaviour<ClickFx> {
public:
  enum class FxType { Coin = 0 };

  Ref<Button> button;
  FxType fxType = FxType::Coin;
  bool isClickEffect = true;
  Ref<FX_Controller> fxController;
  /// Where the coins land: the menu bar's gold label.
  Ref<RectTransform> target;

  void OnFirstFrame() override;
  void ClickFxEvent();
};

}  // namespace ember
