#pragma once

#include <string_view>
#include <vector>

#include "data/LanguageData.h"

namespace ember {

class Object;
class UI_PassiveInfo;
class UI_ProfilePanel;
class UI_RunePanel;
class UI_Shop;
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
/// The lobby's passive stat panel with its rune and relic pages, on the pop-up layer.
UI_PassiveInfo& BuildPassiveInfo(Object& popupLayer);

}  // namespace content::heroes
}  // namespace ember
