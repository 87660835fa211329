#pragma once

#include <glm/vec2.hpp>

#include <bitset>
#include <vector>

#include "platform/InputEvent.h"

namespace ember::platform {

/// The input of one frame, as plain events in the order they came, and the keyboard's joystick. The
/// window fills it, and so can a test or a script; the engine reads it, then calls EndFrame.
class Input {
public:
  void Push(const InputEvent& event);
  const std::vector<InputEvent>& Events() const { return events_; }
  /// Forgets this frame's events; held keys stay held.
  void EndFrame() { events_.clear(); }
  /// Releases every held key, as when the window loses the focus.
  void ReleaseKeys() { held_.reset(); }

  /// WASD and the arrow keys as a joystick: x to the right, y up, length at most 1.
  glm::vec2 KeyStick() const;
  bool IsHeld(Key key) const { return held_.test(static_cast<std::size_t>(key)); }
  bool QuitRequested() const { return quit_; }

private:
  std::vector<InputEvent> events_;
  std::bitset<static_cast<std::size_t>(Key::Paste) + 1> held_;
  bool quit_ = false;
};

}  // namespace ember::platform
