/*
 * Registers two methods as named operations when the component is created, so that they can be run
 * by name.
 */
#include "battle/ScriptableDataEvent.h"

#include "engine/animation/Operations.h"
#include "platform/Log.h"

namespace ember {

void ScriptableDataEvent::OnCreate() {
  Operations::Register<ScriptableDataEvent>("Test", &ScriptableDataEvent::Test);
  Operations::Register<ScriptableDataEvent>("SpawnMidBoss", &ScriptableDataEvent::SpawnMidBoss);
}

void ScriptableDataEvent::Test() { platform::Log::Debug("나 테스트야"); }

}  // namespace ember
