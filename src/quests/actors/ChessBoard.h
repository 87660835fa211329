#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

class ChessPlate;

/// A chess board of burning plates, as the quests lay it: plates of the two colours by the parity of row and
/// column, row 0 at the top and column 0 at the left, centred on the two colours' parent objects; then the
/// colours take turns, black first, only the colour shown burning whoever stands on it.
struct ChessBoard {
  Ref<Object> whitePlatePrefab, blackPlatePrefab;  // one plate each: a trigger box of side 1 and a sprite
  Ref<Object> whitePlateList, blackPlateList;      // the parents, each with a body and its colour's ChessPlate
  float plateSize = 3;
  int widthCount = 8, heightCount = 8;

  /// The board's plates at `centre`, each colour burning half `bossDamage`; both colours switched on.
  void Make(glm::vec2 centre, int bossDamage) const;
  /// The board's size in world units.
  glm::vec2 Size() const;
  /// Black shows at once, then the colours swap every `changeTime` seconds; a colour put out takes
  /// `burnColor`, and its own tint back when it shows again. Runs on the quest, so it ends with it.
  static Routine ChangeColor(Ref<Object> whitePlateList, Ref<Object> blackPlateList, float changeTime,
                             platform::Color burnColor);
};

}  // namespace ember
