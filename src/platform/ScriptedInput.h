#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Input.h"

namespace ember::platform {

/// Input written down beforehand: events that arrive at given frames, for tests that play a scene
/// without a window.
class ScriptedInput {
public:
  void At(std::uint64_t frame, const InputEvent& event) { script_[frame].push_back(event); }

  /// Pushes the events due by `frame` that were not fed yet.
  void Feed(std::uint64_t frame, Input& input) {
    for (auto due = script_.begin(); due != script_.end() && due->first <= frame; due = script_.erase(due)) {
      for (const auto& event : due->second) input.Push(event);
    }
  }
  bool Done() const { return script_.empty(); }

private:
  std::map<std::uint64_t, std::vector<InputEvent>> script_;
};

}  // namespace ember::platform
