/*
 * Pointer taps and Click() share one path, gated by IsInteractable().
 */
#include "engine/ui/Button.h"

namespace ember {

void Button::OnClick(const UiPointer&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Click() { OnClick(UiPointer{}); }

}  // namespace ember
