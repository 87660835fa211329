#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "net/ReplyScreens.h"

namespace ember {

/// The first-hour walk through the game: nine steps (the achievements, a nickname, the first stage, a level-up,
/// a recruit, the attack team, a rune, the shop's ad goods, the end), each a row of sub-steps that shows one
/// numbered mask. The tutorial never looks around for itself: screens, replies and the battle call
/// `TutorialCall` at the moments a step waits for, and the dispatcher decides from the progress what comes
/// next. The lobby and the battle each carry one; the progress lives in the preference store.
class UI_Tutorial : public Behaviour<UI_Tutorial>, public TutorialScreen {
public:
  using Action = std::function<void()>;

  /// One step's record; records are addressed by step − 1.
  struct TutorialInfo {
    int tutorialKey = 0, tutorialContentNum = 0, tutorialLevel = 0;
    bool isFinish = false;
  };
  /// The progress: P, the step (1 to 9), and C, the sub-step within it (from 1).
  struct TutorialProcess {
    std::vector<TutorialInfo> tutorialList;
    int curTutoProgress = 0;
    int curtutoContentNum = 0;
  };

  Ref<Object> allTutoPanel, tutoFastSkip, tutoEndPopup;
  /// Mask k is entry k; an empty entry is a mask this scene does not have.
  std::vector<Ref<Object>> tutoBackground;
  /// Raised as the level-up step points at the home tab; the lobby closes its hero pop-up with it.
  Action mask4_1Event;
  TutorialProcess savedTutorial;
  bool tutoClear = false;
  int nicknameChangeCode = 0;

  // What some steps do to the scene's own screens; an empty one does nothing.
  Action openAchievements, openRunes, openShop, startStageTimeline;
  std::function<void(bool)> setAchieveScroll;
  /// Whether stage 1-n was won on this device.
  std::function<bool(int level)> stageCleared;
  /// Whether the skip button belongs on this scene (the lobby's).
  bool offersSkip = false;

  void OnCreate() override;
  void OnFirstFrame() override;

  // What the rest of the game calls.
  void TutorialCall() override;
  void SetNicknameChangeCode(int code) override { nicknameChangeCode = code; }
  bool TutoClear() const override { return tutoClear; }
  int Progress() const override { return savedTutorial.curTutoProgress; }
  /// The step the server's achievements name. When it is past the one under way, that step's goal was met
  /// before the game was left and started again: the guide takes up the named step from its start.
  void SetProgress(int step) override;
  /// Listens for the advance event, as the scene controllers do at scene start.
  void Subscribe(Action handler) { handlers_.push_back(std::move(handler)); }

  /// The dispatcher: runs the step that the progress names.
  void Tutorial();
  void Tuto_Intro();
  void Tuto_NickName();
  void Tuto_StageClear() override;
  void Tuto_HeroLevelUp();
  void Tuto_HeroGet();
  void Tuto_TeamSetting();
  void Tuto_RuneActive();
  void Tuto_AdView();
  void Tuto_TutoClear();

  /// Shows mask `num` and no other; −1 hides them all.
  void Set_VisibieBackground(int num);
  /// The end pop-up's button.
  void Tuto_PopupClose();
  /// Ends the tutorial and tells the server.
  void TutoForceQuit();
  /// The skip button.
  void EndTutoForceQuit() { TutoForceQuit(); }
  /// Ends the tutorial here only: the server already knows.
  void EndTutorialQuit();
  void OffTut();

  /// The mask shown now, or −1.
  int ShownMask() const;

  static constexpr int kSteps = 9;

private:
  bool Fresh() const;
  void StoreProgress() const;
  void StoreContent() const;
  void FinishStep();
  void Ending(bool tellServer);
  std::vector<Action> handlers_;
};

}  // namespace ember
