/*
 * Holds the scene tree's nodes and works out their world poses. Each object stores a pose relative
 * to its parent, and world values are found by walking up the parents. Every write of a pose takes
 * a new stamp from one clock shared by all objects, and the cached matrix and stamp are trusted
 * only while their stamps match. Parents own their children; changes of activity, new objects and
 * moves between parents are reported to the world, which runs the callbacks.
 */
#include "engine/scene/Object.h"

#include <cmath>

#include "engine/scene/World.h"

namespace ember {
namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

// The right operand applies first, so parent * local takes a local point through the child and
// then the parent.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, -tx, -ty};  // a zero scale squashes everything: keep it harmless
  const float inv = 1.0f / determinant;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The inverse must take (tx, ty) back to the origin, so the translation goes through the
  // inverted 2x2 part and is negated.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine Affine::Compose(glm::vec2 position, float degrees, glm::vec2 scale) {
  // Scale applies before rotation. With 90 degrees and scale (2, 1) the result is a = 0, b = 2, c
  // = -1, d = 0, so the point (1, 0) lands at (0, 2) from the position.
  const float cs = std::cos(degrees * kDegrees), sn = std::sin(degrees * kDegrees);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

// Members are destroyed in reverse order of declaration, so the components go before the children.
Object::~Object() = default;

int Object::SceneId() const { return sceneId_; }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->ActivityChanged(*this);
}

void Object::Stamp() { poseStamp_ = ++poseClock_; }

void Object::SetLocalPosition(glm::vec2 position) {
  localPosition_ = position;
  Stamp();
}
void Object::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Stamp();
}
void Object::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  Stamp();
}

// Every write of the local pose stamps it, so the matrix is composed again only after a write: the crowd's
// poses are read far more often than they are written, and composing one takes a sine and a cosine.
Affine Object::LocalMatrix() const {
  if (localStamp_ != poseStamp_) {
    local_ = Affine::Compose(localPosition_, localRotation_, {localScale_.x, localScale_.y});
    localStamp_ = poseStamp_;
  }
  return local_;
}

Affine Object::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

glm::vec2 Object::Position() const {
  if (!parent_) return localPosition_;
  // The object's own rotation and scale don't move its origin, so the parent's matrix is enough.
  return parent_->WorldMatrix().Apply(localPosition_);
}

void Object::SetPosition(glm::vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(position) : position);
}

// Angles are added up without wrapping: 350 under a parent at 20 gives 370.
float Object::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void Object::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

glm::vec2 Object::LossyScale() const {
  glm::vec2 scale{localScale_.x, localScale_.y};
  return parent_ ? parent_->LossyScale() * scale : scale;
}

// Every write of a pose moves the clock on, so an answer worked out at this clock still holds: the physics
// asks for every body and collider at every step, and siblings share their parents' answers.
uint64_t Object::WorkOutPoseStamp() const {
  // The newest write on the way up to the root wins: an own stamp of 7 under a parent at 12 gives
  // 12. The parent's answer is cached in the same way.
  stampSeen_ = parent_ ? std::max(poseStamp_, parent_->PoseStamp()) : poseStamp_;
  stampClock_ = poseClock_;
  return stampSeen_;
}

Object& Object::Root() {
  Object* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

Object& Object::ChildAt(size_t index) const {
  if (index >= children_.size()) throw EngineError("child index " + std::to_string(index) + " out of range");
  return *children_[index];
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return int(i);
  return 0;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  // The index counts positions after the removal: moving A to 2 in A B C D gives B C A D. The
  // clamp keeps the insertion in range.
  index = std::clamp(index, 0, int(siblings.size()) - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

int Object::Depth() const {
  int depth = 0;
  for (const Object* at = parent_; at; at = at->parent_) ++depth;
  return depth;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* at = this; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

Object& Object::Child(std::string name) {
  auto child = std::unique_ptr<Object>(new Object(*world_, std::move(name)));
  Object& made = *child;
  made.parent_ = this;
  made.sceneId_ = sceneId_;
  // A new object has activeSelf_ set, so its activity in the tree is just its parent's.
  made.activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  world_->ObjectMade(made);
  return made;
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    // Takes the first live child of that name and never turns back: if a later sibling of the same
    // name holds the rest of the path, the result is still nullptr. An empty path gives this
    // object.
    for (auto& child : at->children_)
      if (!child->pendingDestroy_ && child->name_ == name) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& made = *component;
  made.owner_ = this;
  components_.push_back(std::move(component));
  world_->ComponentMade(made);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // IsChildOf counts the object itself, so this also refuses making it its own parent.
  if (parent && parent->IsChildOf(*this)) throw EngineError("an object cannot become its own descendant");
  // The world pose must be read before parent_ changes, since it is worked out through the old
  // parent.
  const Affine pose = WorldMatrix();
  const float rotation = Rotation();
  const glm::vec2 scale = LossyScale();
  // Ownership passes through self, which keeps the object alive between its old list and the new
  // one.
  auto self = world_->Detach(*this);
  parent_ = parent;
  if (parent) {
    world_->SceneOf(*this, parent->sceneId_);
    parent->children_.push_back(std::move(self));
  } else {
    world_->AdoptRoot(std::move(self));
  }
  if (keepWorldPose) {
    localPosition_ = parent ? parent->WorldMatrix().Inverse().Apply({pose.tx, pose.ty}) : glm::vec2{pose.tx, pose.ty};
    localRotation_ = parent ? rotation - parent->Rotation() : rotation;
    const glm::vec2 parentScale = parent ? parent->LossyScale() : glm::vec2{1, 1};
    // A world scale of 6 under a parent scaled by 2 becomes 3; under a zero scale the division is
    // skipped.
    localScale_.x = parentScale.x != 0 ? scale.x / parentScale.x : scale.x;
    localScale_.y = parentScale.y != 0 ? scale.y / parentScale.y : scale.y;
  }
  // Needed even when the local pose is kept: the new parent may carry an older stamp than the old
  // one, and PoseStamp must still grow.
  Stamp();
  world_->ActivityChanged(*this);
  // Tell the subtree only after any change of activity has run its callbacks.
  std::vector<Component*> told = GetAllInChildren<Component>(true);
  // Callbacks run parents before children, and the move may have changed depths, so listed
  // components are taken out and put back in.
  for (Component* component : told) {
    if (component->listed_) {
      world_->Unlist(*component);
      world_->List(*component);
    }
  }
  for (Component* component : told)
    if (component->created_) world_->Guard("OnParentChanged", [&] { component->OnParentChanged(); });
}

}  // namespace ember
