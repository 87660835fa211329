/*
 * Writes the current language's text into each bound label, then lets a screen that implements
 * Retexted reword itself.
 */
#include "ui/lobby/community/ScreenTexts.h"

#include "engine/ui/Label.h"

namespace ember {

void ScreenTexts::SetTexts() {
  LanguageBase::SetTexts();
  for (auto& [text, label] : labels) {
    if (label) label->SetText(languageData.GetText(text));
  }
  if (auto* reworded = dynamic_cast<Retexted*>(screen.Get())) reworded->LanguageChanged();
}

}  // namespace ember
