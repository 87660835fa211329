/*
 * Queues the frame's events and, as they come in, keeps the held keys and the quit flag, which
 * outlast the event list.
 */
#include "platform/Input.h"

#include <glm/geometric.hpp>

namespace ember::platform {

void Input::Push(const InputEvent& event) {
  if (auto key = std::get_if<KeyEvent>(&event)) held_.set(static_cast<std::size_t>(key->key), key->down);
  if (std::holds_alternative<QuitEvent>(event)) quit_ = true;
  events_.push_back(event);
}

glm::vec2 Input::KeyStick() const {
  auto axis = [&](Key minus, Key minusToo, Key plus, Key plusToo) {
    return static_cast<float>(IsHeld(plus) || IsHeld(plusToo)) - static_cast<float>(IsHeld(minus) || IsHeld(minusToo));
  };
  // Opposite keys cancel out to 0. W with D gives (1, 1), of length 1.41, which is scaled to about
  // (0.71, 0.71) so that diagonals are no faster.
  glm::vec2 stick{axis(Key::A, Key::Left, Key::D, Key::Right), axis(Key::S, Key::Down, Key::W, Key::Up)};
  float length = glm::length(stick);
  return length > 1 ? stick / length : stick;
}

}  // namespace ember::platform
