#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "platform/Color.h"

namespace ember {

namespace platform {
class Graphics;
}
class TextureCache;

/// A colour, or a picture, over the whole screen above the world and the screens: the fade between scenes, a
/// red flash when the team is hurt. Where several are shown the lowest depth is on top. Fades run on real
/// time, so they go on while the game is paused.
class ScreenTint : public Behaviour<ScreenTint> {
public:
  platform::Color color = platform::Color::Black();
  std::string sprite;  // drawn stretched over the screen when set, else the colour fills it
  float opacity = 0;
  int depth = 0;

  /// Moves the opacity from `from` to `to` at `speed` per second, and leaves it there.
  void Fade(float from, float to, float speed);
  bool IsFading() const { return speed_ > 0; }

  void OnFrame() override;
  void Draw(platform::Graphics& graphics, TextureCache& textures) const;

private:
  float target_ = 0;
  float speed_ = 0;
};

}  // namespace ember
