#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "net/ReplyScreens.h"

namespace ember {

class UI_ProfilePanel;

/// One picture the player may take for the profile: the portrait of a hero they own.
class UI_ProfileAvatar : public Behaviour<UI_ProfileAvatar> {
public:
  Ref<UI_ProfilePanel> panel;
  int idx = 0;
  /// The hero's picture name, as the profile stores it; the well shows its portrait.
  std::string heroSprite;
  Ref<Image> heroImg, frameImg;
  bool isButtonExist = false;
  bool isSelected = false;

  void Click();
  void Select(bool selected);
};

/// The player's profile: nickname, level and experience, a new nickname (free the first time, then for gold)
/// and a picture chosen among the owned heroes. The name changes at once when sent; a refusal brings the
/// old one back.
class UI_ProfilePanel : public Behaviour<UI_ProfilePanel>, public ProfileScreen {
public:
  static constexpr int kNicknamePrice = 1000;

  Ref<Object> all_ProfilePanel, popupChangeNickname, nickNameFreeMessage, nickNamePay, popupChangePfp;
  Ref<InputField> newNickname;
  Ref<Image> newPfp, user_ProfileImage;
  Ref<Label> user_NickName, user_Level, user_Exp_Text;
  Ref<Slider> user_Exp;
  Ref<UI_ProfileAvatar> profileAvatarBundle;
  Ref<Object> avatarBundleHolder;
  std::vector<Ref<UI_ProfileAvatar>> avatarBundleList;
  /// The tier frames "1" to "4".
  std::string tierFrames[4];
  int currSelectedIdx = 0;
  std::string currSelectedSprite;
  /// The name before the one on its way to the server.
  std::string previousName;

  void Init_UI_ProfilePanel();
  void Enable_ProfilePanel(bool isOn);
  void Start_UI_ProfilePanel();
  void ActionEnable_ProfilePanel();
  void ClickButton_Close();
  void ClickButton_ChangeNickname();
  void Click_ChangeNickname();
  void CancleChangeNickname();
  void Click_ProfileImage(UI_ProfileAvatar& avatar);
  void ClickChange_ProfileImage();
  void CancleChangePfp();
  void SetProfileCandidates();
  /// The player's name, level, experience and picture as the data container holds them.
  void ShowPlayer();

  void ChangeNickname() override;
  void NicknameRefused() override;
  void RefreshProfileImage() override;

private:
  void SetBack(void (UI_ProfilePanel::*action)());
};

}  // namespace ember
