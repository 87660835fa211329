#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

class QuestManager;

/// The arrow at the screen's edge that points a player to a quest target out of view: it stands on the
/// side where the target lies, on the line from the screen's centre toward it, and turns toward it. It is
/// hidden while the target is in view, while the target is switched off (a quest that clears takes its
/// leftover arrows with it) and for good once the target has died.
class QuestIndicator : public Behaviour<QuestIndicator> {
public:
  Ref<QuestManager> questManager;
  Ref<Object> indicator;
  Ref<Object> indicatorCanvas;
  Ref<Object> player;    // directions are measured from the member followed at the first activation
  Ref<Object> instance;  // this target's own arrow
  float defaultAngle = 0;
  bool isDestroy = false;

  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void SetIndicator();
  /// Whether the target is out of the view; shows the arrow exactly then.
  bool IsOffScreen();
  void DestroyIndicator();

  /// Degrees between the screen's up and its diagonal.
  static float DiagonalAngle(glm::vec2 screen);
  /// Where the arrow's anchor goes for a target at viewport point `view` (0 to 1, y up) seen at `angle`
  /// degrees from straight up (negative on the left); `previous` when no side matches.
  static glm::vec2 EdgeAnchor(glm::vec2 view, float angle, float diagonal, glm::vec2 previous);
  /// Degrees from straight up of the way from `from` to `to`, negative when it leads left.
  static float BearingFromUp(glm::vec2 from, glm::vec2 to);

private:
  glm::vec2 viewPoint_{0.5f, 0.5f};
  glm::vec2 anchor_{0.5f, 0.5f};
};

}  // namespace ember
