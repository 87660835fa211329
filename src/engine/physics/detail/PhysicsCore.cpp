/*
 * Keeps a Box2D world and the scene's objects in agreement. Bodies and colliders sit in reusable
 * slots, and each component in one holds its index and a pointer to the core. A step pulls changed
 * poses, layers and shapes in, lets Box2D run, writes poses back parents first, then gathers the
 * touching pairs and sends contact calls; queries pull changes in the same way before they look.
 * Pose stamps tell a move made elsewhere from one written here. Contact calls can switch
 * components off, so slot_ is checked again after sending.
 */
#include "engine/physics/detail/PhysicsCore.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Polygons.h"
#include "engine/scene/World.h"

namespace ember {
namespace {
// Objects and bodies use degrees, Box2D radians: multiply on the way in, divide on the way out.
constexpr float kRadians = 3.14159265358979f / 180.0f;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
// Up to this many colliders that a still trigger could meet are tried one by one rather than through the
// broad-phase.
constexpr size_t kFewCandidates = 64;
// Far wider than the exact overlap test's tolerance (ten float epsilons), far narrower than any shape.
constexpr float kBoxSlack = 1e-3f;

b2Vec2 B2(glm::vec2 v) { return {v.x, v.y}; }
// The contact filter runs inside Box2D's step, where nothing may throw: a layer out of range counts as the last.
int LayerOf(const Object& object) { return std::clamp(object.Layer(), 0, PhysicsLayers::kCount - 1); }
glm::vec2 Vec(b2Vec2 v) { return {v.x, v.y}; }
b2BodyType B2(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    default: return b2_dynamicBody;
  }
}

// Box2D turns a degenerate polygon into a unit box; refuse it here instead.
bool Buildable(const std::vector<glm::vec2>& points) {
  if (points.size() < 3 || int(points.size()) > b2_maxPolygonVertices) return false;
  // The absolute value lets either winding through; points on one line, or a sliver, fall under
  // the bound.
  return std::abs(polygons::SignedArea2(points)) > 4 * b2_linearSlop * b2_linearSlop;
}

// Hands every fixture of a broad-phase query to a callable. Returning true keeps the query going;
// what arrives only has an overlapping bounding box, so the callable makes the exact test itself.
template <class Call>
class QueryAll final : public b2QueryCallback {
public:
  explicit QueryAll(Call call) : call_(call) {}
  bool ReportFixture(b2Fixture* fixture) override {
    call_(*fixture);
    return true;
  }

private:
  Call call_;
};

// Collects every fixture along a ray. Box2D reports them in no useful order, and a collider made
// of several pieces can come up more than once, so the caller sorts and removes repeats.
class RayAll final : public b2RayCastCallback {
public:
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point, normal;
    float fraction;
  };
  std::vector<Hit> hits;
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    hits.push_back({fixture, point, normal, fraction});
    return 1;  // go on to the end of the line
  }
};
/// A slot for a new entry: the one freed last, or a new one at the end.
template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& freed) {
  if (freed.empty()) {
    // Growing may move all the slots: take references only after this call. Indexes stay good,
    // which is why components and fixtures keep those.
    slots.emplace_back();
    return int(slots.size()) - 1;
  }
  const int index = freed.back();
  freed.pop_back();
  return index;
}

}  // namespace

PhysicsCore::PhysicsCore(World& world) : world_(world), world2d_({0, -9.81f}) {
  world2d_.SetContactFilter(this);
  // A default definition is a static body at the origin without rotation, so the world pose of a
  // collider that has no body can serve directly as its pose on the ground.
  b2BodyDef def;
  ground_ = world2d_.CreateBody(&def);
  send_ = [this](ContactList::Kind kind, Collider& a, Collider& b, bool trigger) { Send(kind, a, b, trigger); };
}

// Components may outlive the core, so each is cut loose here and will not reach for a core or a
// slot that is gone. No exits are sent.
PhysicsCore::~PhysicsCore() {
  for (BodySlot& slot : bodies_)
    if (slot.body) {
      slot.body->core_ = nullptr;
      slot.body->slot_ = -1;
    }
  for (ColliderSlot& slot : colliders_)
    if (slot.collider) {
      slot.collider->core_ = nullptr;
      slot.collider->slot_ = -1;
    }
}

// ---- Bodies ----

void PhysicsCore::AddBody(Body& body) {
  if (body.slot_ >= 0) return;
  changed_ = true;
  const int index = TakeSlot(bodies_, freeBodies_);
  Object& object = body.Owner();
  b2BodyDef def;
  def.type = B2(body.type_);
  def.position = B2(object.Position());
  def.angle = object.Rotation() * kRadians;
  def.linearVelocity = B2(body.velocity_);
  def.angularVelocity = body.angularVelocity_ * kRadians;
  def.linearDamping = body.linearDamping_;
  def.fixedRotation = body.fixedRotation_;
  def.gravityScale = body.gravityScale_;
  BodySlot& slot = bodies_[index];
  slot = {};
  slot.body = &body;
  slot.object = &object;
  slot.b2 = world2d_.CreateBody(&def);
  // Taken now, so that the next sync doesn't mistake the starting pose for a move.
  slot.stamp = object.PoseStamp();
  // Read back from Box2D rather than from the object, because WriteBack finds out by exact
  // comparison whether the body has moved.
  slot.position = slot.b2->GetPosition();
  slot.angle = slot.b2->GetAngle();
  slot.id = ++nextId_;
  body.core_ = this;
  body.slot_ = index;
  body.previous_ = body.current_ = Vec(slot.position);
  // Depth and id must both stand before the slot goes into the order, which is searched by them.
  slot.depth = object.Depth();
  InsertInOrder(index);
  // Colliders below that were waiting for this body, or belonged to one further up, move here.
  for (Collider* collider : object.GetAllInChildren<Collider>())
    if (collider->slot_ >= 0) Reattach(*collider);
  // Needed for a body without colliders; for the others CreateFixtures has set the mass already.
  ApplyMass(body);
}

void PhysicsCore::RemoveBody(Body& body) {
  if (body.slot_ < 0) return;
  changed_ = true;
  // A copy, since the exits sent below may switch colliders or the body itself off.
  const std::vector<Collider*> attached = AttachedTo(body);
  for (Collider* collider : attached) contacts_.End(*collider, send_);
  if (body.slot_ < 0) return;  // an exit switched it off already
  // The fixtures go before the Box2D body, which would free them and leave dead pointers in the
  // slots. The colliders keep their slots and wait: when the body is switched on again, AddBody
  // finds them without fixtures and builds new ones.
  for (Collider* collider : attached)
    if (collider->slot_ >= 0) DestroyFixtures(colliders_[collider->slot_]);
  // Must come before the slot is emptied, as the search compares the slot's depth and id.
  RemoveFromOrder(body.slot_);
  BodySlot& slot = bodies_[body.slot_];
  world2d_.DestroyBody(slot.b2);
  freeBodies_.push_back(body.slot_);
  slot = {};
  body.slot_ = -1;
  body.core_ = nullptr;
  // AddBody starts a body with these values, so one that is switched on again begins at rest.
  body.velocity_ = {0, 0};
  body.angularVelocity_ = 0;
  body.moving_ = false;
}

// Looks up the body above each attached collider afresh and moves the collider there, or to the
// ground when there is none.
void PhysicsCore::ReleaseColliders(Body& body) {
  const std::vector<Collider*> attached = AttachedTo(body);
  for (Collider* collider : attached) Reattach(*collider);
}

void PhysicsCore::Forget(Body& body) {
  // Runs before the slot check, because colliders can still point to a body that is switched off.
  for (ColliderSlot& slot : colliders_)
    if (slot.collider && slot.body == &body) {
      slot.fixtures.clear();  // freed with the Box2D body below, if it has one
      slot.body = slot.collider->body_ = nullptr;
    }
  body.core_ = nullptr;
  if (body.slot_ < 0) return;
  RemoveFromOrder(body.slot_);
  world2d_.DestroyBody(bodies_[body.slot_].b2);
  freeBodies_.push_back(body.slot_);
  bodies_[body.slot_] = {};
  body.slot_ = -1;
}

void PhysicsCore::BodySettingsChanged(Body& body) {
  if (body.slot_ < 0) return;
  changed_ = true;
  b2Body& b2 = *bodies_[body.slot_].b2;
  if (b2.GetType() != B2(body.type_)) b2.SetType(B2(body.type_));
  b2.SetLinearDamping(body.linearDamping_);
  b2.SetFixedRotation(body.fixedRotation_);
  b2.SetGravityScale(body.gravityScale_);
  b2.SetAwake(true);
  // Comes last: changing the type or the fixed rotation makes Box2D work out the mass from the
  // shapes again, which would undo a mass set by hand.
  ApplyMass(body);
}

// Puts the body's own mass in place of the one that follows from its shapes and scales the inertia
// to match. If the shapes give mass 2 and inertia 0.5 and mass_ is 6, the inertia becomes 1.5.
// Without a positive mass_, or on a body that isn't dynamic, nothing is touched. The body must
// have a slot.
void PhysicsCore::ApplyMass(Body& body) {
  b2Body& b2 = *bodies_[body.slot_].b2;
  if (b2.GetType() != b2_dynamicBody || body.mass_ <= 0) return;
  b2.ResetMassData();
  b2MassData mass;
  b2.GetMassData(&mass);
  if (mass.mass > 0) mass.I *= body.mass_ / mass.mass;
  mass.mass = body.mass_;
  b2.SetMassData(&mass);
}

// This and the three methods after it use slot_ unchecked, so the body must be switched on.
glm::vec2 PhysicsCore::Velocity(const Body& body) const { return Vec(bodies_[body.slot_].b2->GetLinearVelocity()); }

float PhysicsCore::AngularVelocity(const Body& body) const {
  return bodies_[body.slot_].b2->GetAngularVelocity() / kRadians;
}

void PhysicsCore::SetVelocity(Body& body, glm::vec2 velocity) {
  b2Body& b2 = *bodies_[body.slot_].b2;
  b2.SetLinearVelocity(B2(velocity));
  if (velocity != glm::vec2(0, 0)) b2.SetAwake(true);
}

void PhysicsCore::SetAngularVelocity(Body& body, float degreesPerSecond) {
  bodies_[body.slot_].b2->SetAngularVelocity(degreesPerSecond * kRadians);
}

// Takes the object's pose into Box2D and records it as known, so that neither sync nor WriteBack
// sees it as a new move. A body carried along by its parent keeps previous_, so the step still
// shows as motion from there; any other jump sets both poses equal and leaves no motion between
// them.
void PhysicsCore::Teleport(BodySlot& slot, bool carried) {
  Object& object = *slot.object;
  slot.b2->SetTransform(B2(object.Position()), object.Rotation() * kRadians);
  slot.b2->SetAwake(true);
  slot.position = slot.b2->GetPosition();
  slot.angle = slot.b2->GetAngle();
  slot.stamp = object.PoseStamp();
  slot.body->current_ = Vec(slot.position);
  if (!carried) slot.body->previous_ = slot.body->current_;
}

// ---- Colliders ----

void PhysicsCore::AddCollider(Collider& collider) {
  if (collider.slot_ >= 0) return;
  changed_ = true;
  const int index = TakeSlot(colliders_, freeColliders_);
  ColliderSlot& slot = colliders_[index];
  slot = {};
  slot.collider = &collider;
  slot.object = collider.object_ = &collider.Owner();
  // The body found may be switched off. The collider then gets a slot but no fixtures until
  // AddBody reattaches it.
  slot.body = collider.body_ = collider.Owner().GetInParent<Body>();
  slot.id = ++nextId_;
  collider.core_ = this;
  collider.slot_ = index;
  BuildFixtures(index);
}

void PhysicsCore::RemoveCollider(Collider& collider) {
  if (collider.slot_ < 0) return;
  changed_ = true;
  contacts_.End(collider, send_);
  // An exit callback may have removed this collider already, and its slot with it.
  if (collider.slot_ < 0) return;
  FreeCollider(collider);
}

void PhysicsCore::Forget(Collider& collider) {
  if (collider.slot_ < 0) return;
  contacts_.Forget(collider);
  FreeCollider(collider);
}

void PhysicsCore::FreeCollider(Collider& collider) {
  ColliderSlot& slot = colliders_[collider.slot_];
  // Fixtures carry the slot's index, so they must be gone before the slot is free for another
  // collider.
  DestroyFixtures(slot);
  freeColliders_.push_back(collider.slot_);
  slot = {};
  collider.slot_ = -1;
  collider.core_ = nullptr;
}

// Also returns colliders that have no fixtures at the moment, such as those waiting for a body
// that is off.
std::vector<Collider*> PhysicsCore::AttachedTo(const Body& body) const {
  std::vector<Collider*> attached;
  for (const ColliderSlot& slot : colliders_)
    if (slot.collider && slot.body == &body) attached.push_back(slot.collider);
  return attached;
}

void PhysicsCore::Reattach(Collider& collider) {
  changed_ = true;
  ColliderSlot& slot = colliders_[collider.slot_];
  Body* body = collider.Owner().GetInParent<Body>();
  // Having no fixtures is reason enough to build again, even under the same body: it may have been
  // off until now.
  if (body == slot.body && !slot.fixtures.empty()) return;
  // Done while slot.body is still the old body, so that its mass is set anew without these shapes.
  DestroyFixtures(slot);
  slot.body = collider.body_ = body;  // its contacts go on: they belong to the collider, not to the body
  BuildFixtures(collider.slot_);
}

// Only marks the collider; the next sync rebuilds it, so several changes in a row cost one
// rebuild. Setting changed_ keeps a query from skipping that sync.
void PhysicsCore::ShapeChanged(Collider& collider) {
  if (collider.slot_ < 0) return;
  colliders_[collider.slot_].dirty = true;
  changed_ = true;
}

void PhysicsCore::TriggerChanged(Collider& collider) {
  if (collider.slot_ < 0) return;
  changed_ = true;
  // Rebuilt at once instead of marked dirty: a sync that finds the same shape keeps the old
  // fixtures, and they would keep the old trigger flag.
  DestroyFixtures(colliders_[collider.slot_]);
  BuildFixtures(collider.slot_);
}

b2Body* PhysicsCore::Host(const ColliderSlot& slot) const {
  if (!slot.body) return ground_;
  return slot.body->slot_ >= 0 ? bodies_[slot.body->slot_].b2 : nullptr;  // a body that is off holds nothing
}

void PhysicsCore::ComputeShape(const ColliderSlot& slot, ColliderShape& shape) const {
  const Object& object = *slot.object;
  Affine toBody;
  if (!slot.body) {
    toBody = object.WorldMatrix();
  } else {
    // From local poses only, so that the body's own motion never changes the numbers.
    const Object& bodyObject = slot.body->Owner();
    // Climbs from the collider to just below the body: for a collider C under P under the body,
    // the result is P's local matrix times C's. On the body's own object the loop doesn't run and
    // the matrix stays the identity.
    for (const Object* at = &object; at != &bodyObject; at = at->Parent()) toBody = at->LocalMatrix() * toBody;
    const glm::vec2 scale = bodyObject.LossyScale();
    // A Box2D body has position and angle but no scale, so the body's scale goes into the shape.
    // With a scale of 2, a point 1 away from the body ends up 2 away.
    toBody = Affine{scale.x, 0, 0, scale.y, 0, 0} * toBody;
  }
  shape.Clear();
  slot.collider->BuildShape(toBody, shape);
}

// A shape without a body depends on the whole world pose, not on scale alone. NaN stands for that,
// since it compares unequal to everything, itself included.
glm::vec2 PhysicsCore::BuiltScale(const ColliderSlot& slot) {
  return slot.body ? slot.body->Owner().LossyScale() : glm::vec2(std::nanf(""));
}

// Records all that the shape was built from, so that SyncIn can tell what has changed since. The
// slot must have no fixtures left, because CreateFixtures only adds to the list.
void PhysicsCore::BuildFixtures(int index) {
  ColliderSlot& slot = colliders_[index];
  const Object& object = slot.collider->Owner();
  slot.stamp = object.PoseStamp();
  slot.layer = LayerOf(object);
  slot.dirty = false;
  ComputeShape(slot, slot.built);
  slot.builtScale = BuiltScale(slot);
  if (b2Body* host = Host(slot)) CreateFixtures(index, *host, slot.built);
}

void PhysicsCore::CreateFixtures(int index, b2Body& host, const ColliderShape& shape) {
  ColliderSlot& slot = colliders_[index];
  const bool trigger = slot.collider->IsTrigger();
  b2FixtureDef def;
  def.density = trigger ? 0 : 1;  // a trigger adds no mass
  def.friction = 0;
  def.isSensor = trigger;
  // The index plus one: slot 0 is stored as 1, apart from the 0 that a fixture has by default.
  def.userData.pointer = uintptr_t(index + 1);
  for (const ColliderShape::Circle& circle : shape.circles) {
    // Written this way round, the test also turns away a NaN radius.
    if (!(circle.radius > 0)) continue;
    b2CircleShape made;
    made.m_p = B2(circle.center);
    made.m_radius = circle.radius;
    def.shape = &made;
    // Box2D clones the shape, so a local one will do.
    slot.fixtures.push_back(host.CreateFixture(&def));
  }
  for (const auto& polygon : shape.polygons) {
    if (!Buildable(polygon)) continue;
    b2Vec2 points[b2_maxPolygonVertices];
    for (size_t i = 0; i < polygon.size(); ++i) points[i] = B2(polygon[i]);
    b2PolygonShape made;
    made.Set(points, int32(polygon.size()));
    def.shape = &made;
    slot.fixtures.push_back(host.CreateFixture(&def));
  }
  // Box2D never looks at a pair whose bodies both sleep: wake the body, and whatever sleeps under the
  // new shape, so that a zone switched on over an enemy at rest (a frozen crowd) still touches it.
  host.SetAwake(true);
  WakeUnder(slot.fixtures);
  // Adding a fixture with density makes Box2D compute the mass again, so the body's own mass must
  // be put back.
  if (slot.body) ApplyMass(*slot.body);
}

// Goes by bounding boxes, so it may also wake a body that is merely close.
void PhysicsCore::WakeUnder(const std::vector<b2Fixture*>& fixtures) {
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      fixture->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* fixture : fixtures)
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      world2d_.QueryAABB(&waker, fixture->GetAABB(child));
}

void PhysicsCore::DestroyFixtures(ColliderSlot& slot) {
  if (slot.fixtures.empty()) return;
  // All fixtures of a collider hang on one body, so the first one's body serves for the rest.
  b2Body* host = slot.fixtures.front()->GetBody();
  for (b2Fixture* fixture : slot.fixtures) host->DestroyFixture(fixture);
  slot.fixtures.clear();
  host->SetAwake(true);
  // ApplyMass needs a slot, and removing fixtures has just reset the mass.
  if (slot.body && slot.body->slot_ >= 0) ApplyMass(*slot.body);
}

// Uses the layer cached in the slot, not the object's current one. A changed layer therefore takes
// effect only through SyncIn, which updates the cache and filters the fixtures again.
bool PhysicsCore::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return layers_.Collide(colliders_[SlotOf(*a)].layer, colliders_[SlotOf(*b)].layer);
}

// ---- The step ----

void PhysicsCore::SyncIn(bool evenIfQuiet) {
  // Lets a run of queries skip the walk over all slots when no pose was written, nothing was
  // switched or reshaped and the layer matrix is the same as at the last sync.
  if (!evenIfQuiet && !changed_ && Object::PoseClock() == syncedClock_ && layers_.Version() == filteredVersion_) return;
  changed_ = false;
  if (layers_.Version() != filteredVersion_) {
    filteredVersion_ = layers_.Version();
    // Box2D asks the filter only when a pair is new or flagged; without this, pairs already made
    // would go on under the old matrix.
    for (ColliderSlot& slot : colliders_)
      for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
  }
  // Bodies go before colliders, because fixtures made below get their bounding boxes from the
  // body's transform.
  for (BodySlot& slot : bodies_)
    if (slot.body && slot.object->PoseStamp() != slot.stamp) Teleport(slot);
  stillLayers_ = 0;
  for (std::vector<int>& onLayer : stillTriggers_) onLayer.clear();
  for (std::vector<int>& onLayer : stillByLayer_) onLayer.clear();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderSlot& slot = colliders_[i];
    if (!slot.collider) continue;
    const Object& object = *slot.object;
    if (const int layer = LayerOf(object); layer != slot.layer) {
      slot.layer = layer;
      for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
    }
    // Lists what sits on static and kinematic bodies, by layer, for FindStillPairs. The lists are
    // made anew in every full sync; layer 3 sets the bit of value 8 in stillLayers_.
    if (const b2Body* host = Host(slot); host && host->GetType() != b2_dynamicBody) {
      stillLayers_ |= 1u << slot.layer;
      stillByLayer_[slot.layer].push_back(int(i));
      if (slot.collider->IsTrigger()) stillTriggers_[slot.layer].push_back(int(i));
    }
    const uint64_t stamp = object.PoseStamp();
    if (!slot.dirty && stamp == slot.stamp) continue;
    // Stored before the checks below, so that a move which leaves the shape alone isn't looked at
    // again next time.
    slot.stamp = stamp;
    // A collider on its body's own object is built from that object's scale alone: a crowd moving and turning
    // leaves every shape as it was.
    if (!slot.dirty && slot.body && &slot.body->Owner() == slot.object && object.LossyScale() == slot.builtScale)
      continue;
    slot.dirty = false;
    ComputeShape(slot, scratch_);
    slot.builtScale = BuiltScale(slot);
    // Keeping the fixtures of an unchanged shape also keeps their Box2D contacts, which a rebuild
    // would tear down.
    if (scratch_ == slot.built) continue;
    DestroyFixtures(slot);
    slot.built = scratch_;
    if (b2Body* host = Host(slot)) CreateFixtures(int(i), *host, slot.built);
  }
  syncedClock_ = Object::PoseClock();
}

void PhysicsCore::WriteBack() {
  // Parents must be written before their children, since a written parent carries its children
  // along. After a change in the tree the depths are read again and the order is sorted from
  // scratch.
  if (orderDirty_) {
    bodyOrder_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i)
      if (bodies_[i].body) {
        bodies_[i].depth = bodies_[i].body->Owner().Depth();
        bodyOrder_.push_back(int(i));
      }
    std::sort(bodyOrder_.begin(), bodyOrder_.end(), [&](int a, int b) { return WritesBefore(a, b); });
    orderDirty_ = false;
  }
  for (int index : bodyOrder_) {
    BodySlot& slot = bodies_[index];
    Body& body = *slot.body;
    // The velocity was only borrowed to reach the move target in this step; the body's own one
    // comes back.
    if (slot.moving) {
      slot.b2->SetLinearVelocity(slot.savedVelocity);
      slot.moving = false;
    }
    Object& object = *slot.object;
    if (object.PoseStamp() != slot.stamp) {
      Teleport(slot, true);  // a parent's body carried it
      continue;
    }
    const b2Vec2 position = slot.b2->GetPosition();
    const float angle = slot.b2->GetAngle();
    // Only what changed is written, so a body at rest leaves its object alone.
    if (position != slot.position) object.SetPosition(Vec(position));
    if (angle != slot.angle) object.SetRotation(angle / kRadians);
    slot.position = position;
    slot.angle = angle;
    // Taken after the writes above, so that the next sync doesn't take them for a move from
    // outside.
    slot.stamp = object.PoseStamp();
    body.current_ = Vec(position);
  }
}

// Shallower bodies first, then the lower id: depth 1 with id 9 comes before depth 2 with id 4. Ids
// differ between bodies, so there are no ties and the binary searches below land on one exact
// place.
bool PhysicsCore::WritesBefore(int a, int b) const {
  const BodySlot &first = bodies_[a], &second = bodies_[b];
  return first.depth != second.depth ? first.depth < second.depth : first.id < second.id;
}

// Pooled shots come and go at every step: the order takes them in and out in place. A body's depth changes only
// when it or an ancestor moves in the tree, which sorts the whole order again.
void PhysicsCore::InsertInOrder(int index) {
  // A dirty order is rebuilt from the slots in WriteBack, which picks up this body too.
  if (orderDirty_) return;
  bodyOrder_.insert(
      std::lower_bound(bodyOrder_.begin(), bodyOrder_.end(), index, [&](int a, int b) { return WritesBefore(a, b); }),
      index);
}

void PhysicsCore::RemoveFromOrder(int index) {
  if (orderDirty_) return;
  auto at =
      std::lower_bound(bodyOrder_.begin(), bodyOrder_.end(), index, [&](int a, int b) { return WritesBefore(a, b); });
  if (at != bodyOrder_.end() && *at == index) {
    bodyOrder_.erase(at);
  } else {
    // Not at the place its depth and id give, so the order can't be relied on: have it rebuilt,
    // which leaves out the emptied slot.
    orderDirty_ = true;
  }
}

void PhysicsCore::Step() {
  SyncIn();
  for (BodySlot& slot : bodies_) {
    if (!slot.body) continue;
    slot.body->previous_ = slot.body->current_;
    if (slot.body->moving_) {
      slot.body->moving_ = false;
      slot.savedVelocity = slot.b2->GetLinearVelocity();
      slot.moving = true;
      // The velocity that covers the gap in exactly one step, so that the body sweeps to its
      // target and pushes what is in the way. With a step of 0.02, a gap of 0.5 would give 25.
      slot.b2->SetLinearVelocity(B2((slot.body->moveTarget_ - Vec(slot.b2->GetPosition())) / Time::kStep));
      slot.b2->SetAwake(true);
    }
  }
  world2d_.Step(Time::kStep, kVelocityIterations, kPositionIterations);
  WriteBack();
  // WriteBack has moved the clock by its own writes; noting it here spares the next query a full
  // sync for them.
  syncedClock_ = Object::PoseClock();
  contacts_.Update(Touching());
  // Runs between gathering the pairs and sending them. Colliders switched off in here are held
  // back from enters and stays by Awake.
  world_.RunFirstFrames();
  contacts_.Dispatch(send_, &PhysicsCore::Awake);
}

// Gathers the touching pairs in the form ContactList::Update asks for: sorted by key, without
// repeats. The result is a member that the next call overwrites.
const std::vector<ContactList::Pair>& PhysicsCore::Touching() {
  touching_.clear();
  for (b2Contact* contact = world2d_.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D holds a contact as soon as two bounding boxes overlap; only this tells whether the
    // shapes touch.
    if (!contact->IsTouching()) continue;
    const ColliderSlot& a = colliders_[SlotOf(*contact->GetFixtureA())];
    const ColliderSlot& b = colliders_[SlotOf(*contact->GetFixtureB())];
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!trigger && layers_.Silent(a.layer, b.layer)) continue;  // pushed apart by Box2D, and that is all
    // The lower id goes first in the key and in the pair: ids 7 and 3 give a key with 3 in the
    // upper half, and collider 3 as a.
    touching_.push_back(a.id < b.id ? ContactList::Pair{ContactList::Key(a.id, b.id), a.collider, b.collider, trigger}
                                    : ContactList::Pair{ContactList::Key(a.id, b.id), b.collider, a.collider, trigger});
  }
  FindStillPairs(touching_);
  std::sort(touching_.begin(), touching_.end(),
            [](const ContactList::Pair& a, const ContactList::Pair& b) { return a.key < b.key; });
  // Colliders of several pieces can touch in several places, and two still triggers find each
  // other from both sides; each gives the same key again.
  touching_.erase(std::unique(touching_.begin(), touching_.end(),
                              [](const ContactList::Pair& a, const ContactList::Pair& b) { return a.key == b.key; }),
                  touching_.end());
  return touching_;
}

// Box2D only pairs fixtures where one body is dynamic. Triggers on kinematic and static bodies still
// meet each other and kinematic solids: look those pairs up ourselves. The broad-phase holds every fixture,
// the crowd's too, so a trigger with few colliders that it could meet tries those alone; a pair is the
// same either way, since both ways end in the same exact overlap test.
void PhysicsCore::FindStillPairs(std::vector<ContactList::Pair>& pairs) {
  for (int triggerLayer = 0; triggerLayer < PhysicsLayers::kCount; ++triggerLayer) {
    // Only layers that this one meets and that hold a still collider are worth a search.
    const uint32_t layers = layers_.Meets(triggerLayer) & stillLayers_;
    if (!layers || stillTriggers_[triggerLayer].empty()) continue;
    size_t candidates = 0;
    for (int layer = 0; layer < PhysicsLayers::kCount; ++layer)
      if ((layers >> layer) & 1u) candidates += stillByLayer_[layer].size();
    for (int index : stillTriggers_[triggerLayer]) FindStillPairsOf(colliders_[index], layers, candidates, pairs);
  }
}

void PhysicsCore::FindStillPairsOf(const ColliderSlot& slot, uint32_t layers, size_t candidates,
                                   std::vector<ContactList::Pair>& pairs) {
  if (!slot.collider || slot.fixtures.empty()) return;  // switched off since
  const b2Body& host = *slot.fixtures.front()->GetBody();
  if (host.GetType() == b2_dynamicBody) return;
  for (b2Fixture* fixture : slot.fixtures) {
    auto visit = [&](b2Fixture& other) {
      const b2Body& otherHost = *other.GetBody();
      // Pairs with a dynamic body come from Box2D itself, and pieces of one body don't meet each
      // other.
      if (&otherHost == &host || otherHost.GetType() == b2_dynamicBody) return;
      // Two static bodies make no contact, even when a trigger is involved.
      if (otherHost.GetType() == b2_staticBody && host.GetType() == b2_staticBody) return;
      const ColliderSlot& found = colliders_[SlotOf(other)];
      // The broad-phase returns fixtures of any layer, so the matrix is asked again here.
      if (!layers_.Collide(slot.layer, found.layer)) return;
      if (!b2TestOverlap(fixture->GetShape(), 0, other.GetShape(), 0, host.GetTransform(), otherHost.GetTransform()))
        return;
      pairs.push_back(
          slot.id < found.id
              ? ContactList::Pair{ContactList::Key(slot.id, found.id), slot.collider, found.collider, true}
              : ContactList::Pair{ContactList::Key(slot.id, found.id), found.collider, slot.collider, true});
    };
    const b2AABB box = fixture->GetAABB(0);
    // With 64 candidates the lists below are walked; with 65 the broad-phase takes over.
    if (candidates > kFewCandidates) {
      QueryAll<decltype(visit)> query(visit);
      world2d_.QueryAABB(&query, box);
      continue;
    }
    // Each box holds its shape, so shapes that the exact test finds touching have boxes within its tolerance.
    const b2Vec2 slack(kBoxSlack, kBoxSlack);
    for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
      if (!((layers >> layer) & 1u)) continue;
      for (int other : stillByLayer_[layer])
        for (b2Fixture* candidate : colliders_[other].fixtures) {
          b2AABB near = candidate->GetAABB(0);
          near.lowerBound -= slack;
          near.upperBound += slack;
          if (b2TestOverlap(box, near)) visit(*candidate);
        }
    }
  }
}

// Has nothing to do with Box2D's sleep: tells whether the collider is switched on and neither it
// nor its object is about to be destroyed. Queries use it too.
bool PhysicsCore::Awake(const Collider& collider) {
  return collider.IsActiveAndEnabled() && !collider.IsPendingDestroy() && !collider.object_->IsPendingDestroy();
}

void PhysicsCore::Send(ContactList::Kind kind, Collider& a, Collider& b, bool trigger) {
  SendSide(kind, trigger, a, b);
  SendSide(kind, trigger, b, a);
}

// To the collider's object, and to its body's object when that is another one.
void PhysicsCore::SendSide(ContactList::Kind kind, bool trigger, Collider& self, Collider& other) {
  using Callback = void (Component::*)(Collider&);
  // Both tables follow the order of ContactList::Kind, which indexes them.
  static constexpr Callback kTrigger[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
  static constexpr Callback kCollision[] = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                            &Component::OnCollisionExit};
  const Callback callback = (trigger ? kTrigger : kCollision)[int(kind)];
  // Trigger hooks take bits 0 to 2 and collision hooks bits 3 to 5: a collision stay is 1 << (1 +
  // 3), or 16.
  const auto hook = Component::ContactHook(1u << (int(kind) + (trigger ? 0 : 3)));
  Object* targets[2] = {self.object_, nullptr};
  // Left null when the body sits on the collider's own object, so that its components don't get
  // the call twice.
  if (self.body_ && &self.body_->Owner() != targets[0]) targets[1] = &self.body_->Owner();
  for (Object* object : targets) {
    if (!object || !object->ActiveInHierarchy()) continue;
    // By index, with the count read again each time, because a callback may add or remove
    // components.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& component = object->ComponentAt(i);
      if (!component.IsActiveAndEnabled() || !component.HasContactHook(hook)) continue;
      world_.RunGuarded("contact", [&] { (component.*callback)(other); });
    }
  }
}

// ---- Queries ----

std::vector<Collider*> PhysicsCore::Overlap(const b2Shape& shape, uint32_t mask) {
  SyncIn(false);
  b2AABB box;
  // The query shape is already in world coordinates, so it needs no transform of its own.
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  shape.ComputeAABB(&box, identity, 0);
  std::vector<const ColliderSlot*> found;
  auto visit = [&](b2Fixture& fixture) {
    const ColliderSlot& slot = colliders_[SlotOf(fixture)];
    if (!((mask >> LayerOf(*slot.object)) & 1u) || !Awake(*slot.collider)) return;
    if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform()))
      found.push_back(&slot);
  };
  QueryAll<decltype(visit)> query(visit);
  world2d_.QueryAABB(&query, box);
  // Ids rise as colliders are switched on, which gives the promised order. It also puts repeats of
  // a collider with several pieces side by side, where unique can drop them.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (const ColliderSlot* slot : found) colliders.push_back(slot->collider);
  return colliders;
}

std::vector<LineHit> PhysicsCore::LineCast(glm::vec2 from, glm::vec2 to, uint32_t mask, bool all) {
  SyncIn(false);
  struct Found {
    LineHit hit;
    uint32_t id;
  };
  std::vector<Found> found;
  const float length = glm::length(to - from);
  auto keep = [&](const b2Fixture& fixture, glm::vec2 point, glm::vec2 normal, float fraction) {
    const ColliderSlot& slot = colliders_[SlotOf(fixture)];
    if (!((mask >> LayerOf(*slot.object)) & 1u) || !Awake(*slot.collider)) return;
    found.push_back({{slot.collider, point, normal, fraction, fraction * length}, slot.id});
  };
  // What the line starts in is hit at once; Box2D's ray casts look only for the way in.
  const glm::vec2 back = length > 0 ? (from - to) / length : glm::vec2(0, 0);
  auto inside = [&](b2Fixture& fixture) {
    if (fixture.TestPoint(B2(from))) keep(fixture, from, back, 0);
  };
  QueryAll<decltype(inside)> query(inside);
  world2d_.QueryAABB(&query, b2AABB{B2(from), B2(from)});
  // A line without length has no direction to cast in; the point test above is then the whole
  // answer.
  if (length > 0) {
    RayAll ray;
    world2d_.RayCast(&ray, B2(from), B2(to));
    for (const auto& hit : ray.hits) keep(*hit.fixture, Vec(hit.point), Vec(hit.normal), hit.fraction);
  }
  // Equal fractions fall back on the id, so that the order doesn't depend on how Box2D went
  // through its tree.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.hit.fraction != b.hit.fraction ? a.hit.fraction < b.hit.fraction : a.id < b.id;
  });
  std::vector<LineHit> hits;
  std::vector<uint32_t> seen;
  for (const Found& each : found) {
    if (std::find(seen.begin(), seen.end(), each.id) != seen.end()) continue;  // its nearest piece only
    seen.push_back(each.id);
    hits.push_back(each.hit);
    // The list is sorted, so the first hit kept is the nearest and a single cast can stop there.
    if (!all) break;
  }
  return hits;
}

}  // namespace ember
