/*
 * Runs the profile panel: it draws the player's data, sends a new nickname or picture to the
 * server and takes the answer. ShowPlayer redraws from the data container, so the reply handlers
 * change the container first and call it afterwards. A nickname enters the container on sending,
 * with the old one held in previousName; a picture waits in currSelectedSprite and currSelectedIdx
 * until RefreshProfileImage stores it. Opening a pop-up points the back key at its cancel, and
 * closing it points the key at leaving the panel.
 */
#include "ui/lobby/heroes/UI_ProfilePanel.h"

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSignal.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/LobbyCalls.h"

namespace ember {

void UI_ProfileAvatar::Click() {
  if (panel) panel->Click_ProfileImage(*this);
}

void UI_ProfileAvatar::Select(bool selected) {
  isSelected = selected;
  if (frameImg) frameImg->Owner().SetActive(selected);
}

void UI_ProfilePanel::Init_UI_ProfilePanel() {
  Enable_ProfilePanel(false);
  ShowPlayer();
}

void UI_ProfilePanel::ShowPlayer() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  // A name is what a player typed: shown as typed, never read as markup.
  if (user_NickName) user_NickName->SetTypedText(data.userName);
  if (user_Level) user_Level->SetText(std::to_string(data.userLevel));
  if (user_Exp) user_Exp->SetValue(data.userExperience, false);
  if (user_Exp_Text) user_Exp_Text->SetText(FloatText(data.userExperience) + "/100");
  // With no stored picture the image keeps the sprite it has.
  if (user_ProfileImage && !data.userProfileImage.empty())
    user_ProfileImage->sprite = data.userProfileImage + "_portrait";
}

void UI_ProfilePanel::Enable_ProfilePanel(bool isOn) {
  if (all_ProfilePanel) all_ProfilePanel->SetActive(isOn);
}

void UI_ProfilePanel::Start_UI_ProfilePanel() {
  // Run at each opening, so heroes gained since the last one get their avatars.
  SetProfileCandidates();
  Enable_ProfilePanel(true);
  ShowPlayer();
  // ClickButton_Close hides the panel alone, so a pop-up left open would otherwise come back with
  // it.
  if (popupChangeNickname) popupChangeNickname->SetActive(false);
  if (popupChangePfp) popupChangePfp->SetActive(false);
  SetBack(&UI_ProfilePanel::ActionEnable_ProfilePanel);
  if (BackButton* back = lobby::Back()) back->mainState = BackButton::MainState::NotMainHome;
}

// Despite its name this hides the panel; the back key then asks the exit question again.
void UI_ProfilePanel::ActionEnable_ProfilePanel() {
  Enable_ProfilePanel(false);
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(back->exitQuestion);
}

void UI_ProfilePanel::ClickButton_Close() {
  lobby::ClickSound();
  Enable_ProfilePanel(false);
  lobby::TutorialCallAt(3);
}

void UI_ProfilePanel::ClickButton_ChangeNickname() {
  lobby::ClickSound();
  if (popupChangeNickname) popupChangeNickname->SetActive(true);
  // A count of 0 or less means the change is free; from 1 on the price is shown in place of the
  // free message.
  const bool free = ParseInt(MainManager::Instance().records().userInfo.nicknameChangeCount) <= 0;
  if (nickNameFreeMessage) nickNameFreeMessage->SetActive(free);
  if (nickNamePay) nickNamePay->SetActive(!free);
  if (free) lobby::TutorialCall();
  SetBack(&UI_ProfilePanel::CancleChangeNickname);
}

void UI_ProfilePanel::Click_ChangeNickname() {
  lobby::ClickSound();
  // An empty name sends nothing and leaves the pop-up open.
  if (!newNickname || newNickname->Text().empty()) return;
  MainManager& mm = MainManager::Instance();
  api::UserInfoClass& user = mm.records().userInfo;
  const bool free = ParseInt(user.nicknameChangeCount) <= 0;
  // A free change skips the gold test; otherwise 1000 gold is enough and 999 is not.
  if (!free && ParseInt(user.goldPoint) < kNicknamePrice) {
    lobby::ShowMessage(6);
    user.nicknameChangeCount = std::to_string(ParseInt(user.nicknameChangeCount) + 1);
    return;
  }
  DataContainer& data = mm.dataContainer();
  // Saved before the overwrite below, because NicknameRefused restores the name from here.
  previousName = data.userName;
  data.userName = newNickname->Text();
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetCharacter";
  request.actionType = "7";
  request.charSeq = "0";
  request.charType = "0";
  request.value = data.userName;
  request.senderName = "ChangeNick_1";
  lobby::Send(*this);
}

void UI_ProfilePanel::CancleChangeNickname() {
  lobby::ClickSound();
  if (newNickname) newNickname->SetText("");
  if (popupChangeNickname) popupChangeNickname->SetActive(false);
  lobby::TutorialCall();
  SetBack(&UI_ProfilePanel::ActionEnable_ProfilePanel);
}

// The new name is in the container since it was sent, so acceptance drops the saved one, closes
// the pop-up and redraws.
void UI_ProfilePanel::ChangeNickname() {
  previousName.clear();
  if (newNickname) newNickname->SetText("");
  if (popupChangeNickname) popupChangeNickname->SetActive(false);
  ShowPlayer();
  SetBack(&UI_ProfilePanel::ActionEnable_ProfilePanel);
}

// The pop-up and the typed text stay, so the player can alter the name and send again.
void UI_ProfilePanel::NicknameRefused() {
  MainManager::Instance().dataContainer().userName = previousName;
  previousName.clear();
  ShowPlayer();
}

void UI_ProfilePanel::Click_ProfileImage(UI_ProfileAvatar& avatar) {
  lobby::ClickSound();
  if (newPfp && avatar.heroImg) newPfp->sprite = avatar.heroImg->sprite;
  // Held, not yet applied: the profile changes when RefreshProfileImage runs. Cancelling leaves
  // both values, and the next avatar click overwrites them.
  currSelectedSprite = avatar.heroSprite;
  currSelectedIdx = avatar.idx;
  if (popupChangePfp) popupChangePfp->SetActive(true);
  SetBack(&UI_ProfilePanel::CancleChangePfp);
}

void UI_ProfilePanel::ClickChange_ProfileImage() {
  lobby::ClickSound();
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetCharacter";
  request.actionType = "8";
  request.charSeq = "0";
  // The hero's number travels in charType, where a nickname change sends 0; value repeats the
  // present name.
  request.charType = std::to_string(currSelectedIdx);
  request.value = MainManager::Instance().dataContainer().userName;
  request.senderName = "ChangeProfileImg";
  lobby::Send(*this);
}

void UI_ProfilePanel::CancleChangePfp() {
  lobby::ClickSound();
  if (newPfp) newPfp->sprite.clear();
  if (popupChangePfp) popupChangePfp->SetActive(false);
  SetBack(&UI_ProfilePanel::ActionEnable_ProfilePanel);
}

void UI_ProfilePanel::RefreshProfileImage() {
  DataContainer& data = MainManager::Instance().dataContainer();
  // An avatar whose hero has no table row carries no sprite name; the old picture then stays,
  // while the index below still changes.
  if (!currSelectedSprite.empty()) data.userProfileImage = currSelectedSprite;
  data.userProfileCharIdx = currSelectedIdx;
  if (popupChangePfp) popupChangePfp->SetActive(false);
  ShowPlayer();
  // Must follow the storing of the picture, since the selection frames are set by comparing with
  // it.
  SetProfileCandidates();
  SetBack(&UI_ProfilePanel::ActionEnable_ProfilePanel);
}

// Makes one avatar for each owned hero type and reuses it on later calls, so a second hero of the
// same type finds the first one's avatar. Avatars are not removed here.
void UI_ProfilePanel::SetProfileCandidates() {
  if (!profileAvatarBundle || !avatarBundleHolder) return;
  const DataContainer& data = MainManager::Instance().dataContainer();
  const std::string& picture = data.userProfileImage;
  // The copies are not switched on one by one, so the template is on while they are made and
  // hidden again at the end.
  profileAvatarBundle->Owner().SetActive(true);
  for (const api::CharInfoData& owned : data.pocketCharacters) {
    UI_ProfileAvatar* avatar = nullptr;
    for (const Ref<UI_ProfileAvatar>& made : avatarBundleList) {
      if (made->idx == owned.charType) avatar = made.Get();
    }
    if (!avatar) {
      if (owned.charType == 0) continue;
      Object& copy = GetWorld().Instantiate(profileAvatarBundle->Owner(), avatarBundleHolder.Get());
      avatar = copy.Get<UI_ProfileAvatar>();
      avatar->idx = owned.charType;
      avatarBundleList.emplace_back(*avatar);
      const CharacterInfo* row = data.FindCharacterInfo(std::to_string(owned.charType));
      if (!row) continue;  // a hero the table does not know: no portrait
      copy.SetName("Avatar_" + row->objName);
      avatar->heroSprite = row->chrSprite;
      if (avatar->heroImg) avatar->heroImg->sprite = row->chrSprite + "_portrait";
      const int tier = ParseInt(row->tier);
      // Tiers count from 1 and the array from 0: tier 3 takes tierFrames[2]. A tier outside 1 to 4
      // keeps the template's frame.
      if (tier >= 1 && tier <= 4) copy.Get<Image>()->sprite = tierFrames[tier - 1];
    }
    avatar->isButtonExist = true;
    // Both names are bare, without "_portrait"; with no stored picture no avatar is framed.
    avatar->Select(!picture.empty() && avatar->heroSprite == picture);
  }
  profileAvatarBundle->Owner().SetActive(false);
}

void UI_ProfilePanel::SetBack(void (UI_ProfilePanel::*action)()) {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*this, action));
}

}  // namespace ember
