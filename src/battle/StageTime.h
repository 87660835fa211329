#pragma once
#include "battle/StageClockHooks.h"
#include "battle/StageData.h"
#include "engine/scene/World.h"

namespace ember {

/// The battle's clock: counts the stage time of the mode, drives the display's time and stage slider, and
/// turns a cleared mission stage into the win on its next frame. It stops for good at the win or the loss.
class StageTime : public Behaviour<StageTime> {
public:
  float time = 0;
  float infiniteTime = 0;
  bool isStopTime = false;
  int gameMode = game_mode::kMission;
  Ref<StageTimeDisplay> uI_Ingame;
  Ref<StageWinTrigger> levelMainGame;

  void OnFirstFrame() override {
    isStopTime = false;
    infiniteTime = 0;
  }
  void OnFrame() override;
  void InitStageTime() { infiniteTime = 0; }
  StageMoment Moment() const { return {gameMode, time, infiniteTime}; }
};

/// How far the stage has run, as a factor for newly spawned enemies: 1 + time / 150 by default.
class StageProgress : public Behaviour<StageProgress> {
public:
  Ref<StageTime> stageTime;
  float progressTimeRate = 30;
  float progressPerSplit = 0.2f;
  float progress = 0;

  void OnCreate() override {
    if (!stageTime) stageTime = Get<StageTime>();
  }
  float Progress() {
    progress = stageTime->time / progressTimeRate * progressPerSplit + 1;
    return progress;
  }
};

/// A small HP bar over a member or an actor: the bar's horizontal scale shows the share left.
class StatusBar : public Behaviour<StatusBar> {
public:
  Ref<Object> bar;

  void SetState(int current, int max);
};

}  // namespace ember
