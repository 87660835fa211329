/*
 * Writes numbered words into labels as they are bound, then compares the language each frame and
 * rewrites them after a change.
 */
#include "ui/lobby/heroes/ScreenWords.h"

namespace ember {

void ScreenWords::Bind(int number, Label& label) {
  bindings_.push_back({number, Ref<Label>(label)});
  label.SetText(Text(number));
}

void ScreenWords::OnFrame() {
  if (language_ != CurrentLanguage()) Refresh();
}

void ScreenWords::Refresh() {
  language_ = CurrentLanguage();
  for (const Binding& binding : bindings_) {
    if (binding.label) binding.label->SetText(Text(binding.number));
  }
}

}  // namespace ember
