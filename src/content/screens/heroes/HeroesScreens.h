#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/LanguageData.h"

namespace ember {

class LobbyScreens;
class Object;
class UI_Achieve;
class UI_Dungeon;
class UI_EmployPage;
class UI_PassiveInfo;
class UI_ProfilePanel;
class UI_RunePanel;
class UI_Shop;
class UI_TroopSetting;
class UI_UmulPanel;

namespace content::heroes {

/// A text table of the heroes' screens from assets/text/; an unreadable one is logged and reads empty.
LanguageData HeroTexts(std::string_view file);
/// The passive keys of the rune tree's floors, bottom-up, three a floor, from the table the server reads.
std::vector<int> RuneFloorKeys();

/// The rune tree on the lobby canvas, its boxes on the pop-up layer; registered with the screen registry.
UI_RunePanel& BuildRuneScreen(Object& canvas, Object& popupLayer);
/// The shop with its gold and ad goods, and its failure pop-up on the pop-up layer; registered, and its ad
/// goods' rewards armed.
UI_Shop& BuildShopScreen(Object& canvas, Object& popupLayer);
/// The profile as a layer over the home page, with its nickname and picture boxes; registered.
UI_ProfilePanel& BuildProfileScreen(Object& canvas);
/// The relics with their equip slots, grid, detail panel and draw; registered.
UI_UmulPanel& BuildRelicScreen(Object& canvas, Object& popupLayer);
/// The troop screen with its team, owned heroes, formation and hero pop-up; registered.
UI_TroopSetting& BuildTroopScreen(Object& canvas, Object& popupLayer);
/// The recruiting page with its three cards and roulette; the skip button on the pop-up layer; registered.
UI_EmployPage& BuildEmployPage(Object& canvas, Object& popupLayer);
/// The achievements as a layer over the home page, with its seven tabs; registered.
UI_Achieve& BuildAchieveScreen(Object& popupLayer);
/// The adventure page with its three ways in; the relics open inside it.
UI_Dungeon& BuildDungeonScreen(Object& canvas);
/// Puts the adventure page's draw flash on the relic draw's result layer, behind its sheet.
void AddDrawFlash(UI_Dungeon& dungeon, Object& resultLayer);
/// The lobby's passive stat panel with its rune and relic pages, on the pop-up layer.
UI_PassiveInfo& BuildPassiveInfo(Object& popupLayer);

/// The heroes' side of the lobby on its canvas: the rune tree, the relics, the shop and the profile, with
/// the stat panel that the rune tree's and the relics' stat buttons open.
struct HeroesScreens {
  UI_RunePanel* runes = nullptr;
  UI_UmulPanel* relics = nullptr;
  UI_Shop* shop = nullptr;
  UI_ProfilePanel* profile = nullptr;
  UI_PassiveInfo* passiveInfo = nullptr;
  UI_TroopSetting* troop = nullptr;
  UI_EmployPage* employ = nullptr;
  UI_Achieve* achieve = nullptr;
  UI_Dungeon* dungeon = nullptr;
};
/// Builds them all; the pop-up layer must lie above the lobby's bars. `goHome` is the menu bar's home action
/// and `blockBars` the bars' blocker; either may be empty.
HeroesScreens BuildHeroesScreens(Object& canvas, Object& popupLayer, const std::function<void()>& goHome,
                                 const std::function<void(bool)>& blockBars);

/// Builds them on the lobby's canvas and hangs them on its menu: the shop, troop, rune, adventure,
/// achievements and profile ways in, the home action, the bars' blocker and the hide-all list.
HeroesScreens JoinLobby(LobbyScreens& lobby, Object& canvas, Object& popupLayer);

}  // namespace content::heroes
}  // namespace ember
