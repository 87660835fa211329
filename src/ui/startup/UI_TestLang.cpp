/*
 * Takes the shared language table on the first frame and copies three strings of the chosen
 * language into the labels; an index out of range changes nothing.
 */
#include "ui/startup/UI_TestLang.h"

#include "data/TestLang.h"

namespace ember {

void UI_TestLang::OnFirstFrame() { testLang = TestLang::instance; }

void UI_TestLang::ChangeLang(int lang) {
  if (!testLang || lang < 0 || size_t(lang) >= testLang->jsonLangTest.test.size()) return;
  const std::vector<std::string>& strings = testLang->jsonLangTest.test[size_t(lang)].text;
  if (strings.size() < 3) return;
  const Ref<Label> labels[] = {text1, text2, text3};
  for (size_t i = 0; i < 3; ++i)
    if (labels[i]) labels[i]->SetText(strings[i]);
}

}  // namespace ember
