/*
 * Keeps the layer names and two symmetric bit matrices with one row to a layer: bit b of row a
 * says whether a meets b, or is silent towards it. Every write sets both rows, so a lookup gives
 * the same answer whichever layer comes first.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/util/Errors.h"

namespace ember {

PhysicsLayers::PhysicsLayers() {
  names_[0] = "Default";
  meets_.fill(kAll);
}

int PhysicsLayers::Checked(int layer) {
  if (layer < 0 || layer >= kCount) throw EngineError("layer " + std::to_string(layer) + " out of range");
  return layer;
}

void PhysicsLayers::Name(int layer, std::string name) {
  if (name.empty()) throw EngineError("a layer needs a name");
  for (int other = 0; other < kCount; ++other)
    if (other != layer && names_[other] == name) throw EngineError("layer name " + name + " is taken");
  names_[Checked(layer)] = std::move(name);
}

int PhysicsLayers::Index(std::string_view name) const {
  for (int layer = 0; layer < kCount; ++layer)
    if (names_[layer] == name) return layer;
  throw EngineError("no layer named " + std::string(name));
}

const std::string& PhysicsLayers::NameOf(int layer) const { return names_[Checked(layer)]; }

uint32_t PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) mask |= 1u << Index(name);
  return mask;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
  const uint32_t bitA = 1u << Checked(a), bitB = 1u << Checked(b);
  // With a = 1 and b = 3, row 1 gets bit 3 (value 8) and row 3 gets bit 1 (value 2).
  meets_[a] = collide ? meets_[a] | bitB : meets_[a] & ~bitB;
  meets_[b] = collide ? meets_[b] | bitA : meets_[b] & ~bitA;
  ++version_;
}

// Leaves version_ alone: silence is looked up when contacts are gathered, so no Box2D pair has to
// be filtered again.
void PhysicsLayers::SetSilent(int a, int b, bool silent) {
  const uint32_t bitA = 1u << Checked(a), bitB = 1u << Checked(b);
  silent_[a] = silent ? silent_[a] | bitB : silent_[a] & ~bitB;
  silent_[b] = silent ? silent_[b] | bitA : silent_[b] & ~bitA;
}

}  // namespace ember
