#include "content/screens/heroes/HeroesScreens.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiSignal.h"
#include "ui/lobby/heroes/UI_EmployPage.h"
#include "ui/lobby/heroes/UI_PassiveInfo.h"
#include "ui/lobby/heroes/UI_ProfilePanel.h"
#include "ui/lobby/heroes/UI_RunePanel.h"
#include "ui/lobby/heroes/UI_Shop.h"
#include "ui/lobby/heroes/UI_TroopSetting.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"

namespace ember::content::heroes {

HeroesScreens BuildHeroesScreens(Object& canvas, Object& popupLayer, std::function<void()> goHome,
                                 std::function<void(bool)> blockBars) {
  HeroesScreens screens;
  screens.runes = &BuildRuneScreen(canvas, popupLayer);
  screens.relics = &BuildRelicScreen(canvas, popupLayer);
  screens.shop = &BuildShopScreen(canvas, popupLayer);
  screens.profile = &BuildProfileScreen(popupLayer);
  screens.passiveInfo = &BuildPassiveInfo(popupLayer);
  screens.troop = &BuildTroopScreen(canvas, popupLayer);
  screens.troop->goHome = goHome;
  screens.troop->blockBars = blockBars;
  screens.employ = &BuildEmployPage(canvas, popupLayer);
  screens.achieve = &BuildAchieveScreen(popupLayer);
  UI_EmployPage& employ = *screens.employ;
  UI_TroopSetting& troop = *screens.troop;
  troop.openEmploy = [e = Ref<UI_EmployPage>(employ)] { e->Open(); };
  employ.onBack = [e = Ref<UI_EmployPage>(employ), t = Ref<UI_TroopSetting>(troop)] {
    e->page->SetActive(false);
    t->ClickButton_Team();
  };
  UI_PassiveInfo& info = *screens.passiveInfo;
  screens.runes->openPassivePanel = [p = Ref<UI_PassiveInfo>(info)] { p->SetActive_PassivePanel(true); };
  screens.relics->openPassivePanel = [p = Ref<UI_PassiveInfo>(info)] { p->SetActive_UmulPassivePanel(true); };
  screens.runes->goHome = screens.shop->goHome = goHome;
  screens.relics->onClose = goHome;
  screens.runes->blockBars = screens.shop->blockBars = screens.relics->blockBars = blockBars;
  return screens;
}

}  // namespace ember::content::heroes
