#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Ref.h"

namespace ember {

class Object;
class World;

/// The pooled mark a summoning skill shows where each of its summons appears. An effect is free while it is
/// not active in the scene; a busy pool grows by copies of the template.
struct SummonEffects {
  std::vector<Ref<Object>> effectList;
  Ref<Object> effectPool;
  Ref<Object> effectTemplate;

  /// Moves the pool to world level and hides the template; once, at the skill's first frame.
  void Detach();
  Object* GetEffect(World& world);
  void ShowEffect(World& world, glm::vec2 position);
};

}  // namespace ember
