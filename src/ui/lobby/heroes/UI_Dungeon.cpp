/*
 * Switches the adventure page between its own parts and the relic screen, and keeps the back
 * button on the step that leaves the current view. From the relics back leads to the page, and
 * from the page it leads home. Each change of view replaces the action through SetBack, so a new
 * view has to set its own. Click_Fx plays the one flash, while the pool hands out hidden copies of
 * it.
 */
#include "ui/lobby/heroes/UI_Dungeon.h"

#include "core/BackButton.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSignal.h"
#include "ui/lobby/heroes/DrawBurst.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"

namespace ember {

namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UI_Dungeon::Init_UI_Dungeon() {
  if (fx_Employ) fx_Employ->Stop();
  Enable_Dungeon(false);
  if (umulPanel) Show(umulPanel->umulBase, false);
}

void UI_Dungeon::Enable_Dungeon(bool isOn) {
  Show(all_DungeonPanel, isOn);
  ShowPage(isOn);
  // Closing stops here, so Init_UI_Dungeon leaves the back button's action alone.
  if (!isOn) return;
  if (BackButton* back = lobby::Back()) back->mainState = BackButton::MainState::Adcenture;
  SetBack(&UI_Dungeon::ActionEnable_Dungeon);
}

bool UI_Dungeon::IsShown() const { return all_DungeonPanel && all_DungeonPanel->ActiveSelf(); }

void UI_Dungeon::ShowPage(bool shown) {
  for (const Ref<Object>& part : {wall, button, image, btnPanel}) Show(part, shown);
}

void UI_Dungeon::ActionEnable_Dungeon() {
  if (goHome) goHome();
}

void UI_Dungeon::ActionDungeon() { SetBack(&UI_Dungeon::ActionEnable_Dungeon); }

void UI_Dungeon::UmulPanelOnOff(bool isOn) {
  if (isOn) {
    ShowPage(false);
    if (umulPanel) {
      // Opening the relics renames the slots' records from the table and asks the server for the list.
      umulPanel->Start_UI_UmulPanel();
      umulPanel->RefreshMostRelics(false);
    }
    SetBack(&UI_Dungeon::ActionEnable_UmulPanel);
    lobby::ClickSound();
    return;
  }
  ShowPage(true);
  if (umulPanel) umulPanel->Enable_UmulPanel(false);
  SetBack(&UI_Dungeon::ActionEnable_Dungeon);
  // Leaving the relics also ends a flash that is still playing.
  if (fx_Employ) fx_Employ->Stop();
}

void UI_Dungeon::ActionUmulPanel() { SetBack(&UI_Dungeon::ActionEnable_UmulPanel); }

void UI_Dungeon::ActionEnable_UmulPanel() {
  UmulPanelOnOff(false);
  SetBack(&UI_Dungeon::ActionEnable_Dungeon);
}

void UI_Dungeon::Later() {
  lobby::ClickSound();
  if (showMessage) showMessage(kLaterMessage);
}

void UI_Dungeon::Click_RankingTower() { Later(); }
void UI_Dungeon::Click_CowRoom() { Later(); }

void UI_Dungeon::Click_Fx() {
  if (!fx_Employ) return;
  fx_Employ->sound = endSound;
  fx_Employ->Play();
}

void UI_Dungeon::InitializeFxPool() {
  if (!fx_Employ) return;
  fx_Employ->Stop();
  for (int i = 0; i < fxPoolSize; ++i) MakeFxCopy();
}

// A copy counts as free while it is inactive, so the caller has to activate the one it gets; until
// then the next call can return the same copy. When none is free the pool grows beyond fxPoolSize.
DrawBurst* UI_Dungeon::GetFxFromPool() {
  for (const Ref<DrawBurst>& fx : fxPool) {
    if (fx && !fx->Owner().ActiveInHierarchy()) return fx.Get();
  }
  return MakeFxCopy();
}

DrawBurst* UI_Dungeon::MakeFxCopy() {
  if (!fx_Employ) return nullptr;
  Object& copy = GetWorld().Instantiate(fx_Employ->Owner(), fx_Employ->Owner().Parent());
  // Hidden from the start, which marks the copy as free.
  copy.SetActive(false);
  DrawBurst& fx = *copy.Get<DrawBurst>();
  fxPool.emplace_back(fx);
  return &fx;
}

void UI_Dungeon::SetBack(void (UI_Dungeon::*action)()) {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*this, action));
}

}  // namespace ember
