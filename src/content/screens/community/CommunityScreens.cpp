/*
 * Builds the community screens, links them to one another and joins them to the lobby. Building,
 * linking and the Init calls come in that order, since a link needs both its ends. Between lobby
 * and screens control runs both ways through callbacks: the lobby starts, opens and hides the
 * screens, while they send the player home, ask the exit question and light notices.
 */
#include "content/screens/community/CommunityScreens.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/UI_Popup.h"
#include "ui/lobby/community/PopUserInfoT.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/UI_Battlepass.h"
#include "ui/lobby/community/UI_ChattingPanel.h"
#include "ui/lobby/community/UI_MailBox.h"
#include "ui/lobby/community/UI_Ranking.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember::content {

CommunityScreens BuildCommunityScreens(Object& canvas, Object& popupLayer, Object* previewParent) {
  CommunityScreens screens;
  // The chat's preview line lies under every window, above the lobby.
  Object& previewLayer = previewParent ? *previewParent : canvas.Child("ChatPreviewLayer");
  // Done for a parent passed in as well, so the caller's object loses the rect it had.
  RectTransform::Of(previewLayer).Stretch();
  UI_Ranking& ranking = community::BuildRanking(canvas);
  RankingPopup& otherPlayer = community::BuildOtherPlayer(popupLayer);
  UI_ChattingPanel& chat = community::BuildChat(canvas, previewLayer);
  PopUserInfoT& otherPlayerSimple = community::BuildSimpleOtherPlayer(popupLayer);
  // Ranking and the other player's window point at each other, so neither builder could set both
  // links.
  ranking.popup = otherPlayer;
  otherPlayer.ranking = ranking;
  otherPlayer.chat = chat;
  otherPlayerSimple.chat = chat;
  screens.otherPlayerSimple = otherPlayerSimple;
  screens.ranking = ranking;
  screens.otherPlayer = otherPlayer;
  screens.chat = chat;
  screens.mail = community::BuildMailBox(canvas);
  screens.settings = community::BuildSettings(canvas);
  screens.battlePass = community::BuildBattlePass(canvas);
  // Runs after the links are set, so an Init can rely on them. The chat has no such call here; its
  // InitChatSystem runs when the lobby opens it.
  ranking.Init_UI_Ranking();
  screens.mail->Init_UI_MailBox();
  screens.settings->Init_UI_SettingPanel();
  screens.battlePass->Init_UI_Battlepass();
  return screens;
}

CommunityScreens JoinLobby(LobbyScreens& lobby, Object& canvas, Object& popupLayer) {
  CommunityScreens screens = BuildCommunityScreens(canvas, popupLayer);
  // The callbacks copy this reference and look up the menu bar, popup and home page when they run,
  // so the lobby's members may be filled in after this call. A member that is not set is skipped.
  const Ref<LobbyScreens> set(lobby);
  auto goHome = [set] {
    if (set->uI_MenuBar) set->uI_MenuBar->ClickButton_MainHome();
  };
  screens.ranking->goHome = goHome;
  screens.battlePass->goHome = goHome;
  screens.mail->exitQuestion = [set] {
    if (set->uI_Popup) set->uI_Popup->EnableExitPopup();
  };
  screens.chat->showNotices = [set](bool achieve, bool mail) {
    if (UI_MainHome* page = set->uI_MainHome.Get()) {
      page->SetVisible_AchieveNotice(achieve);
      page->SetVisible_MailNotice(mail);
    }
    // The home tab's mark sums up both notices: mail alone lights it, and it goes out when both
    // are false.
    if (UI_MenuBar* bar = set->uI_MenuBar.Get()) bar->SetVisible_HomeNotice(achieve || mail);
  };
  // Each callback copies the one reference it needs, since `screens` is local and gone by the time
  // it runs.
  lobby.startRanking = [r = screens.ranking] { r->Start_UI_Ranking(); };
  lobby.startBattlepass = [p = screens.battlePass] { p->Start_UI_Battlepass(); };
  lobby.openMail = [m = screens.mail] { m->Open(); };
  lobby.openSettings = [s = screens.settings] { s->Enable_SettingPanel(true); };
  lobby.openChatting = [c = screens.chat] { c->InitChatSystem(); };
  // Added to the list and not assigned, so entries from elsewhere stay; a second JoinLobby on the
  // same lobby would add another set. The chat is not in this list.
  lobby.hideScreens.push_back([r = screens.ranking] { r->Enable_Ranking(false); });
  lobby.hideScreens.push_back([m = screens.mail] { m->Enable_MailBox(false); });
  lobby.hideScreens.push_back([s = screens.settings] { s->Enable_SettingPanel(false); });
  lobby.hideScreens.push_back([p = screens.battlePass] { p->Enable_Battlepass(false); });
  return screens;
}

}  // namespace ember::content
