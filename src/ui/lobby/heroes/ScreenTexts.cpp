/*
 * Keeps bound labels in the current language: Bind writes at once, and OnFrame rewrites them all
 * when the language changes.
 */
#include "ui/lobby/heroes/ScreenTexts.h"

namespace ember {

void ScreenTexts::Bind(int number, Label& label) {
  bindings_.push_back({number, Ref<Label>(label)});
  label.SetText(Text(number));
}

void ScreenTexts::OnFrame() {
  if (language_ != CurrentLanguage()) Refresh();
}

void ScreenTexts::Refresh() {
  language_ = CurrentLanguage();
  for (const Binding& binding : bindings_) {
    if (binding.label) binding.label->SetText(Text(binding.number));
  }
}

}  // namespace ember
