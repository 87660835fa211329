#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class DrawBurst;
class UI_UmulPanel;

/// The adventure page: the way into the relics, whose screen opens inside it, and two ways into content that
/// is not open yet, which only say so. It also owns the flash that plays when a relic is drawn.
class UI_Dungeon : public Behaviour<UI_Dungeon> {
public:
  static constexpr int kLaterMessage = 5;

  Ref<Object> all_DungeonPanel, wall, button, image, btnPanel;
  Ref<UI_UmulPanel> umulPanel;
  Ref<DrawBurst> fx_Employ;
  std::string endSound = "chest_open";
  /// Copies of the flash for bursts that overlap; the flow itself plays the one flash.
  std::vector<Ref<DrawBurst>> fxPool;
  int fxPoolSize = 15;
  /// The menu bar's home action.
  std::function<void()> goHome;
  /// Lobby message n in the lobby pop-up.
  std::function<void(int)> showMessage;

  void Init_UI_Dungeon();
  void Enable_Dungeon(bool isOn);
  void ActionEnable_Dungeon();
  void ActionDungeon();
  void UmulPanelOnOff(bool isOn);
  void ActionUmulPanel();
  void ActionEnable_UmulPanel();
  void Click_RankingTower();
  void Click_CowRoom();
  void Click_Fx();
  void InitializeFxPool();
  /// A hidden copy of the flash, made when every copy plays; nullptr without a flash.
  DrawBurst* GetFxFromPool();

  bool IsShown() const;

private:
  void ShowPage(bool shown);
  void SetBack(void (UI_Dungeon::*action)());
  void Later();
  DrawBurst* MakeFxCopy();
};

}  // namespace ember
