/*
 * Draws a rune node by its state and passes its click to the panel.
 */
#include "ui/lobby/heroes/Rune_Btn.h"

#include "engine/scene/Object.h"
#include "ui/lobby/heroes/UI_RunePanel.h"

namespace ember {

void Rune_Btn::ShowState() {
  const bool lit = isActive || isCanActive;
  if (rune) {
    // Without an off sprite a dimmed rune keeps the lit one and only turns grey.
    rune->sprite = lit || offSprite.empty() ? litSprite : offSprite;
    rune->color = lit ? platform::Color::White() : platform::Color{0.5f, 0.5f, 0.5f, 1};
  }
  if (check) check->SetActive(isActive);
}

void Rune_Btn::Click() {
  if (panel) panel->Click_Rune(*this);
}

}  // namespace ember
