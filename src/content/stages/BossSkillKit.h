#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "enemies/skills/Bullet.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "platform/Color.h"

// The small parts that the boss skill builders share.
namespace ember::content::skill_kit {

inline const platform::Color kWarm{1, 0.45f, 0.3f, 1};

SpriteRenderer& Picture(Object& object, std::string art, glm::vec2 size, int order);

/// A trigger with a body of its own, so that what enters it is the skill's business and never the boss's
/// contact attack.
CircleCollider& Trigger(Object& object, float radius);

/// The wind-up: the boss swells into its attack pose with a warm flush and a ring at its feet, strikes at
/// `strikeAt` (0.6 s unless the boss must answer a hit at once) and is itself again at 0.9 s.
void WindUp(Object& look, const std::string& art, float size, float strikeAt = 0.6f);

/// A flying shot of type `Shot` with its figure, switched off; `turn` brings the art's own forward onto the
/// shot's.
template <class Shot = Bullet>
Object& Projectile(Object& parent, const char* name, const std::string& art, float radius, float turn) {
  Object& shot = parent.Child(name);
  Trigger(shot, radius);
  shot.Add<Shot>();
  Object& figure = shot.Child("Figure");
  Picture(figure, art, {radius * 2.6f, radius * 2.6f}, 4);
  figure.SetLocalRotation(turn);
  shot.SetActive(false);
  return shot;
}

}  // namespace ember::content::skill_kit
