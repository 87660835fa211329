#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Animator;
class Button;
class Image;
class Label;
class LobbyScreens;
class Object;
class Slider;

/// The frame of every lobby screen: the top bar with the player's name, picture, level, experience and
/// gold and the ways to the profile, shop, settings and chat, and the bottom bar of five tabs, the current
/// one raised. Tabs the player's level has not opened are dark, locked, and answer with the level message.
class UI_MenuBar : public Behaviour<UI_MenuBar> {
public:
  /// One tab of the bottom bar: its button, its lock, and the level it opens at.
  struct Tab {
    Ref<Button> button;
    Ref<Object> lockIcon;
    /// The tab's picture, which a lock dims as well.
    Ref<Image> icon;
    int lockedUpTo = 0;  ///< the locked look while the level is at most this
    /// The raised tab's motion; it rests, switched off, while the tab is not raised.
    Ref<Animator> animation;
  };
  /// The state that a raised tab's animation plays.
  static constexpr const char* kRaisedState = "Raised";

  Ref<Object> all_MenuBarPanel, top, bottom;
  Ref<LobbyScreens> lobby;
  Ref<Label> user_NickName;
  Ref<Image> user_ProflieImage;
  Ref<Label> user_Level;
  Ref<Slider> user_Exp;
  Ref<Label> user_Gold;
  Ref<Label> chatting;
  Tab button_Shop, button_TroopSetting, button_MainHome, button_Dungeon, button_RunePanel;
  Ref<Object> notice_Home;

  void Init_UI_MenuBar();
  void Enable_MenuBar(bool isOn);
  void Start_UI_MenuBar();
  void OffBottomButtons();
  void LockBtns();
  void Exit_MainHome();
  /// Raises one tab: it cannot be pressed again, stands out from the others, and its picture moves.
  void Highlight(Tab& tab);

  void ClickButton_MainHome();
  void ClickButton_Shop();
  void ClickButton_TroopSetting();
  void ClickButton_Dungeon();
  void ClickButton_RunePanel();
  void ClickButton_Gold();
  void ClickButton_Settings();
  void ClickButton_Chatting();
  void ClickButton_Profile();
  /// The rune tree and the shop opened as their tabs open them, for the tutorial, which must not be told.
  void OpenRunePanelTab();
  void OpenShopTab();
  void ActionMenuBar();
  void SetVisible_HomeNotice(bool isOn);

  /// The player's level as the server's record has it, 0 when it does not read.
  static int PlayerLevel();

private:
  /// Whether the player's level has opened a tab that opens at `level`; if not, the lobby says so.
  bool PassesGate(int level);
  /// Hides every screen, opens one through its opener and raises its tab; false when there is no opener.
  bool SwitchTo(const std::function<void()>& opener, Tab& tab);
  Tab* Tabs(int index);
  static void RestAnimation(Tab& tab);
};

}  // namespace ember
