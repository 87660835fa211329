#pragma once

#include "data/LanguageBase.h"

namespace ember {

class CharmContainer;
class DataContainer;
class RelicContainer;
class SkillContainer;
class WeaponContainer;

// Text components that rewrite the names and tips held in the game tables instead of labels. Each is given its
// table when it is made.

class LanguageCharacter : public LanguageComponent<LanguageCharacter> {
public:
  DataContainer* data = nullptr;
  void SetTexts() override;
};

class LanguageRelic : public LanguageComponent<LanguageRelic> {
public:
  RelicContainer* relics = nullptr;
  void SetTexts() override;
};

class LanguageCharm : public LanguageComponent<LanguageCharm> {
public:
  CharmContainer* charms = nullptr;
  void SetTexts() override;
};

class LanguagePassive : public LanguageComponent<LanguagePassive> {
public:
  SkillContainer* skills = nullptr;
  void SetTexts() override;
};

class LanguageWeapon : public LanguageComponent<LanguageWeapon> {
public:
  WeaponContainer* weapons = nullptr;
  void SetTexts() override;
};

class LanguageWeaponTip : public LanguageComponent<LanguageWeaponTip> {
public:
  WeaponContainer* weapons = nullptr;
  void SetTexts() override;
};

}  // namespace ember
