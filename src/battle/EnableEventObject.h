#pragma once

#include <functional>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// Times a presentation (the win, the game over): once its object has been on for `limitTime` seconds of
/// running battle, it fires its event, once.
class EnableEventObject : public Behaviour<EnableEventObject> {
public:
  std::vector<std::function<void()>> eventAction;
  bool isEventCheck = false;
  float eventTimer = 0;
  float limitTime = 5;
  /// Run just before the event: the controller hides the quest message there.
  std::function<void()> beforeEvent;

  void OnFirstFrame() override {
    isEventCheck = false;
    eventTimer = 0;
  }
  void OnFrame() override;
  void AddListener(std::function<void()> listener) { eventAction.push_back(std::move(listener)); }
};

}  // namespace ember
