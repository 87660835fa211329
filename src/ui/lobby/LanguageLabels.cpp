/*
 * Rewrites every bound label from the language table, skipping labels that are gone.
 */
#include "ui/lobby/LanguageLabels.h"

#include "engine/ui/Label.h"

namespace ember {

void LanguageLabels::SetTexts() {
  LanguageBase::SetTexts();
  for (auto& [text, label] : labels) {
    if (label) label->SetText(languageData.GetText(text));
  }
}

}  // namespace ember
