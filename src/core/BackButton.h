#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// Turns the back key (Escape) into one action at a time. Screens never read the key: when they open or close
/// a panel they store what the key should do next in one of six slots, and the key picks a slot by scene and a
/// fixed priority. Holding the key runs one action; the next needs a release and a new press. It works at time
/// scale 0 too, since it runs every frame.
class BackButton : public Behaviour<BackButton> {
public:
  using Action = std::function<void()>;
  enum class MainState {
    MainHome,
    Shop,
    Ranking,
    MyTeam,
    Adcenture,
    Runes,
    ProfilePanel,
    MailBox,
    Achieve,
    Settings,
    NotMainHome
  };
  enum class InGameState { InGame = 0, Pause = 1 };

  /// A panel the designers may place to ask before leaving; hidden on the first frame.
  Ref<Object> exitPanel;
  Action backButtonAction;
  Action backButtonAction_InGame;
  Action backButtonAction_Chatting;
  Action backButtonAction_Settings;
  Action backButtonAction_Settings_popup;
  Action backButtonAction_UserInfo;
  MainState mainState = MainState::MainHome;
  InGameState inGameState = InGameState::InGame;
  bool backButtonPressed = false;
  bool isBack = true;

  /// What the screens tell the key, set by them: whether the other player's pop-up shows its main panel, the
  /// lobby's tutorial is still running, a level-up choice or result panel covers the battle, and, in the intro
  /// run, its pause and continue.
  std::function<bool()> userInfoShown;
  std::function<bool()> tutorialRunning;
  std::function<bool()> battleCovered;
  Action exitQuestion;
  Action introPause;
  Action introContinue;
  std::function<bool()> introPaused;

  void SetActionBackButton(Action action) { backButtonAction = std::move(action); }
  void SetActionBackButton_InGame(Action action) { backButtonAction_InGame = std::move(action); }
  void SetActionBackButton_Chatting(Action action) { backButtonAction_Chatting = std::move(action); }
  void SetActionBackButton_Setting(Action action) { backButtonAction_Settings = std::move(action); }
  void SetActionBackButton_Setting_popup(Action action) { backButtonAction_Settings_popup = std::move(action); }
  void SetActionBackButton_UserInfo(Action action) { backButtonAction_UserInfo = std::move(action); }
  void ResetBackButton();
  void IsBack(bool back) { isBack = back; }

  /// The key's state this frame; a press runs one action.
  void KeyState(bool held);
  void EscapeClickButton();

  void OnFirstFrame() override;

private:
  void Lobby();
  void Battle();
  static void RunOnce(Action& slot);
};

}  // namespace ember
