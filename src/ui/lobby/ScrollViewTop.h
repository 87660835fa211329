#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollView.h"

namespace ember {

/// Opens a list at its top every time it is shown, wherever the player left it.
class ScrollViewTop : public Behaviour<ScrollViewTop> {
public:
  Ref<ScrollView> scrollRect;

  void OnCreate() override { ScrollToTop(); }
  void OnEnable() override { ScrollToTop(); }

private:
  void ScrollToTop() {
    if (!scrollRect) scrollRect = Owner().Get<ScrollView>();
    if (scrollRect) scrollRect->SetVerticalPosition(1);
  }
};

}  // namespace ember
