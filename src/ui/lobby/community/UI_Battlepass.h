#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ember {

/// One day of the battle pass: its number, its progress bar, a free reward and a pass reward, each with its
/// received mark and its lock, and the cover over the pass reward while the player holds no pass.
class BattlePass : public Behaviour<BattlePass> {
public:
  int dateNum = 0;
  Ref<Label> dateText;
  Ref<Slider> slider;
  Ref<Object> freeRewardChecker, freeRewardLocker, passRewardChecker, passRewardLocker, passLocker;
  bool getFreeReward = false, getPassReward = false;

  /// Days before the pass day are complete, the pass day half, later days locked.
  void Refresh(int passDay, bool isPassed);
};

/// The battle-pass screen: a column of day rows showing how far the player's pass has come. It only shows; the
/// rewards and the pass itself are the designers' data.
class UI_Battlepass : public Behaviour<UI_Battlepass> {
public:
  Ref<Object> all_BattlePassPanel, content;
  Ref<Label> passDate;
  std::vector<Ref<BattlePass>> battlePassList;
  int battlePassDate = 0;
  bool isPassed = false;
  /// Leaves for the home page: the menu bar's home action, set by the lobby.
  std::function<void()> goHome;

  void Init_UI_Battlepass() { Enable_Battlepass(false); }
  void Enable_Battlepass(bool isOn);
  void Start_UI_Battlepass();
  void SetBattlePass();
  void ClickButton_Back();

  void OnFrame() override;
};

}  // namespace ember
