#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class BlockTopBottomPanel;
class LevelMain;
class UI_MainHome;
class UI_MainHome_Stage;
class UI_MenuBar;
class UI_Popup;

/// The lobby's screens as one set: it starts them in the lobby's order on the first frame, hides them all
/// when one screen hands over to another, and carries the lobby controller's messages into the lobby
/// pop-up. Screens that other work adds (shop, troop setting, ranking, ...) join through the openers and
/// `hideScreens`; a way that nobody has built yet leaves the player where they are.
class LobbyScreens : public Behaviour<LobbyScreens> {
public:
  using Action = std::function<void()>;

  Ref<LevelMain> levelMain;
  Ref<UI_MainHome> uI_MainHome;
  Ref<UI_MainHome_Stage> uI_MainHome_Stage;
  Ref<UI_MenuBar> uI_MenuBar;
  Ref<UI_Popup> uI_Popup;
  Ref<BlockTopBottomPanel> blockTopBottomPanel;

  /// Each hides one of the other screens, in the order the lobby switches them off.
  std::vector<Action> hideScreens;
  /// Asked in turn when the lobby pop-up's message closes: the first screen that is shown takes the back key
  /// again and answers true.
  std::vector<std::function<bool()>> popupClosed;
  /// The ways into the other screens; an empty one does nothing.
  Action startShop, startTroopSetting, startDungeon, startRunePanel, startRanking, startBattlepass, openMail,
      openAchieve, openSettings, openChatting, openProfile, quitApplication;

  /// Switches every lobby screen off: the others first, then the home page.
  void DisableAllUI();
  /// Lobby message n in the lobby pop-up, as the controller words it.
  void ShowMessage(int number);
  /// Shows what the controller has asked the pop-up to say, if anything.
  void ShowPendingPopup();
  /// Runs an opener when one is there.
  static void Run(const Action& action) {
    if (action) action();
  }

  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void RefreshMenuTexts();
};

}  // namespace ember
