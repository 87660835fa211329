#pragma once

namespace ember {
class Object;
class QuestManager;
}  // namespace ember

namespace ember::content {

/// The ten quests of the first generation, each on its own object under one holder, built from the current
/// quests' targets and actors. Nothing in the stages starts them: a scene that wants one calls its
/// `StartQuest`.
Object& BuildFirstGenerationQuests(Object& holder, QuestManager& manager);

}  // namespace ember::content
