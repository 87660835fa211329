#pragma once

namespace ember {

/// The head-up display's side of the stage clock: the time text and the stage slider.
class StageTimeDisplay {
public:
  virtual ~StageTimeDisplay() = default;
  virtual void UpdateTime(float seconds) = 0;
  virtual void UpdateSliderTime(float seconds) = 0;
};

/// The battle controller's side: its stage-cleared flag, which the clock turns into the win.
class StageWinTrigger {
public:
  virtual ~StageWinTrigger() = default;
  virtual bool IsStageCleared() const = 0;
  /// Clears the flag, starts the win and marks the battle as ended.
  virtual void StartWin() = 0;
};

}  // namespace ember
