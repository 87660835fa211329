#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Color.h"
#include "platform/FramePixels.h"
#include "platform/Rect.h"
#include "platform/Typeface.h"
#include "platform/Viewport.h"

namespace ember::platform {

class Window;

/// A loaded picture. Zero is no texture.
struct Texture {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Texture, Texture) = default;
};

/// One picture, or a part of an atlas, placed on the reference screen.
struct Sprite {
  Texture texture;
  /// The part of the texture to draw, in the texture's own units (see Graphics::TextureSize); an empty
  /// rectangle takes the whole texture.
  Rect source;
  glm::vec2 position{0, 0};     ///< where the pivot lands
  glm::vec2 size{0, 0};         ///< drawn size; a zero size takes the source's
  glm::vec2 pivot{0.5f, 0.5f};  ///< the point of the sprite, from its top-left (0, 0) to bottom-right (1, 1)
  float rotation = 0;           ///< degrees, clockwise on screen, about the pivot
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();
  float opacity = 1;
};

struct TextStyle {
  float size = 40;
  Color color = Color::White();
  float outline = 0;  ///< outline width in reference units; 0 for none
  Color outlineColor = Color::Black();
  /// The line's width as the layout measured it, in reference units, or 0. The font's glyphs are fitted to
  /// each pixel size, so a line drawn at a small window's size can come out a few per cent wider than measured
  /// (Korean more than English); such a line is narrowed to this width instead of running over its box.
  float width = 0;
};

/// Draws a frame in reference units (see Viewport). The engine's renderer and UI draw only through this.
/// Two back ends share one implementation on SDL's renderer: a real window, and an offscreen image for
/// tests and screenshots that needs no display.
class Graphics {
public:
  /// Draws into the window: OpenGL when it is available, else SDL's software renderer. The window must
  /// outlive the Graphics.
  static std::unique_ptr<Graphics> ForWindow(Window& window);
  /// Draws into an image of this many pixels, with no display at all.
  static std::unique_ptr<Graphics> Offscreen(int width, int height);

  virtual ~Graphics() = default;

  /// An SVG drawn at `size` reference units; it is rasterised at the pixels that size takes on screen,
  /// and again whenever the window's scale changes. Returns no texture (and logs) when unreadable.
  virtual Texture LoadSvg(const std::filesystem::path& file, glm::vec2 size) = 0;
  /// A PNG (or other bitmap); one pixel is one reference unit.
  virtual Texture LoadImage(const std::filesystem::path& file) = 0;
  /// The texture's size in its own units: the size asked of an SVG, the pixels of a bitmap.
  virtual glm::vec2 TextureSize(Texture texture) const = 0;
  virtual void Unload(Texture texture) = 0;

  /// Starts a frame: clears the bars to black and the reference screen to `background`.
  virtual void BeginFrame(Color background) = 0;
  /// Shows the frame (on a window).
  virtual void EndFrame() = 0;
  virtual const Viewport& View() const = 0;

  virtual void Draw(const Sprite& sprite) = 0;
  virtual void FillRect(const Rect& rect, Color color) = 0;
  virtual void DrawLine(glm::vec2 from, glm::vec2 to, float width, Color color) = 0;
  /// One or more lines of text (split at line breaks), the first line's top-left corner at `topLeft`.
  virtual void DrawText(std::string_view text, const TextStyle& style, glm::vec2 topLeft) = 0;
  /// Limits drawing to a rectangle of the reference screen, or lifts the limit.
  virtual void SetClip(std::optional<Rect> clip) = 0;

  /// Draws `source` of a texture stretched over `target`, keeping the corners of `borders` width
  /// (left, top, right, bottom, in texture units) unscaled.
  void DrawNineSlice(Texture texture, Rect source, const Rect& borders, const Rect& target,
                     Color tint = Color::White());
  /// Repeats `source` of a texture at its own size over `target`, cutting the last row and column.
  void DrawTiled(Texture texture, Rect source, const Rect& target, Color tint = Color::White());

  virtual Typeface& Fonts() = 0;

  /// Draw calls in this frame so far, or in the last one after EndFrame: runs of draws from one texture (or of
  /// plain shapes) that the renderer can send together. What a benchmark counts; 0 where nobody counts.
  virtual int Batches() const { return 0; }

  /// The pixels drawn so far in this frame (call before EndFrame).
  virtual FramePixels ReadPixels() = 0;
};

}  // namespace ember::platform
