#pragma once

#include <string>

namespace ember {

/// What the battle's timeline asks of the quest manager: how many quests it knows, the running quest and its
/// state, starting and clearing one, and the quest texts. The quest manager implements it.
class QuestWindow {
public:
  virtual ~QuestWindow() = default;

  bool isClearQuest = false;

  /// Entries of the quest list; entry 0 is "no quest".
  virtual int QuestCount() const = 0;
  virtual bool HasRunningQuest() const = 0;
  /// A running quest that is won by surviving.
  virtual bool IsRunningQuestWaiting() const = 0;
  virtual void StartQuest(int questNum, int questValue) = 0;
  virtual void ClearQuest() = 0;
  /// Forgets the running quest for infinite mode's next loop.
  virtual void ResetQuest() = 0;
  /// Text n of the quest language table: n = quest number announces it, 12 is the failure.
  virtual std::string QuestText(int n) const = 0;
};

/// The battle safe zone as the controller sets it at battle start.
class SafeZoneControl {
public:
  virtual ~SafeZoneControl() = default;
  virtual void ResizeSafeZone(float x, float y) = 0;
};

}  // namespace ember
