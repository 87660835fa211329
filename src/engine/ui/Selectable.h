#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHandlers.h"

namespace ember {

/// What pressable controls share: the interactable flag, and a look per state on their image: the picture
/// and colour that the image has at rest, `pressedSprite` while pressed, and `disabledSprite` or else a
/// grey tint while not interactable. While pressed the control sinks: what is inside it moves down by
/// `sinkDepth`, with the pressed picture's lower face.
class Selectable : public Component, public UiPressHandler {
public:
  enum class State { Normal, Pressed, Disabled };

  Ref<Image> image;  ///< the image on the same object unless set
  std::string pressedSprite, disabledSprite;
  platform::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
  float sinkDepth = 6;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  State CurrentState() const;
  bool IsPressed() const { return pressed_ && inside_; }

  bool IsInteractable() const override { return interactable_ && IsActiveAndEnabled(); }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer) override;
  void OnPointerEnter(const UiPointer& pointer) override;
  void OnPointerExit(const UiPointer& pointer) override;

  void OnCreate() override;
  void OnEnable() override { ApplyLook(); }
  void OnDisable() override;

protected:
  void ApplyLook();
  /// Changes the picture at rest, also while pressed or disabled.
  void SetRestSprite(const std::string& sprite);

private:
  void Sink(bool down);

  std::string normalSprite;  // taken from the image whenever it leaves its rest
  platform::Color normalColor = platform::Color::White();
  State applied_ = State::Normal;
  bool interactable_ = true;
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace ember
