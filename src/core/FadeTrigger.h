#pragma once

#include "engine/animation/Operations.h"
#include "engine/scene/Component.h"

namespace ember {

/// Hooks a fade animation can call at its ends. Neither end needs anything done yet.
class FadeTrigger : public Behaviour<FadeTrigger> {
public:
  void OnCreate() override {
    Operations::Register<FadeTrigger>("FadeInEnd", &FadeTrigger::FadeInEnd);
    Operations::Register<FadeTrigger>("FadeOutEnd", &FadeTrigger::FadeOutEnd);
  }
  void FadeInEnd() {}
  void FadeOutEnd() {}
};

}  // namespace ember
