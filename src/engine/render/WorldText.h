#pragma once
#include <string>

#include "engine/render/Renderable.h"
#include "platform/Color.h"

namespace ember {

/// Words and numbers standing in the world, centred on their object: damage numbers, names over heads.
class WorldText : public RenderBehaviour<WorldText> {
public:
  std::string text;
  float size = 0.5f;  // world units from one line's top to the next
  platform::Color color = platform::Color::White();
  float outline = 0.05f;  // world units; 0 for none
  platform::Color outlineColor{0x22 / 255.0f, 0x1a / 255.0f, 0x33 / 255.0f, 1};
  float opacity = 1;

  Bounds WorldBounds(const RenderContext& context) const override;
  void Draw(RenderContext& context) const override;

private:
  float FontSize(const RenderContext& context) const;
};

}  // namespace ember
