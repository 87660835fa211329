#pragma once
#include <memory>

#include "enemies/skills/Bullet.h"

namespace ember {

/// The intro boss's shot: a bullet in every respect, of its own type so that the intro story can tell its
/// shots apart.
class Bullet_IntroBoss final : public Bullet {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Bullet_IntroBoss>(*this); }
};

}  // namespace ember
