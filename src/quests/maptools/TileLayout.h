#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

/// What the map-making tools share: the tiles one of them laid, which it destroys at once before laying
/// new ones, and the placing of one tile.
class TileLayout {
public:
  /// The first tile's centre on one axis of n tiles of size w with spacing s, centred on the centre.
  static float GridOrigin(float centre, int n, float w, float s) {
    return centre - (float(n) * w + float(n - 1) * s) / 2;
  }

protected:
  /// A shown copy of the template at a world point, with no rotation, under the parent.
  static Object& Lay(World& world, const Object& tile, glm::vec2 at, Object* parent);
  static void ClearTiles(World& world, std::vector<Ref<Object>>& tiles);
};

/// Lays the border ring of a rectangular grid of tiles round this object.
class MapMake : public Behaviour<MapMake>, public TileLayout {
public:
  Ref<Object> borderSprite;
  Ref<Object> center;
  glm::ivec2 borderSize{0, 0};  // columns, rows
  float tileWidth = 1;
  float tileHeight = 1;
  float spacing = 0.1f;
  std::vector<Ref<Object>> borderList;

  void Make();
  void Clear() { ClearTiles(GetWorld(), borderList); }
};

/// Fills a whole rectangular grid of tiles round `center`.
class MapMake_Floor : public Behaviour<MapMake_Floor>, public TileLayout {
public:
  Ref<Object> tilePrefab;
  Ref<Object> center;
  glm::ivec2 borderSize{0, 0};
  float tileWidth = 1;
  float tileHeight = 1;
  float spacing = 0.1f;
  std::vector<Ref<Object>> tileList;

  void Make();
  void Clear() { ClearTiles(GetWorld(), tileList); }
};

/// Lays a straight line of tiles, one unit apart, running from this object in one direction.
class MapMake_Line : public Behaviour<MapMake_Line>, public TileLayout {
public:
  enum class TileDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

  Ref<Object> borderSprite;
  int timeCount = 0;  // the number of tiles
  glm::ivec2 borderSize{0, 0};
  float tileWidth = 1;
  float tileHeight = 1;
  float spacing = 0;
  std::vector<Ref<Object>> borderList;
  TileDirection tileDirection = TileDirection::Up;

  void Make();
  void Clear() { ClearTiles(GetWorld(), borderList); }
};

}  // namespace ember
