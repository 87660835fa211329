#pragma once

#include "engine/scene/Ref.h"

namespace ember {

class Object;
class RankingPopup;
class UI_Battlepass;
class UI_ChattingPanel;
class UI_MailBox;
class UI_Ranking;
class UI_SettingPanel;

namespace content {

/// The lobby's community screens, built on one canvas and wired to one another.
struct CommunityScreens {
  Ref<UI_Ranking> ranking;
  Ref<RankingPopup> otherPlayer;
  Ref<UI_MailBox> mail;
  Ref<UI_ChattingPanel> chat;
  Ref<UI_SettingPanel> settings;
  Ref<UI_Battlepass> battlePass;
};

/// Builds the ranking, the other player's pop-up, the mail box, the chat (with its preview line placed on
/// `previewParent`, or on the canvas), the settings and the battle pass, each hidden and started as the lobby
/// starts its screens. The screens register with the root's screen registry themselves.
CommunityScreens BuildCommunityScreens(Object& canvas, Object& popupLayer, Object* previewParent = nullptr);

namespace community {
UI_Ranking& BuildRanking(Object& canvas);
RankingPopup& BuildOtherPlayer(Object& popupLayer);
UI_MailBox& BuildMailBox(Object& canvas);
UI_ChattingPanel& BuildChat(Object& canvas, Object& previewParent);
UI_SettingPanel& BuildSettings(Object& canvas);
UI_Battlepass& BuildBattlePass(Object& canvas);
}  // namespace community

}  // namespace content
}  // namespace ember
