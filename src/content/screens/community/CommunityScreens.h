#pragma once

#include "engine/scene/Ref.h"

namespace ember {

class Object;
class PopUserInfoT;
class RankingPopup;
class UI_Battlepass;
class UI_ChattingPanel;
class UI_MailBox;
class UI_Ranking;
class UI_SettingPanel;
class LobbyScreens;

namespace content {

/// The lobby's community screens, built on one canvas and wired to one another.
struct CommunityScreens {
  Ref<UI_Ranking> ranking;
  Ref<RankingPopup> otherPlayer;
  /// The simpler record pop-up, held hidden: nothing opens it.
  Ref<PopUserInfoT> otherPlayerSimple;
  Ref<UI_MailBox> mail;
  Ref<UI_ChattingPanel> chat;
  Ref<UI_SettingPanel> settings;
  Ref<UI_Battlepass> battlePass;
};

/// Builds the ranking, the other player's pop-up, the mail box, the chat (with its preview line on
/// `previewParent`, or on a layer of its own under the windows), the settings and the battle pass, each hidden and
/// started as the lobby starts its screens. The screens register with the root's screen registry themselves.
CommunityScreens BuildCommunityScreens(Object& canvas, Object& popupLayer, Object* previewParent = nullptr);

/// Builds the community screens into the lobby and joins them to it: the home page's and the menu bar's
/// buttons open them, the lobby hides them when it switches screens, the ranking and the battle pass leave
/// through the menu bar's home action, the mail box hands the back key to the quit question, the chat's
/// preview stands on the home page and its notice flags light the home page's and the menu bar's badges.
CommunityScreens JoinLobby(LobbyScreens& lobby, Object& canvas, Object& popupLayer);

namespace community {
UI_Ranking& BuildRanking(Object& canvas);
RankingPopup& BuildOtherPlayer(Object& popupLayer);
PopUserInfoT& BuildSimpleOtherPlayer(Object& popupLayer);
UI_MailBox& BuildMailBox(Object& canvas);
UI_ChattingPanel& BuildChat(Object& canvas, Object& previewParent);
UI_SettingPanel& BuildSettings(Object& canvas);
UI_Battlepass& BuildBattlePass(Object& canvas);
}  // namespace community

}  // namespace content
}  // namespace ember
