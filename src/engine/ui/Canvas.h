#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class TextureCache;
class World;
namespace platform {
class Graphics;
}

/// The root of a screen-space UI tree, drawn over the world. Its subtree draws in sibling order, each
/// object before its children, so later siblings lie on top; canvases draw by `sortOrder`, higher on top.
/// Pointers meet the same order from the top down: the top-most raycast target under a point wins.
/// A canvas at the top of the tree fills the screen; one inside another UI object keeps its rectangle.
class Canvas : public Behaviour<Canvas> {
public:
  int sortOrder = 0;

  void OnCreate() override;
  /// Places lists and fits labels in this subtree.
  void Layout();
  void Draw(platform::Graphics& graphics, TextureCache* art);
  /// The object whose graphic is top-most under a point of the screen, within the masks around it.
  Object* Raycast(glm::vec2 point) const;

  /// The active canvases from the bottom up: by sort order, then in creation order.
  static std::vector<Canvas*> InDrawOrder(const World& world);
  /// The drawing entry for the frame: lays out and draws every canvas of the world.
  static void DrawAll(const World& world, platform::Graphics& graphics, TextureCache* art);
  /// Across all canvases, from the top one down.
  static Object* RaycastAll(const World& world, glm::vec2 point);
};

}  // namespace ember
