#pragma once
#include "engine/scene/World.h"

namespace ember {

class QuestBase;
class QuestManager;

/// One entry of the quest list: the template of a quest (its root carries the quest component and is
/// stored active, so that the copy's creation step runs) and the variant to run, written before each start.
struct QuestData {
  Ref<Object> questBase;
  int questValue = 0;
  Ref<QuestBase> quest;  // the live copy after a start

  /// Copies the template to the manager's place, hands it the variant and starts it; false without a
  /// template or a quest on it.
  bool StartQuest(QuestManager& manager);
};

}  // namespace ember
