#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace ember {

float WorldText::FontSize(const RenderContext& context) const {
  return context.ToScreen(size) * std::abs(Owner().LossyScale().y);
}

Bounds WorldText::WorldBounds(const RenderContext&) const {
  // Generous: a glyph is never wider than its size; lines are not counted, texts here are short.
  const float scale = std::abs(Owner().LossyScale().y);
  const float lines = float(std::count(text.begin(), text.end(), '\n') + 1);
  return Bounds::Around(Position(), glm::vec2(float(text.size()) * size * scale * 0.5f, lines * size * scale));
}

void WorldText::Draw(RenderContext& context) const {
  const float font = FontSize(context);
  if (text.empty() || font < 1 || opacity <= 0) return;
  const float width = context.graphics.Fonts().Width(text, font);
  const glm::vec2 centre = context.ToScreen(Position());
  const platform::TextStyle style{.size = font,
                                  .color = color.WithAlpha(color.a * opacity),
                                  .outline = context.ToScreen(outline),
                                  .outlineColor = outlineColor.WithAlpha(outlineColor.a * opacity)};
  context.graphics.DrawText(text, style, {centre.x - width * 0.5f, centre.y - font * 0.5f});
}

}  // namespace ember
