/*
 * Puts the whole lobby together on one canvas and supplies the helpers that its pages share.
 * BuildLobbyScene creates the controller and the canvas, BuildLobbyScreens builds the pages and
 * records them in a LobbyScreens set, and the tutorial is added last on the finished set. The
 * order of building matters because siblings are drawn in turn, so the pop-up layer is raised
 * again after later parts join.
 */
#include "content/screens/lobby/LobbyScreens.h"

#include "content/screens/community/CommunityScreens.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "content/screens/lobby/LobbyLayout.h"
#include "content/screens/tutorial/TutorialLayout.h"
#include "core/LevelMain.h"
#include "data/ContentFiles.h"
#include "data/DataFileError.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/lobby/BlockTopBottomPanel.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/UI_Popup.h"

namespace ember::content {

// Without a file service the assets folder is searched for instead. A DataFileError is logged and
// answered with an empty table, so one bad file costs the words and not the lobby; other
// exceptions pass on to the caller.
LanguageData LobbyTexts(const char* file) {
  const platform::Files* files = Services::Get().files;
  try {
    return ContentFiles(files ? files->Assets() : platform::Files::FindAssets()).Texts(file);
  } catch (const DataFileError& error) {
    platform::Log::Error("{}", error.what());
    return {};
  }
}

namespace lobby {

// The cell must already have its size, because the caption takes its width from it. The caption
// pointer is set before the return, so callers can bind the label straight away.
Button& CaptionedIcon(Object& cell, std::string name, std::string icon, Label*& caption, ui::Action onClick) {
  Button& button = ui::IconButton(cell, std::move(name), std::move(icon), std::move(onClick));
  RectTransform::Of(button.Owner()).Anchor({0.5f, 0}, {UiTheme::Space::kIconButton, UiTheme::Space::kIconButton});
  Label& label = PaperText(cell, "Caption", UiTheme::Type::kSmall);
  RectTransform::Of(label.Owner()).Anchor({0.5f, 1}, {cell.Get<RectTransform>()->size.x, 48});
  label.minFontSize = 22;
  caption = &label;
  return button;
}

Object& Badge(Object& control) {
  Image& badge = ui::Picture(control, "Notice", UiTheme::Art::kBadge, {44, 44});
  // Pushed 4 past the corner to the right and 4 upwards, since y grows downwards here.
  RectTransform::Of(badge.Owner()).Anchor({1, 0}, {44, 44}, {4, -4});
  badge.Owner().SetActive(false);
  return badge.Owner();
}

}  // namespace lobby

LobbyScreens& BuildLobbyScreens(Object& canvas, LevelMain* levelMain) {
  using lobby::Layout;
  // The set and every screen component sit on objects that stay on; the screens hide only their panels.
  LobbyScreens& screens = canvas.Child("LobbyScreens").Add<LobbyScreens>();
  // Without a controller the field stays unset, a case the quit action below checks for.
  if (levelMain) screens.levelMain = *levelMain;
  Object& popupLayer = canvas.Child("Popups");  // made first, raised above the bars below
  RectTransform::Of(popupLayer).Stretch();
  UI_MainHome& home = lobby::BuildHome(canvas, popupLayer, screens);
  UI_MenuBar& menu = lobby::BuildMenuBar(canvas, screens);

  // Made after the menu bar, so its blocks lie over the bars. The component's own object stays on,
  // and only the blocks listed in blockObjs are switched.
  auto& blocker = canvas.Child("BlockTopBottom").Add<BlockTopBottomPanel>();
  RectTransform::Of(blocker.Owner()).Stretch();
  for (auto [name, top, height] : {std::tuple{"Top", 0.0f, Layout::kTopBar},
                                   std::tuple{"Bottom", 1920 - Layout::kBottomBar, Layout::kBottomBar}}) {
    Object& block = lobby::Place(blocker.Owner(), name, {0, top}, {1080, height});
    block.Add<Image>().color = platform::Color::Clear();  // catches the finger, shows nothing
    block.SetActive(false);
    blocker.blockObjs.emplace_back(block);
  }
  popupLayer.SetAsLastSibling();
  UI_Popup& popups = lobby::BuildLobbyPopups(popupLayer, screens);

  // The set is filled before the JoinLobby calls, which receive it and can then reach the screens
  // built so far.
  screens.uI_MainHome = home;
  screens.uI_MainHome_Stage = home.uI_MainHome_Stage;
  screens.uI_MenuBar = menu;
  screens.uI_Popup = popups;
  screens.blockTopBottomPanel = blocker;
  JoinLobby(screens, canvas, popupLayer);
  heroes::JoinLobby(screens, canvas, popupLayer);
  // Raised a second time because the joining screens are handed the canvas too, and anything they
  // add there would otherwise cover the pop-ups.
  popupLayer.SetAsLastSibling();
  // The lobby's messages answer the screens' own pop-ups (a name refused for want of gold): they show above all.
  popups.Owner().SetAsLastSibling();
  // The controller is looked up when the player quits, not when this is built. If there is none,
  // the request goes to the world.
  screens.quitApplication = [lobby = Ref<LobbyScreens>(screens)] {
    if (lobby->levelMain) {
      lobby->levelMain->QuitApplication();
    } else {
      lobby->GetWorld().RequestQuit();
    }
  };
  return screens;
}

void BuildLobbyScene(World& world) {
  LevelMain& levelMain = world.Create("LevelMain").Add<LevelMain>();
  Object& canvas = world.Create("LobbyCanvas");
  canvas.Add<Canvas>();
  LobbyScreens& screens = BuildLobbyScreens(canvas, &levelMain);
  BuildLobbyTutorial(world, screens);
}

}  // namespace ember::content
