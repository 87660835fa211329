#pragma once

namespace ember {

class Object;

/// A component that sizes its own rectangle from what it holds: a label that grows to its text, a list
/// that grows to its rows. Sized children first, then their parents.
class UiSizer {
public:
  virtual ~UiSizer() = default;
  virtual void FitSize() = 0;
};

/// A component that places its children's rectangles: the lists and the grid.
class UiPlacer {
public:
  virtual ~UiPlacer() = default;
  virtual void PlaceChildren() = 0;
};

/// The layout pass. The canvases run it before each frame's input and drawing; RectTransform::LayoutNow
/// runs it on demand, also under an object that is switched off. Children that are switched off take no
/// part, as they take no room.
class UiLayout {
public:
  static void Run(Object& root);
};

}  // namespace ember
