#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Targets for testing events bound to the battle's tools: one writes a line to the debug log, the other is
/// where a middle boss would be summoned by hand.
class ScriptableDataEvent : public Behaviour<ScriptableDataEvent> {
public:
  void OnCreate() override;
  void Test();
  void SpawnMidBoss() {}
};

}  // namespace ember
