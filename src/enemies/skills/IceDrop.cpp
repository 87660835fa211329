/*
 * Registers Damage as a clip operation; when called, it hurts everyone in `charList` and shows the
 * frost ring.
 */
#include "enemies/skills/IceDrop.h"

#include "engine/animation/Operations.h"

namespace ember {
namespace {

const bool kRegistered = [] {
  Operations::Register<IceDrop>("Damage", &IceDrop::Damage);
  return true;
}();

}  // namespace

void IceDrop::OnCreate() { (void)kRegistered; }

void IceDrop::Damage() {
  if (Object* ring = iceRing.Get()) ring->SetActive(true);
  charList.HurtAll(damage);
  // Captured on its own, so the callback needs nothing from the drop.
  Ref<Object> ring = iceRing;
  Invoke("Disable", 2, [ring] {
    if (ring) ring->SetActive(false);
  });
}

}  // namespace ember
