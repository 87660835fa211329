#pragma once
#include "engine/scene/Component.h"

namespace ember {

/// Makes a pop-up spring open: each time its object is shown it grows from `from` of its size past its
/// full size and settles, in about `duration` seconds of unscaled time, so it springs open on the pause
/// screen too.
class PopupSpring : public Behaviour<PopupSpring> {
public:
  float from = 0.7f;
  float duration = 0.3f;

  void OnEnable() override;
  void OnFrame() override;
  bool IsSettled() const { return settled_; }

private:
  void ScaleTo(float scale);
  float time_ = 0;
  bool settled_ = true;
};

}  // namespace ember
