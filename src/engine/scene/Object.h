#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"

namespace ember {

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  glm::vec2 ApplyVector(glm::vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const;
  Affine Inverse() const;
  static Affine Compose(glm::vec2 position, float degrees, glm::vec2 scale);
};

/// A node of the scene tree: a name, a layer, a tag, a 2D pose relative to its parent, ordered
/// children and components. Switching it off switches off its subtree; off objects cost nothing per frame.
class Object {
public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Handle GetHandle() const { return handle_; }
  World& GetWorld() const { return *world_; }
  int SceneId() const;
  bool IsPendingDestroy() const { return pendingDestroy_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Pose. Rotation is in degrees, counter-clockwise; a negative scale mirrors.
  glm::vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec2 position);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale);
  void SetLocalScale(glm::vec2 scale) { SetLocalScale(glm::vec3(scale, localScale_.z)); }
  glm::vec2 Position() const;
  void SetPosition(glm::vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  glm::vec2 LossyScale() const;
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  glm::vec2 TransformPoint(glm::vec2 local) const { return WorldMatrix().Apply(local); }
  glm::vec2 InverseTransformPoint(glm::vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
  /// Grows whenever this object's world pose may have changed: a write here or above, or a new parent.
  uint64_t PoseStamp() const { return stampClock_ == poseClock_ ? stampSeen_ : WorkOutPoseStamp(); }
  /// The latest pose stamp of any object: when it has not grown, no pose was written anywhere.
  static uint64_t PoseClock() { return poseClock_; }

  // Tree.
  Object* Parent() const { return parent_; }
  Object& Root();
  /// Keeps the world pose unless asked not to; tells every descendant after any change of activity.
  void SetParent(Object* parent, bool keepWorldPose = true);
  size_t ChildCount() const { return children_.size(); }
  Object& ChildAt(size_t index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(int(parent_ ? parent_->children_.size() : 0) - 1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  int Depth() const;
  bool IsChildOf(const Object& ancestor) const;
  /// Makes a new child with this name: the builder's way down the tree.
  Object& Child(std::string name);
  /// A descendant by a path of names ("Panel/Title"), inactive ones too; nullptr if none.
  Object* Find(std::string_view path) const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *component;
    Attach(std::move(component));
    return made;
  }
  /// The first component of this type, disabled ones too.
  template <class T>
  T* Get() const {
    for (auto& component : components_)
      if (!component->pendingDestroy_)
        if (auto* found = CastComponent<T>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (auto& component : components_)
      if (!component->pendingDestroy_)
        if (auto* match = CastComponent<T>(component.get())) found.push_back(match);
    return found;
  }
  /// This object's, then its descendants' depth first; inactive ones only when asked.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (pendingDestroy_) return nullptr;
    if (T* found = Get<T>()) return found;
    for (auto& child : children_)
      if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// This object's, then its ancestors'.
  template <class T>
  T* GetInParent(bool includeInactive = false) const {
    for (const Object* at = this; at; at = at->parent_)
      if (includeInactive || at->activeInHierarchy_)
        if (T* found = at->Get<T>()) return found;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(size_t index) const { return *components_.at(index); }

private:
  friend class World;
  Object(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if ((!includeInactive && !activeInHierarchy_) || pendingDestroy_) return;
    for (auto& component : components_)
      if (!component->pendingDestroy_)
        if (auto* match = CastComponent<T>(component.get())) found.push_back(match);
    for (auto& child : children_) child->CollectInChildren(found, includeInactive);
  }
  void Stamp();
  uint64_t WorkOutPoseStamp() const;
  static inline uint64_t poseClock_ = 0;

  World* world_;
  Handle handle_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneId_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  glm::vec2 localPosition_{0, 0};
  float localRotation_ = 0;
  glm::vec3 localScale_{1, 1, 1};
  uint64_t poseStamp_ = 0;
  mutable uint64_t stampSeen_ = 0;              // PoseStamp() as last worked out,
  mutable uint64_t stampClock_ = ~uint64_t(0);  // at this pose clock
  mutable Affine local_;                        // LocalMatrix() as last composed,
  mutable uint64_t localStamp_ = ~uint64_t(0);  // for this pose stamp
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::Get() const {
  return Owner().Get<T>();
}

}  // namespace ember
