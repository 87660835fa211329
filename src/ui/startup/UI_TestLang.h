#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace ember {

class TestLang;

/// The language trial's screen: three labels that show the three strings of the chosen language.
class UI_TestLang : public Behaviour<UI_TestLang> {
public:
  Ref<TestLang> testLang;
  Ref<Label> text1, text2, text3;

  void OnFirstFrame() override;
  void ClickButton_ChangeLanguage(int lang) { ChangeLang(lang); }
  /// A language without its three strings leaves the labels as they are.
  void ChangeLang(int lang);
};

}  // namespace ember
