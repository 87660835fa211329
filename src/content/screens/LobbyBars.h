#pragma once

namespace ember::content {

/// The lobby's top bar and bottom menu, which stay in view over the home page and every screen opened from it.
struct LobbyBars {
  static constexpr float kTop = 200;
  static constexpr float kBottom = 208;
};

}  // namespace ember::content
