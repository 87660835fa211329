#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// One thing a ground tile may put on itself when it comes into view: a prop or a pick-up, at the spot of
/// the object that carries this entry, with a chance from 0 to 1.
class SpawnObject : public Behaviour<SpawnObject> {
public:
  Ref<Object> toSpawn;
  float probability = 0;

  /// One roll.
  void Spawn();
};

/// A ground tile of the endless field. Each time the ground moves it into view it rolls its spawn entries.
class TerrainTile : public Behaviour<TerrainTile> {
public:
  std::vector<Ref<SpawnObject>> spawnObjects;

  int Priority() const override;
  void OnCreate() override;
  /// Parks the tile out of sight until the ground lays it out.
  void OnFirstFrame() override;
  void Spawn();
};

/// Places copies of props and pick-ups on the field, under its own object, where they stay when the tile
/// that rolled them moves on.
class SpawnManager : public Behaviour<SpawnManager> {
public:
  static Ref<SpawnManager> instance;

  void OnCreate() override { instance = this; }
  Object& SpawnObject(glm::vec2 worldPosition, const Object& toSpawn);
};

}  // namespace ember
