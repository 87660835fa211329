#include "content/screens/community/CommunityScreens.h"

#include "engine/scene/Object.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/UI_Battlepass.h"
#include "ui/lobby/community/UI_ChattingPanel.h"
#include "ui/lobby/community/UI_MailBox.h"
#include "ui/lobby/community/UI_Ranking.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember::content {

CommunityScreens BuildCommunityScreens(Object& canvas, Object& popupLayer, Object* previewParent) {
  CommunityScreens screens;
  UI_Ranking& ranking = community::BuildRanking(canvas);
  RankingPopup& otherPlayer = community::BuildOtherPlayer(popupLayer);
  UI_ChattingPanel& chat = community::BuildChat(canvas, previewParent ? *previewParent : canvas);
  ranking.popup = otherPlayer;
  otherPlayer.ranking = ranking;
  otherPlayer.chat = chat;
  screens.ranking = ranking;
  screens.otherPlayer = otherPlayer;
  screens.chat = chat;
  screens.mail = community::BuildMailBox(canvas);
  screens.settings = community::BuildSettings(canvas);
  screens.battlePass = community::BuildBattlePass(canvas);
  ranking.Init_UI_Ranking();
  screens.mail->Init_UI_MailBox();
  screens.settings->Init_UI_SettingPanel();
  screens.battlePass->Init_UI_Battlepass();
  return screens;
}

}  // namespace ember::content
