#pragma once

#include <string>

#include "engine/render/ScreenTint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// The full-screen cover of scene changes: its opacity runs from opaque to clear (fade in) or back (fade out).
/// It lives under the root, so a fade started before a load goes on over the next scene. It advances once per
/// frame in unscaled time, so it neither races on a fast display nor freezes over a paused screen.
class FadeManager : public Behaviour<FadeManager> {
public:
  enum class FadeType { FadeOut = 0, FadeIn = 1 };

  FadeType fadeType = FadeType::FadeIn;
  /// The picture drawn over the screen; without one the cover is black.
  std::string fadeTexture;
  float fadeSpeed = 0.5f;
  int drawDepth = -1000;
  float alpha = 1;
  int fadeDirection = 1;

  void StartFadeIn(float speed);
  void StartFadeOut(float speed);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  /// What draws the cover over everything else.
  Ref<ScreenTint> tint_;
};

}  // namespace ember
