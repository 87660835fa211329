#pragma once
#include <glm/vec2.hpp>

namespace ember {

class LimitedArea;
class Object;

/// What quests do to the battle's safe zone: fit it to the quest over 5 s, spin it, and give it back its
/// designed size round the member followed, unturned and still, when the quest clears.
struct QuestZone {
  static LimitedArea* Zone();
  /// Moves the zone to `centre` and resizes it to `size` over 5 s.
  static void Fit(glm::vec2 size, glm::vec2 centre);
  /// The zone turns at `degreesPerSecond` until `Restore`.
  static void Spin(float degreesPerSecond);
  /// Takes off the spin, turns the zone straight and sends it back to its designed size round the member
  /// followed.
  static void Restore();
  /// The designed size of the zone.
  static glm::vec2 NormalSize();
};

}  // namespace ember
