/*
 * Runs the guide as two saved counters: a step from 1 to 9 and a content number within it. An
 * advance event enters through Tutorial(), which picks the method for the step; that method shows
 * a mask, opens screens through callbacks and moves the counters on for the next event. Because
 * the counters survive a restart, the first event after a start may rewind or jump ahead instead
 * of carrying straight on. Ending() is the common way out: it marks the guide as cleared, stores 9
 * in both counters and hides the masks.
 */
#include "ui/tutorial/UI_Tutorial.h"

#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "net/CallApiManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ember {
namespace {

platform::Preferences* Store() { return Services::Get().preferences; }

MainManager* Root() { return MainManager::Exists() ? &MainManager::Instance() : nullptr; }

}  // namespace

void UI_Tutorial::OnCreate() {
  const platform::Preferences* store = Store();
  savedTutorial.curTutoProgress = store ? store->GetInt(prefs::kTutorialProgress) : 0;
  savedTutorial.curtutoContentNum = store ? store->GetInt(prefs::kTutorialContent) : 0;
  MainManager* mm = Root();
  // This scene's tutorial is the current one; the advance event runs whichever is current when it goes out.
  if (mm && mm->uiManager) {
    mm->uiManager->Register(UIManager::Slot::Tutorial, *this);
    Subscribe([] {
      if (!MainManager::Exists() || !MainManager::Instance().uiManager) return;
      if (auto* current = dynamic_cast<UI_Tutorial*>(MainManager::Instance().uiManager->Tutorial()))
        current->Tutorial();
    });
  }
  // A guide already finished on the server is closed without sending the request again. This also
  // sets both counters to 9, so the defaults below leave them alone.
  if (mm && mm->records().userInfo.mainEventStatus == "11") {
    tutoClear = true;
    EndTutorialQuit();
  } else if (mm) {
    mm->dataContainer().totorialState = TotorialState::tutorialMode;
  }
  if (savedTutorial.curTutoProgress == 0) savedTutorial.curTutoProgress = 1;
  if (savedTutorial.curtutoContentNum == 0) savedTutorial.curtutoContentNum = 1;
  savedTutorial.tutorialList.clear();
  // The finished flags are not stored: they start as false here, and only the two counters carry
  // over from an earlier run.
  constexpr int kLevels[kSteps] = {1, 1, 1, 2, 3, 3, 3, 4, 5};
  for (int key = 1; key <= kSteps; ++key) savedTutorial.tutorialList.push_back({key, 1, kLevels[key - 1], false});
}

void UI_Tutorial::OnFirstFrame() {
  if (tutoFastSkip) tutoFastSkip->SetActive(offersSkip && !tutoClear);
}

void UI_Tutorial::TutorialCall() {
  // Copied first: a handler may subscribe or leave while the event goes out.
  const std::vector<Action> handlers = handlers_;
  for (const Action& handler : handlers)
    if (handler) handler();
}

// Tutorial() writes the current step to clientStartChecker when it has run, so a zero marks an
// event before that write. The counters then come from the store, and the screens they belong to
// may not be open. Without a manager this is true each time.
bool UI_Tutorial::Fresh() const {
  const MainManager* mm = Root();
  return !mm || mm->clientStartChecker == 0;
}

// A step that is not ahead is only recorded. One that is ahead starts at its first content and
// runs at once, without waiting for the next event.
void UI_Tutorial::SetProgress(int step) {
  const bool ahead = step > savedTutorial.curTutoProgress;
  savedTutorial.curTutoProgress = step;
  if (!ahead || tutoClear) return;
  // Else the hint of the finished step would stay, or none at all, and the guide would wait for a press that
  // its step no longer asks for.
  savedTutorial.curtutoContentNum = 1;
  Tutorial();
}

void UI_Tutorial::StoreProgress() const {
  if (platform::Preferences* store = Store()) store->SetInt(prefs::kTutorialProgress, savedTutorial.curTutoProgress);
}

void UI_Tutorial::StoreContent() const {
  if (platform::Preferences* store = Store()) store->SetInt(prefs::kTutorialContent, savedTutorial.curtutoContentNum);
}

void UI_Tutorial::FinishStep() {
  const int at = savedTutorial.curTutoProgress - 1;
  if (at >= 0 && at < int(savedTutorial.tutorialList.size())) savedTutorial.tutorialList[size_t(at)].isFinish = true;
  // The content number goes back to 1 together with the step, since it has a meaning only within
  // its own step.
  savedTutorial.curTutoProgress += 1;
  savedTutorial.curtutoContentNum = 1;
}

void UI_Tutorial::Tutorial() {
  MainManager* mm = Root();
  if (mm && mm->dataContainer().totorialState == TotorialState::NotTutorialMode) return;
  if (tutoClear) {
    TutoForceQuit();
    return;
  }
  int& p = savedTutorial.curTutoProgress;
  StoreProgress();
  // The later steps stand on the first stages: without their win the player is sent back to play them.
  if (p == 4 && !(stageCleared && stageCleared(1))) {
    p = 3;
    savedTutorial.curtutoContentNum = 1;
  } else if (p == 5 && !(stageCleared && stageCleared(2))) {
    p = 4;
    savedTutorial.curtutoContentNum = 5;
  }
  if (p == 9) {
    Tuto_TutoClear();  // the last step has no record of its own to look at
  } else if (p >= 1 && p <= 8) {
    const bool finished =
        savedTutorial.tutorialList.size() >= size_t(p) && savedTutorial.tutorialList[size_t(p - 1)].isFinish;
    using Step = void (UI_Tutorial::*)();
    static constexpr Step kNotFinished[] = {&UI_Tutorial::Tuto_Intro,      &UI_Tutorial::Tuto_NickName,
                                            &UI_Tutorial::Tuto_StageClear, &UI_Tutorial::Tuto_HeroLevelUp,
                                            &UI_Tutorial::Tuto_HeroGet,    &UI_Tutorial::Tuto_TeamSetting,
                                            &UI_Tutorial::Tuto_RuneActive, &UI_Tutorial::Tuto_AdView};
    static constexpr Step kFinished[] = {&UI_Tutorial::Tuto_NickName,    &UI_Tutorial::Tuto_StageClear,
                                         &UI_Tutorial::Tuto_HeroLevelUp, &UI_Tutorial::Tuto_HeroGet,
                                         &UI_Tutorial::Tuto_TeamSetting, &UI_Tutorial::Tuto_RuneActive,
                                         &UI_Tutorial::Tuto_AdView,      &UI_Tutorial::Tuto_TutoClear};
    // The method is chosen before the call because it may change the step, which p refers to. Step
    // 3 gives Tuto_StageClear while unfinished and Tuto_HeroLevelUp once finished.
    const Step step = finished ? kFinished[p - 1] : kNotFinished[p - 1];
    (this->*step)();
  }
  if (mm) mm->clientStartChecker = savedTutorial.curTutoProgress;
}

void UI_Tutorial::Tuto_Intro() {
  // Saved before the content number moves on, as in the other steps, so a restart finds the number
  // of the mask last shown and not the one after it.
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  auto scroll = [this](bool on) {
    if (setAchieveScroll) setAchieveScroll(on);
  };
  if (c == 1) {
    Set_VisibieBackground(1);
    scroll(false);
    c = 2;
  } else if (c == 2) {
    Set_VisibieBackground(2);
    scroll(false);
    c = 3;
    if (Fresh() && openAchievements) openAchievements();
  } else if (c == 3) {
    // A fresh start here counts the step as done and runs the next one in the same event, so that
    // a mask is shown straight away.
    if (Fresh()) {
      savedTutorial.curTutoProgress = 2;
      c = 1;
      StoreProgress();
      Tuto_NickName();
    } else {
      Set_VisibieBackground(3);
      scroll(true);
      savedTutorial.curTutoProgress += 1;
      c = 1;
    }
  }
}

void UI_Tutorial::Tuto_NickName() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    Set_VisibieBackground(4);
    c = 2;
  } else if (c == 2 || c == 3) {
    // Setting the content to 1 is what ends the recursion, as that branch does not ask Fresh().
    if (Fresh()) {
      c = 1;
      Tuto_NickName();
    } else if (c == 2) {
      Set_VisibieBackground(5);
      c = 3;
    } else {
      Set_VisibieBackground(-1);  // the nickname pop-up is the player's own to fill in
      c = 4;
    }
  } else if (c == 4) {
    if (nicknameChangeCode != 0) {
      // The next event takes the branch for 3, which clears the masks again and returns to 4 for
      // another check of the code.
      c = 3;  // the last name was refused: the pop-up stays for another try
    } else if (Fresh()) {
      savedTutorial.curTutoProgress = 3;
      c = 1;
      StoreProgress();
      Tuto_StageClear();
    } else {
      Set_VisibieBackground(6);
      FinishStep();
    }
  }
}

void UI_Tutorial::Tuto_StageClear() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    Set_VisibieBackground(7);
    c = 2;
  } else if (c >= 2 && c <= 7 && Fresh()) {
    c = 1;
    Tuto_StageClear();
  } else if (c == 2) {
    Set_VisibieBackground(8);
    if (MainManager* mm = Root()) mm->ingameFirstTouch = mm->ingameFirstPopup = mm->ingameFirstGem = false;
    c = 3;
    // Content 3 is saved at once; a start that reads it back is fresh and returns to mask 7
    // through the branch above.
    StoreProgress();
    StoreContent();
  } else if (c >= 3 && c <= 6) {
    // Contents 3 to 6 show masks 9 to 12.
    Set_VisibieBackground(c + 6);  // move, the gem, the level-up, the card
    c += 1;
  } else if (c == 7) {
    Set_VisibieBackground(-1);
    if (startStageTimeline) startStageTimeline();
    FinishStep();
    StoreProgress();
    StoreContent();
  }
}

void UI_Tutorial::Tuto_HeroLevelUp() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    Set_VisibieBackground(13);
    c = 2;
  } else if (c == 2 || c == 3) {
    if (Fresh()) {
      c = 1;
      Tuto_HeroLevelUp();
    } else {
      Set_VisibieBackground(c == 2 ? 14 : 15);
      c += 1;
    }
  } else if (c == 4) {
    // Unlike 2 and 3, a fresh start at 4 goes forward: it shows mask 17 and leaves out mask 16 and
    // its event.
    if (Fresh()) {
      c = 5;
      Tuto_HeroLevelUp();
    } else {
      Set_VisibieBackground(16);
      c = 5;
      if (mask4_1Event) mask4_1Event();
    }
  } else if (c == 5) {
    Set_VisibieBackground(17);
    c = 6;
    StoreProgress();
    StoreContent();
  } else if (c == 6) {
    Set_VisibieBackground(8);
    FinishStep();
    StoreProgress();
    StoreContent();
  }
}

void UI_Tutorial::Tuto_HeroGet() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    Set_VisibieBackground(13);
    c = 2;
  } else if (c >= 2 && c <= 4) {
    if (Fresh()) {
      c = 1;
      Tuto_HeroGet();
    } else {
      // Contents 2, 3 and 4 show masks 20, 0 and 21. Here 0 is a real mask; hiding them takes -1.
      static constexpr int kMasks[] = {20, 0, 21};
      Set_VisibieBackground(kMasks[c - 2]);
      c += 1;
    }
  } else if (c == 5) {
    if (Fresh()) {
      FinishStep();
      StoreProgress();
      StoreContent();
      if (MainManager* mm = Root()) mm->clientStartChecker = 0;
      Tuto_TeamSetting();
    } else {
      Set_VisibieBackground(0);
      FinishStep();
    }
  }
}

void UI_Tutorial::Tuto_TeamSetting() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    // On a fresh start mask 13 takes the place of 22. The next event is no longer fresh and goes
    // on with 23.
    Set_VisibieBackground(Fresh() ? 13 : 22);
    c = 2;
  } else if (c == 2 || c == 3) {
    if (Fresh()) {
      Set_VisibieBackground(13);
      c = 2;
    } else if (c == 2) {
      Set_VisibieBackground(23);
      c = 3;
    } else {
      Set_VisibieBackground(24);
      FinishStep();
    }
  }
}

void UI_Tutorial::Tuto_RuneActive() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    Set_VisibieBackground(27);
    c = 2;
  } else if (c == 2) {
    Set_VisibieBackground(28);
    c = 3;
    if (Fresh() && openRunes) openRunes();
  } else if (c == 3) {
    // Goes back one content only: the call shows mask 28 again and, still being fresh, opens the
    // runes.
    if (Fresh()) {
      c = 2;
      Tuto_RuneActive();
    } else {
      Set_VisibieBackground(29);
      FinishStep();
    }
  }
}

void UI_Tutorial::Tuto_AdView() {
  StoreContent();
  int& c = savedTutorial.curtutoContentNum;
  if (c == 1) {
    Set_VisibieBackground(30);
    c = 2;
  } else if (c == 2) {
    Set_VisibieBackground(31);
    c = 3;
    if (Fresh() && openShop) openShop();
  } else if (c == 3) {
    Set_VisibieBackground(-1);
    if (tutoEndPopup) tutoEndPopup->SetActive(true);
    // The step is now 9, so either closing the pop-up or one more advance event ends the guide.
    FinishStep();
  }
}

void UI_Tutorial::Tuto_TutoClear() {
  savedTutorial.curTutoProgress = 9;
  tutoClear = true;
  TutoForceQuit();
}

// Switches every other mask off, so at most one is active; -1 matches no index and hides them all.
void UI_Tutorial::Set_VisibieBackground(int num) {
  for (size_t k = 0; k < tutoBackground.size(); ++k)
    if (tutoBackground[k]) tutoBackground[k]->SetActive(int(k) == num);
}

int UI_Tutorial::ShownMask() const {
  for (size_t k = 0; k < tutoBackground.size(); ++k)
    if (tutoBackground[k] && tutoBackground[k]->ActiveSelf()) return int(k);
  return -1;
}

void UI_Tutorial::Tuto_PopupClose() {
  SoundManager::Instance().Instance_ClickSound();
  if (tutoEndPopup) tutoEndPopup->SetActive(false);
  Tuto_TutoClear();
}

void UI_Tutorial::TutoForceQuit() { Ending(true); }

void UI_Tutorial::EndTutorialQuit() { Ending(false); }

void UI_Tutorial::Ending(bool tellServer) {
  tutoClear = true;
  MainManager* mm = Root();
  if (mm) mm->dataContainer().totorialState = TotorialState::NotTutorialMode;
  if (setAchieveScroll) setAchieveScroll(true);
  // If the server has not recorded the ending by the next start, the stored 9 leads the first
  // event to Tuto_TutoClear, which sends the request again.
  savedTutorial.curTutoProgress = savedTutorial.curtutoContentNum = 9;
  StoreProgress();
  StoreContent();
  if (tellServer && mm && mm->callApiManager) {
    // The request record belongs to the manager and is filled in place, so its fields must be set
    // before CallAPI() starts.
    api::ApiCallData& request = mm->callApiManager->apiCallData;
    request.apiType = "SetServerUpdate";
    request.actionType = "11";
    request.value1 = request.value2 = request.value3 = request.value4 = "0";
    request.value5 = request.value6 = "";
    Start(mm->callApiManager->CallAPI());
  }
  Set_VisibieBackground(-1);
  if (tutoFastSkip) tutoFastSkip->SetActive(false);
}

// Hides the panel only; the counters and the tutorial mode stay as they are.
void UI_Tutorial::OffTut() {
  if (allTutoPanel) allTutoPanel->SetActive(false);
}

}  // namespace ember
