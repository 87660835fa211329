#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// A language trial outside the game's flow: one list of three strings per language, read once from
/// text/testLang.json and kept for the whole run. A second copy removes its own object.
class TestLang : public Behaviour<TestLang> {
public:
  struct LocalStringArray {
    std::vector<std::string> text;
  };
  struct JsonLangTest {
    std::vector<LocalStringArray> test;
  };

  static inline Ref<TestLang> instance;
  JsonLangTest jsonLangTest;

  void OnCreate() override;
  void OnFirstFrame() override;
  /// Reads the file's text; a fault leaves the list empty and is logged.
  void Read(const std::string& text);
};

}  // namespace ember
