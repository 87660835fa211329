/*
 * Creates the hero screens, links them to one another and connects them to the lobby.
 * BuildHeroesScreens calls the builders and sets the callbacks between screens, such as from the
 * troop screen to recruiting and back. JoinLobby supplies the lobby's own actions, calls that
 * function, runs the Init methods once the links are in place, and then hands the lobby its
 * functions for opening and hiding screens. The callbacks hold Refs captured by value, because
 * they run long after these functions have returned.
 */
#include "content/screens/heroes/HeroesScreens.h"

#include "core/BackButton.h"
#include "core/FX_Controller.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "ui/lobby/BlockTopBottomPanel.h"
#include "ui/lobby/CoinFlight.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/UI_Popup.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/MyCharacter_Btn.h"
#include "ui/lobby/heroes/UI_Achieve.h"
#include "ui/lobby/heroes/UI_Dungeon.h"
#include "ui/lobby/heroes/UI_EmployPage.h"
#include "ui/lobby/heroes/UI_PassiveInfo.h"
#include "ui/lobby/heroes/UI_ProfilePanel.h"
#include "ui/lobby/heroes/UI_RunePanel.h"
#include "ui/lobby/heroes/UI_Shop.h"
#include "ui/lobby/heroes/UI_Shop_Goods.h"
#include "ui/lobby/heroes/UI_TroopSetting.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"

namespace ember::content::heroes {

namespace {

/// The coin flight's hidden pattern on the top layer: its start and end markers, then the coins.
FX_Controller& CoinEffect(Object& popupLayer) {
  Object& holder = popupLayer.Child("CoinFx");
  RectTransform::Of(holder).Stretch();
  FX_Controller& fx = holder.Add<FX_Controller>();
  Object& pattern = holder.Child("FxCoin");
  RectTransform::Of(pattern).Stretch();
  pattern.Add<CoinFlight>();
  // The markers have no size, since only their positions matter.
  RectTransform::Of(pattern.Child("Start")).SetSize({0, 0});
  RectTransform::Of(pattern.Child("End")).SetSize({0, 0});
  for (int i = 0; i < 8; ++i) ui::Picture(pattern, "Coin", "icon_coin", {72, 72});
  // Only the pattern is switched off; the holder with FX_Controller stays active to start it.
  pattern.SetActive(false);
  fx.fx_coin = pattern;
  return fx;
}

}  // namespace

HeroesScreens BuildHeroesScreens(Object& canvas, Object& popupLayer, const std::function<void()>& goHome,
                                 const std::function<void(bool)>& blockBars) {
  HeroesScreens screens;
  // The adventure page lies under the relics, which open inside it.
  screens.dungeon = &BuildDungeonScreen(canvas);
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
  // Looks for the hero's button by code after Init_Collection has run, and acts as if it had been
  // pressed. The result is true when a button was found and false when the collection has none
  // with that code.
  employ.openHero = [t = Ref<UI_TroopSetting>(troop)](const std::string& code) {
    t->Init_Collection();
    for (const Ref<MyCharacter_Btn>& button : t->myCharacter_Btns) {
      if (button->characterInfo.chrNum != code) continue;
      t->ClickButton_CollectionChr(*button);
      // Leaves at the first match, so the loop doesn't go on over a list that the click may have
      // changed.
      return true;
    }
    return false;
  };
  // The recruiting page is hidden before the team view opens, so the two aren't shown over each
  // other.
  employ.onBack = [e = Ref<UI_EmployPage>(employ), t = Ref<UI_TroopSetting>(troop)] {
    e->page->SetActive(false);
    t->ClickButton_Team();
  };
  UI_PassiveInfo& info = *screens.passiveInfo;
  // Runes and relics share a single passive panel and differ only in the method that opens it.
  screens.runes->openPassivePanel = [p = Ref<UI_PassiveInfo>(info)] { p->SetActive_PassivePanel(true); };
  screens.relics->openPassivePanel = [p = Ref<UI_PassiveInfo>(info)] { p->SetActive_UmulPassivePanel(true); };
  screens.runes->goHome = screens.shop->goHome = goHome;
  UI_Dungeon& dungeon = *screens.dungeon;
  dungeon.goHome = goHome;
  // Opening and closing the relics both go through UmulPanelOnOff: the entrance card calls it with
  // true, and the relic screen's onClose calls it with false. This keeps the adventure page
  // informed both ways.
  dungeon.umulPanel = *screens.relics;
  screens.relics->onClose = [d = Ref<UI_Dungeon>(dungeon)] { d->UmulPanelOnOff(false); };
  screens.relics->onDrawn = [d = Ref<UI_Dungeon>(dungeon)] { d->Click_Fx(); };
  // The flash lives inside the relics' result layer, so the relic screen must be built first;
  // without that layer no flash is added.
  if (screens.relics->gachaRstPanel) AddDrawFlash(dungeon, *screens.relics->gachaRstPanel);
  screens.runes->blockBars = screens.shop->blockBars = screens.relics->blockBars = blockBars;
  return screens;
}

HeroesScreens JoinLobby(LobbyScreens& lobby, Object& canvas, Object& popupLayer) {
  // The lambdas below look up the lobby's members when they run, not now. A menu bar or blocker
  // set later is still found, and an absent one is skipped.
  const Ref<LobbyScreens> set(lobby);
  auto goHome = [set] {
    if (set->uI_MenuBar) set->uI_MenuBar->ClickButton_MainHome();
  };
  auto blockBars = [set](bool blocked) {
    if (set->blockTopBottomPanel) set->blockTopBottomPanel->RefreshBlockTopBottomPanel(blocked);
  };
  HeroesScreens screens = BuildHeroesScreens(canvas, popupLayer, goHome, blockBars);
  // Closing the achievements gives the back key the exit popup again, provided that both the back
  // button and the popup exist.
  screens.achieve->onClose = [set] {
    if (BackButton* back = lobby::Back(); back && set->uI_Popup) {
      back->SetActionBackButton(Bind(*set->uI_Popup, &UI_Popup::EnableExitPopup));
    }
  };
  // These run after BuildHeroesScreens, when goHome, blockBars and the links between the screens
  // are already set.
  screens.runes->Init_UI_RunePanel();
  screens.shop->Init_UI_Shop();
  screens.profile->Init_UI_ProfilePanel();
  screens.troop->Init_UI_TroopSetting();
  screens.dungeon->Init_UI_Dungeon();
  // Made after the screens, so the coins come later on the popup layer than the popups already
  // there.
  FX_Controller& coins = CoinEffect(popupLayer);
  // Sends the coins from the first advert offer to the gold counter. With no such offer, or no
  // counter yet, there is nothing to fly between and it does nothing.
  screens.shop->coinFlight = [set, fx = Ref<FX_Controller>(coins), shop = Ref<UI_Shop>(*screens.shop)] {
    if (shop->adgoodsList.empty() || !set->uI_MenuBar || !set->uI_MenuBar->user_Gold) return;
    const glm::vec2 from = RectTransform::Of(shop->adgoodsList.front()->Owner()).ScreenCenter();
    // The counter is the parent of the gold label; its icon is the target, or the counter's own
    // centre if it has no child named "Icon".
    Object& counter = *set->uI_MenuBar->user_Gold->Owner().Parent();
    Object* icon = counter.Find("Icon");
    const glm::vec2 to = RectTransform::Of(icon ? *icon : counter).ScreenCenter();
    fx->StartFx_Coin(from.x, from.y, to.x, to.y, 0);
  };
  screens.dungeon->showMessage = [set](int number) { set->ShowMessage(number); };
  lobby.startShop = [s = Ref<UI_Shop>(*screens.shop)] { s->Start_UI_Shop(); };
  lobby.startTroopSetting = [t = Ref<UI_TroopSetting>(*screens.troop)] { t->Start_UI_TroopSetting(); };
  lobby.startRunePanel = [r = Ref<UI_RunePanel>(*screens.runes)] { r->Start_UI_RunePanel(); };
  // Closes the relics after showing the page, so that it opens on its entrance cards even if the
  // relics were left open.
  lobby.startDungeon = [d = Ref<UI_Dungeon>(*screens.dungeon)] {
    d->Enable_Dungeon(true);
    if (d->umulPanel) d->umulPanel->Enable_UmulPanel(false);
  };
  lobby.openAchieve = [a = Ref<UI_Achieve>(*screens.achieve)] { a->Enable_UIAchieve(true); };
  lobby.openProfile = [p = Ref<UI_ProfilePanel>(*screens.profile)] { p->Start_UI_ProfilePanel(); };
  // Each hideScreens entry closes one screen, whether or not it is open, so the hiding methods
  // must tolerate a screen that is already closed.
  lobby.hideScreens.push_back([s = Ref<UI_Shop>(*screens.shop)] { s->Enable_Shop(false); });
  lobby.hideScreens.push_back([t = Ref<UI_TroopSetting>(*screens.troop)] { t->Enable_TroopSetting(false); });
  lobby.hideScreens.push_back([r = Ref<UI_RunePanel>(*screens.runes)] { r->Enable_RunePanel(false); });
  lobby.hideScreens.push_back([u = Ref<UI_UmulPanel>(*screens.relics)] { u->Enable_UmulPanel(false); });
  lobby.hideScreens.push_back([d = Ref<UI_Dungeon>(*screens.dungeon)] { d->Enable_Dungeon(false); });
  // A message closed over the adventure page or the troop screen gives the back key back to that screen.
  lobby.popupClosed.push_back([d = Ref<UI_Dungeon>(*screens.dungeon)] {
    if (!d->IsShown()) return false;
    d->ActionDungeon();
    return true;
  });
  lobby.popupClosed.push_back([t = Ref<UI_TroopSetting>(*screens.troop)] {
    // The panel reference is tested before use, so a troop screen without a panel counts as not
    // shown.
    if (!t->all_TroopSettingPanel || !t->all_TroopSettingPanel->ActiveSelf()) return false;
    t->ActionTroopSetting();
    return true;
  });
  lobby.hideScreens.push_back([p = Ref<UI_ProfilePanel>(*screens.profile)] { p->Enable_ProfilePanel(false); });
  // The recruiting page is hidden through its panel directly, as in onBack, after a check that the
  // panel is there.
  lobby.hideScreens.push_back([e = Ref<UI_EmployPage>(*screens.employ)] {
    if (e->page) e->page->SetActive(false);
  });
  return screens;
}

}  // namespace ember::content::heroes
