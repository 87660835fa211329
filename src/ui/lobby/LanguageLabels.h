#pragma once

#include <utility>
#include <vector>

#include "data/LanguageBase.h"
#include "engine/scene/Ref.h"

namespace ember {

class Label;

/// A screen's fixed words: each label shows one text of the screen's table, rewritten in the new language
/// whenever the language changes.
class LanguageLabels : public LanguageComponent<LanguageLabels> {
public:
  /// The text's position in the table, and the label that shows it.
  std::vector<std::pair<int, Ref<Label>>> labels;

  void Bind(int text, Label& label) { labels.emplace_back(text, Ref<Label>(label)); }
  void SetTexts() override;
};

}  // namespace ember
