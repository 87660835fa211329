#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyScreens.h"
#include "ui/lobby/heroes/RuneTree.h"

namespace ember {

class Rune_Btn;

/// One page of the tree: nine floors of three runes, made from the page template.
class Rune_Page : public Behaviour<Rune_Page> {
public:
  int pageNum = 0;
  std::vector<Ref<Rune_Btn>> rune_BtnList;
};

/// The rune tree: the player spends rune points on one rune a floor, floor after floor, and every activated
/// rune adds its passive to the whole team in every battle. Pages are stacked from the bottom up and more are
/// added as the player scrolls toward the top. The server keeps the truth; the tree moves on at once when the
/// player confirms and steps back if the server refuses.
class UI_RunePanel : public Behaviour<UI_RunePanel>, public RuneScreen {
public:
  static constexpr int kFirstPages = 5;
  static constexpr float kPageHeight = RuneTree::kFloorHeight * RuneTree::kFloorsPerPage;

  Ref<Object> all_RunePanel;
  Ref<ScrollView> scrollView;
  Ref<RectTransform> content_RunePage;
  Ref<Rune_Page> runePagePrefab;
  Ref<Object> RuneMessage, RuneMessage_No, info_RuneCurrent, info_Skill;
  /// The confirmation's line that the points are too few, shown when its button cannot activate.
  Ref<Object> runePointsShort;
  Ref<Label> RuneMessageText, message_runePointCnt, text_RunePoint;
  Ref<Button> RuneMessageBtn;
  Ref<Image> RuneMessageImg;
  /// The background that grows by a step per activated floor.
  Ref<RectTransform> bgRune;
  float bgOffset = 712.2355f;
  int bgUpCount = 0;

  RuneTree tree;
  std::vector<Ref<Rune_Page>> rune_PageList;
  Ref<Rune_Btn> selectedRune;
  bool isRuneSet = false;
  /// The stat button opens the passive panel; the back key's home action; the bars' blocker.
  std::function<void()> openPassivePanel, goHome;
  std::function<void(bool)> blockBars;

  void Init_UI_RunePanel();
  void Enable_RunePanel(bool isOn);
  void Start_UI_RunePanel();
  void ActionEnable_RunePanel();
  void Click_Rune(Rune_Btn& node);
  void EnableRune();
  void CancleRune();
  void ClickButton_Stat();
  void AddPage();
  void Setup_RunePage();

  // What the replies ask of the tree.
  bool IsRuneSet() const override { return isRuneSet; }
  int SelectedRuneKey() const override;
  void ShowPoints(int points) override;
  void AfterEnableRune() override;
  void ActivationRefused() override;
  void BuildPages(const DataContainer& data) override;
  int BackgroundFloor() const override { return bgUpCount; }
  void BackgroundUp() override;

  void OnCreate() override;
  void OnFrame() override;

private:
  void SetBack(void (UI_RunePanel::*action)());
  void CallRuneAPI(int actionType, int row, int column);
  Rune_Btn* NodeOf(int floor, int key);
};

}  // namespace ember
