/*
 * Writes table texts into the labels bound to a screen, and loads those tables from the assets.
 */
#include "content/screens/startup/ScreenTexts.h"

#include "data/ContentFiles.h"
#include "data/DataFileError.h"
#include "engine/Services.h"
#include "engine/ui/Label.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace ember::content {

void ScreenTexts::SetTexts() {
  LanguageBase::SetTexts();
  for (auto& [text, label] : labels) {
    // A label may be gone when the language changes.
    if (label) label->SetText(languageData.GetText(text));
  }
}

LanguageData StartupTexts(const char* file) {
  // Without a files service, the assets folder is searched for instead.
  const platform::Files* files = Services::Get().files;
  try {
    return ContentFiles(files ? files->Assets() : platform::Files::FindAssets()).Texts(file);
  } catch (const DataFileError& error) {
    platform::Log::Error("{}", error.what());
    return {};
  }
}

}  // namespace ember::content
