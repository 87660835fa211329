/*
 * Applies `isOn` at once and books one flip, which must also reach an object that starts hidden.
 */
#include "enemies/skills/JustOnOff.h"

namespace ember {

void JustOnOff::OnFirstFrame() {
  Owner().SetActive(isOn);
  Ref<JustOnOff> self = *this;
  Invoke("OnOff", 3, [self] {
    if (self) self->OnOff();
  });
}

void JustOnOff::OnOff() {
  isOn = !isOn;
  Owner().SetActive(isOn);
}

}  // namespace ember
