#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace ember {

/// A control that does something when tapped. The tap lands when the pointer goes up on the button it
/// went down on, with no drag between; the button is the selected object while its callbacks run.
class Button : public Selectable {
public:
  UiSignal<> onClick;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
  void OnClick(const UiPointer& pointer) override;
  /// Taps the button as a pointer would, when it can be tapped.
  void Click();
};

}  // namespace ember
