/*
 * Rewrites the texts of all registered components when the language changes. Components join the
 * list in OnCreate, and ChangeLanguage drops the dead references before it calls SetTexts on the
 * rest. SetTexts reads the current language, so the new index must be set before ChangeLanguage
 * runs.
 */
#include "data/LanguageManager.h"

#include "data/LanguageBase.h"
#include "data/PackedList.h"

namespace ember {

void LanguageManager::ChangeLanguage() {
  std::erase_if(langBaseList, [](const Ref<LanguageBase>& component) { return !component; });
  // Copied first: a component's texts may make new components that join the list.
  const std::vector<Ref<LanguageBase>> components = langBaseList;
  for (const Ref<LanguageBase>& component : components) {
    if (component) component->SetTexts();
  }
}

void LanguageBase::SetTexts() {
  // The size of textList decides how many texts are written; positions the table lacks become
  // empty.
  for (size_t i = 0; i < textList.size(); ++i) textList[i] = languageData.GetText(static_cast<int>(i));
}

void LanguageBase::OnCreate() {
  if (findManager) {
    if (LanguageManager* manager = findManager()) manager->Register(*this);
  }
}

std::string LanguageFindKey::OnLanguageFindKey() const {
  // Without an "@", find gives npos and substr keeps the whole text.
  const std::string& text = langData.GetText(findKey - 1);
  return std::string(packed::Trim(std::string_view(text).substr(0, text.find('@'))));
}

}  // namespace ember
