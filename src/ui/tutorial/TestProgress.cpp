/*
 * Polls the preferences store and prints two integers from it, so the labels follow what was
 * saved, not the guide's counters in memory.
 */
#include "ui/tutorial/TestProgress.h"

#include <string>

#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "platform/Preferences.h"

namespace ember {

void TestProgress::OnFrame() {
  const platform::Preferences* store = Services::Get().preferences;
  if (!store) return;
  if (pr) pr->SetText(std::to_string(store->GetInt(prefs::kTutorialProgress)));
  if (num) num->SetText(std::to_string(store->GetInt(prefs::kTutorialContent)));
}

}  // namespace ember
