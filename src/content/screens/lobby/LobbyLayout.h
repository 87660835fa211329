#pragma once

#include <string>

#include "content/screens/LobbyBars.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"

namespace ember {

class LanguageLabels;
class LobbyScreens;
class UI_MainHome;
class UI_MainHome_Stage;
class UI_MenuBar;
class UI_Popup;

namespace content::lobby {

/// Where the lobby's parts stand on the 1080 x 1920 screen, so the home page and the bars agree.
struct Layout {
  static constexpr float kTopBar = LobbyBars::kTop;
  static constexpr float kBottomBar = LobbyBars::kBottom;
  static constexpr float kSubMenuTop = 216;
  static constexpr float kSubMenuHeight = 176;
  static constexpr float kMapTop = 404;
  static constexpr float kMapHeight = 1080;
  static constexpr float kInfiniteTop = 1500;
};

using ui::InkText;
using ui::PaperText;
using ui::Place;
/// A round icon button with its caption under it, in a cell of the given width.
Button& CaptionedIcon(Object& cell, std::string name, std::string icon, Label*& caption, ui::Action onClick);
/// A red badge on a control's top-right corner, hidden until something waits.
Object& Badge(Object& control);

UI_MainHome& BuildHome(Object& canvas, Object& popupLayer, LobbyScreens& lobby);
UI_MainHome_Stage& BuildStageMap(Object& home, UI_MainHome& screen, LanguageLabels& words);
UI_MenuBar& BuildMenuBar(Object& canvas, LobbyScreens& lobby);
UI_Popup& BuildLobbyPopups(Object& popupLayer, LobbyScreens& lobby);

}  // namespace content::lobby
}  // namespace ember
