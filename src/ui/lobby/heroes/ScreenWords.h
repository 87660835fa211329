#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/LanguageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace ember {

/// A screen's fixed words: labels bound to entries of its text table, written in the current language
/// whenever the screen's root comes on and whenever the language changes while it is shown.
class ScreenWords : public Behaviour<ScreenWords> {
public:
  LanguageData texts;

  const std::string& Text(int number) const { return texts.GetText(number); }
  /// `Text` for a screen component that looks its words up by number; it lasts as long as these words do.
  std::function<const std::string&(int)> Lookup() {
    return [words = Ref<ScreenWords>(*this)](int number) -> const std::string& { return words->Text(number); };
  }
  /// Writes the entry now and again at every opening.
  void Bind(int number, Label& label);
  void Refresh();
  /// The entries bound, in the order bound.
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const Binding& binding : bindings_) numbers.push_back(binding.number);
    return numbers;
  }

  void OnEnable() override { Refresh(); }
  void OnFrame() override;

private:
  struct Binding {
    int number;
    Ref<Label> label;
  };
  std::vector<Binding> bindings_;
  int language_ = -1;
};

}  // namespace ember
