#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <variant>

namespace ember::platform {

/// A finger or the mouse, pressed, moved or lifted, in reference units. The mouse is pointer 0 and
/// moves are reported also while nothing is pressed.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Down;
  std::int64_t pointer = 0;
  glm::vec2 position{0, 0};
};

/// The mouse wheel or a two-finger scroll: positive `amount` scrolls the content up (towards its start).
struct WheelEvent {
  float amount = 0;
  glm::vec2 position{0, 0};
};

/// Text the player typed, whole characters in UTF-8.
struct TextEvent {
  std::string text;
};

/// Text still being composed by an input method (a Korean syllable in the making); empty when it ends.
struct CompositionEvent {
  std::string text;
  int cursor = 0;
};

enum class Key { W, A, S, D, Up, Down, Left, Right, Back, Enter, Backspace, Delete, Home, End, Paste };

/// A key pressed or released. `repeat` marks the key's own repetition while held.
struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
  bool repeat = false;
};

/// The player closed the window.
struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, CompositionEvent, KeyEvent, QuitEvent>;

}  // namespace ember::platform
