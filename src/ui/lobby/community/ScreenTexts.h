#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/LanguageBase.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace ember {

/// Something on a community screen that words itself in code (a time, a record) and must be worded again
/// when the player picks another language.
class Retexted {
public:
  virtual ~Retexted() = default;
  virtual void LanguageChanged() = 0;
};

/// A screen's words: each bound label shows one text of the screen's table, and the screen is told to reword
/// what it writes itself, at once whenever the language changes.
class ScreenTexts : public LanguageComponent<ScreenTexts> {
public:
  std::vector<std::pair<int, Ref<Label>>> labels;
  /// The screen component that implements Retexted, if any.
  Ref<Component> screen;

  void Bind(int text, Label& label) { labels.emplace_back(text, Ref<Label>(label)); }
  const std::string& Text(int i) const { return languageData.GetText(i); }
  void SetTexts() override;
};

}  // namespace ember
