/*
 * Starts a coin flight from the button's centre to the target's, both read at the moment of the
 * press, and does nothing when the controller or target is missing.
 */
#include "ui/lobby/ClickFx.h"

#include "core/FX_Controller.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ember {

void ClickFx::OnFirstFrame() {
  if (!button) button = Owner().Get<Button>();
}

void ClickFx::ClickFxEvent() {
  if (fxType != FxType::Coin || !fxController || !target) return;
  const glm::vec2 from = RectTransform::Of(Owner()).ScreenCenter();
  const glm::vec2 to = target->ScreenCenter();
  fxController->StartFx_Coin(from.x, from.y, to.x, to.y, 0);
}

}  // namespace ember
