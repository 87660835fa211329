/*
 * Passes a text refresh on to the game table each component was given, and does nothing while that
 * pointer is null.
 */
#include "data/ContentLanguage.h"

#include "data/CharmContainer.h"
#include "data/DataContainer.h"
#include "data/RelicContainer.h"
#include "data/SkillContainer.h"
#include "data/WeaponContainer.h"

namespace ember {

void LanguageCharacter::SetTexts() {
  if (data) data->SetCharNameLang();
}

void LanguageRelic::SetTexts() {
  if (relics) relics->SetRelicLang();
}

// SetCharmLang is InputCharmInfo under another name, so this runs the full charm pass again.
void LanguageCharm::SetTexts() {
  if (charms) charms->SetCharmLang();
}

void LanguagePassive::SetTexts() {
  if (skills) skills->SetPassiveLang();
}

void LanguageWeapon::SetTexts() {
  if (weapons) weapons->SetWeaponLang();
}

void LanguageWeaponTip::SetTexts() {
  if (weapons) weapons->SetWeaponTipLang();
}

}  // namespace ember
