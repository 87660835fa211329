#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace ember {
class Object;
struct ChessBoard;
}  // namespace ember

namespace ember::content {

/// How a quest target looks and how large it stands: its picture, its drawn height and the radius of its
/// solid circle.
struct TargetLook {
  std::string art;
  glm::vec2 size{1.5f, 2};
  float radius = 0.8f;
  bool walks = false;  // steps between the art and its "_step" frame, and faces what it chases
};

/// A quest target's template, switched off under `parent`: an enemy of the obstacle kind on a kinematic body
/// (a dynamic one for walkers) with a solid circle on the enemies' layer, its look as the enemy's visual, and the arrow
/// that points to it off screen unless `withArrow` is false.
Object& QuestTarget(Object& parent, const std::string& name, const TargetLook& look, bool withArrow = true);
/// A burning board's parts under a quest's `root`, hidden: the light and dark plate (a trigger square of side
/// 1 with its picture on the ground) and each colour's parent with its body and its ChessPlate.
void ChessBoardParts(Object& root, ChessBoard& board);
/// A quest's root under `holder`, left on so that each copy hides its parts as it is made, with its
/// `allObjects` container as first child.
Object& QuestRoot(Object& holder, const std::string& name);

// The quest templates by kind, each under `holder`; the quest manager's list names them by number.
Object& BuildQuest1(Object& holder);
Object& BuildQuest2(Object& holder);
Object& BuildQuest3(Object& holder);
Object& BuildQuest4(Object& holder);
Object& BuildQuest5(Object& holder);
Object& BuildQuest6(Object& holder);
Object& BuildQuest7(Object& holder);
Object& BuildQuest8(Object& holder);
Object& BuildQuest9(Object& holder);
Object& BuildQuest10(Object& holder);
Object& BuildQuest11(Object& holder);

}  // namespace ember::content
