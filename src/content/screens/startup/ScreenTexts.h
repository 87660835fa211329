#pragma once

#include <utility>
#include <vector>

#include "data/LanguageBase.h"
#include "engine/scene/Ref.h"

namespace ember {

class Label;

namespace content {

/// A screen's fixed words: each label shows one text of the screen's table, written on the first frame and
/// again whenever the language changes, so a pop-up built before the language is known still speaks it.
class ScreenTexts : public LanguageComponent<ScreenTexts> {
public:
  /// The text's position in the table, and the label that shows it.
  std::vector<std::pair<int, Ref<Label>>> labels;

  void Bind(int text, Label& label) { labels.emplace_back(text, Ref<Label>(label)); }
  void SetTexts() override;
};

/// A text table of assets/text/; a fault is logged and gives an empty table, whose texts read empty.
LanguageData StartupTexts(const char* file);

}  // namespace content
}  // namespace ember
