#include "core/FX_Controller.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace ember {

void FX_Controller::ResetFx() {
  if (fx_coin) fx_coin->SetActive(false);
}

void FX_Controller::StartFx_Coin(float startPoint_x, float startPoint_y, float endPoint_x, float endPoint_y, float) {
  if (!fx_coin) return;
  Object& clone = GetWorld().Instantiate(*fx_coin, fx_coin->Parent());
  // The pattern is a UI object: its markers are placed on the reference screen. The end point's depth only
  // orders drawing, which the clone's own layer does.
  if (clone.ChildCount() > 0) RectTransform::Of(clone.ChildAt(0)).SetScreenPosition({startPoint_x, startPoint_y});
  if (clone.ChildCount() > 1) RectTransform::Of(clone.ChildAt(1)).SetScreenPosition({endPoint_x, endPoint_y});
  clone.SetActive(true);
}

}  // namespace ember
