#include "engine/ui/UiLayout.h"

#include "engine/scene/Object.h"

namespace ember {
namespace {

template <class Visit>
void ForEnabled(Object& object, Visit&& visit) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (component.Enabled() && !component.IsPendingDestroy()) visit(component);
  }
}

void Place(Object& object) {
  ForEnabled(object, [](Component& component) {
    if (auto* placer = dynamic_cast<UiPlacer*>(&component)) placer->PlaceChildren();
  });
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (object.ChildAt(i).ActiveSelf()) Place(object.ChildAt(i));
}

void Size(Object& object) {
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (object.ChildAt(i).ActiveSelf()) Size(object.ChildAt(i));
  ForEnabled(object, [](Component& component) {
    if (auto* sizer = dynamic_cast<UiSizer*>(&component)) sizer->FitSize();
  });
}

}  // namespace

void UiLayout::Run(Object& root) {
  // Widths come from the parents and heights from the children: place, size, then place again with
  // the sizes found.
  Place(root);
  Size(root);
  Place(root);
}

}  // namespace ember
