#pragma once
#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace ember {

/// Anything drawn in the world. The renderer skips what lies outside the camera's view, then draws the rest
/// by sorting order, and within one order from the top of the world down, so that what stands lower is in
/// front. Drawing never changes the game: all of it happens in Draw, which runs only when a frame is shown.
class Renderable : public Component {
public:
  int sortingOrder = 0;
  /// Added to the object's y for sorting, so that a tall picture sorts by its feet.
  float sortOffset = 0;

  float SortY() const;
  /// Where it draws, in world units, before any interpolation shift.
  virtual Bounds WorldBounds(const RenderContext& context) const = 0;
  virtual void Draw(RenderContext& context) const = 0;
};

/// The base of each kind of drawing: supplies the copy that the engine makes of it.
template <class T>
class RenderBehaviour : public Renderable {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace ember
