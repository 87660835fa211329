// The one implementation of Graphics, on SDL's 2D renderer, for a window and for an offscreen image.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <unordered_map>

#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/PlatformError.h"
#include "platform/internal/Atlas.h"
#include "platform/internal/Fonts.h"
#include "platform/internal/NativeWindow.h"

namespace ember::platform {
namespace {

// Text not drawn for this many frames is let go; what is on screen is drawn every frame.
constexpr std::uint64_t kTextKeptFrames = 120;

Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

SDL_Rect Pixels(const Rect& rect) {
  int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
  int x1 = static_cast<int>(std::ceil(rect.x + rect.width)), y1 = static_cast<int>(std::ceil(rect.y + rect.height));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// The texture's pixels that lie wholly inside a part of it. Where an edge falls inside a pixel (a
/// nine-slice's borders at a scale that halves them), that pixel is blended from both sides; a stretched
/// middle that took it in would smear it into a line along its edge.
SDL_Rect SourcePixels(const Rect& rect) {
  constexpr float kSlack = 1e-3f;  // an edge this close to a pixel line is on it
  int x0 = static_cast<int>(std::ceil(rect.x - kSlack)), y0 = static_cast<int>(std::ceil(rect.y - kSlack));
  int x1 = static_cast<int>(std::floor(rect.x + rect.width + kSlack));
  int y1 = static_cast<int>(std::floor(rect.y + rect.height + kSlack));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

class RendererGraphics final : public Graphics {
public:
  RendererGraphics(SDL_Renderer* renderer, SDL_Surface* target)
      : renderer_(renderer), target_(target), atlas_(std::make_unique<Atlas>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateView();
  }

  ~RendererGraphics() override {
    atlas_.reset();  // its textures go before the renderer that made them
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
  }

  Texture LoadSvg(const std::filesystem::path& file, glm::vec2 size) override {
    Entry entry{.size = size, .file = file, .svg = true};
    if (!Rasterise(entry)) return {};
    return Keep(entry);
  }

  Texture LoadImage(const std::filesystem::path& file) override {
    Entry entry{.file = file, .svg = false};
    if (!LoadBitmap(entry)) return {};
    return Keep(entry);
  }

  glm::vec2 TextureSize(Texture texture) const override {
    auto found = textures_.find(texture.id);
    return found == textures_.end() ? glm::vec2{0, 0} : found->second.size;
  }

  void Unload(Texture texture) override {
    if (auto found = textures_.find(texture.id); found != textures_.end()) {
      atlas_->Remove(found->second.picture);
      textures_.erase(found);
    }
  }

  void BeginFrame(Color background) override {
    ++frame_;
    atlas_->NextFrame();
    batches_ = 0;
    batchKey_ = nullptr;
    UpdateView();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SetClip(std::nullopt);
    FillRect({0, 0, Viewport::kReferenceSize.x, Viewport::kReferenceSize.y}, background);
  }

  void EndFrame() override {
    if (!target_) SDL_RenderPresent(renderer_);
    std::erase_if(texts_, [&](auto& item) {
      if (frame_ - item.second.lastFrame < kTextKeptFrames) return false;
      atlas_->Remove(item.second.fill);
      atlas_->Remove(item.second.outline);
      return true;
    });
  }

  const Viewport& View() const override { return view_; }

  void Draw(const Sprite& sprite) override {
    auto found = textures_.find(sprite.texture.id);
    if (found == textures_.end()) return;
    Entry& entry = found->second;
    if (entry.svg && entry.madeAtScale != view_.scale && !Rasterise(entry)) return;
    std::optional<Atlas::Place> place = atlas_->Use(entry.picture);
    if (!place && entry.picture) {
      // A picture that made room for others in the atlas is made again; one that cannot be is given up.
      if (entry.svg ? Rasterise(entry) : LoadBitmap(entry))
        place = atlas_->Use(entry.picture);
      else
        entry.picture = 0;
    }
    if (!place) return;
    Rect source =
        sprite.source.width > 0 && sprite.source.height > 0 ? sprite.source : Rect{0, 0, entry.size.x, entry.size.y};
    glm::vec2 size = sprite.size.x != 0 || sprite.size.y != 0 ? sprite.size : source.Size();
    // A negative size mirrors the picture about its pivot, as a negative scale does.
    bool flipX = sprite.flipX != (size.x < 0), flipY = sprite.flipY != (size.y < 0);
    glm::vec2 pivot{size.x < 0 ? 1 - sprite.pivot.x : sprite.pivot.x, size.y < 0 ? 1 - sprite.pivot.y : sprite.pivot.y};
    size = glm::abs(size);
    glm::vec2 ratio = entry.pixelsPerUnit;
    SDL_Rect from =
        SourcePixels({source.x * ratio.x, source.y * ratio.y, source.width * ratio.x, source.height * ratio.y});
    // Clipped to the picture, as a texture of its own clips, then moved to where the picture lies.
    SDL_Rect whole{0, 0, place->rect.w, place->rect.h};
    if (!SDL_IntersectRect(&from, &whole, &from)) return;
    from.x += place->rect.x;
    from.y += place->rect.y;
    glm::vec2 topLeft = view_.ToPixels(sprite.position - pivot * size);
    SDL_FRect to{topLeft.x, topLeft.y, size.x * view_.scale, size.y * view_.scale};
    SDL_FPoint centre{pivot.x * to.w, pivot.y * to.h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    Tint(place->texture, {sprite.tint.r, sprite.tint.g, sprite.tint.b, sprite.tint.a * sprite.opacity});
    SDL_RenderCopyExF(renderer_, place->texture, &from, &to, sprite.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }

  void FillRect(const Rect& rect, Color color) override {
    glm::vec2 at = view_.ToPixels(rect.Position());
    SDL_FRect pixels{at.x, at.y, rect.width * view_.scale, rect.height * view_.scale};
    if (auto white = SmallShapeWhite(pixels.w * pixels.h)) {
      Tint(white->texture, color);
      SDL_RenderCopyF(renderer_, white->texture, &white->rect, &pixels);
      return;
    }
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    Batch(&kShapes);
    SDL_RenderFillRectF(renderer_, &pixels);
  }

  void DrawLine(glm::vec2 from, glm::vec2 to, float width, Color color) override {
    glm::vec2 a = view_.ToPixels(from), b = view_.ToPixels(to);
    glm::vec2 along = b - a;
    float length = std::hypot(along.x, along.y);
    if (length <= 0) return;
    // A quad across the line, at least a pixel wide so that thin lines never vanish.
    float half = std::max(width * view_.scale, 1.0f) * 0.5f;
    glm::vec2 across = glm::vec2{-along.y, along.x} / length * half;
    SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::optional<Atlas::Place> white = SmallShapeWhite(length * half * 2);
    SDL_FPoint middle{0, 0};
    if (white) {
      int width = 1, height = 1;
      SDL_QueryTexture(white->texture, nullptr, nullptr, &width, &height);
      middle = {
          (static_cast<float>(white->rect.x) + static_cast<float>(white->rect.w) * 0.5f) / static_cast<float>(width),
          (static_cast<float>(white->rect.y) + static_cast<float>(white->rect.h) * 0.5f) / static_cast<float>(height)};
    }
    auto vertex = [&](glm::vec2 p) { return SDL_Vertex{{p.x, p.y}, tint, middle}; };
    SDL_Vertex corners[4] = {vertex(a + across), vertex(b + across), vertex(b - across), vertex(a - across)};
    int order[6] = {0, 1, 2, 0, 2, 3};
    if (!white) Batch(&kShapes);
    SDL_RenderGeometry(renderer_, white ? white->texture : nullptr, corners, 4, order, 6);
  }

  void DrawText(std::string_view text, const TextStyle& style, glm::vec2 topLeft) override {
    int pixels = std::max(1, static_cast<int>(std::lround(style.size * view_.scale)));
    TTF_Font* font = typeface_.Open().At(pixels);
    if (!font) return;
    int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * view_.scale))) : 0;
    glm::vec2 at = view_.ToPixels(topLeft);
    float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    while (true) {
      auto end = text.find('\n');
      std::string_view line = text.substr(0, end);
      if (!line.empty()) DrawLineOfText(font, pixels, outline, line, style, style.width * view_.scale, at);
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
      at.y += lineSkip;
    }
  }

  void SetClip(std::optional<Rect> clip) override {
    Rect screen = view_.Screen();
    Rect area = screen;
    if (clip) {
      glm::vec2 a = glm::max(view_.ToPixels(clip->Position()), screen.Position());
      glm::vec2 b = glm::min(view_.ToPixels(clip->Position() + clip->Size()), screen.Position() + screen.Size());
      area = {a.x, a.y, std::max(0.0f, b.x - a.x), std::max(0.0f, b.y - a.y)};
    }
    SDL_Rect pixels = Pixels(area);
    if (pixels.w == 0 || pixels.h == 0) {
      // SDL reads an empty clip as none; clip to a pixel outside the picture instead.
      pixels = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &pixels);
    batchKey_ = nullptr;  // a new clip ends the run
  }

  int Batches() const override { return batches_; }

  /// Counts a new draw call whenever the texture (or the switch between textures and shapes) changes.
  void Batch(const void* key) {
    if (key == batchKey_) return;
    batchKey_ = key;
    ++batches_;
  }

  Typeface& Fonts() override { return typeface_; }

  FramePixels ReadPixels() override {
    FramePixels image;
    SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), image.width * 4) != 0) {
      Log::Error("cannot read the frame back: {}", SDL_GetError());
    }
    SetClip(std::nullopt);
    return image;
  }

private:
  struct Entry {
    std::uint32_t picture = 0;  // in the atlas
    glm::vec2 size{0, 0};
    std::filesystem::path file;
    bool svg = true;        // else a bitmap, which is never rasterised at another size
    float madeAtScale = 0;  // the view's scale when an SVG was last rasterised
    glm::vec2 pixelsPerUnit{1, 1};
  };

  struct CachedText {
    std::uint32_t fill = 0;  // in the atlas; 0 when it could not be rendered
    std::uint32_t outline = 0;
    std::uint64_t lastFrame = 0;
  };

  void UpdateView() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    view_ = Viewport::Fit({static_cast<float>(width), static_cast<float>(height)});
  }

  bool Rasterise(Entry& entry) {
    int width = std::max(1, static_cast<int>(std::lround(entry.size.x * view_.scale)));
    int height = std::max(1, static_cast<int>(std::lround(entry.size.y * view_.scale)));
    SDL_RWops* file = SDL_RWFromFile(entry.file.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) {
      Log::Error("cannot load the SVG {}: {}", entry.file.string(), IMG_GetError());
      entry.madeAtScale = view_.scale;  // do not try again every frame
      return false;
    }
    std::uint32_t picture = atlas_->Add(surface);
    SDL_FreeSurface(surface);
    if (!picture) return false;
    atlas_->Remove(entry.picture);
    entry.picture = picture;
    entry.madeAtScale = view_.scale;
    entry.pixelsPerUnit = {static_cast<float>(width) / entry.size.x, static_cast<float>(height) / entry.size.y};
    return true;
  }

  bool LoadBitmap(Entry& entry) {
    SDL_Surface* surface = IMG_Load(entry.file.c_str());
    if (!surface) {
      Log::Error("cannot load the image {}: {}", entry.file.string(), IMG_GetError());
      return false;
    }
    std::uint32_t picture = atlas_->Add(surface);
    entry.size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!picture) return false;
    atlas_->Remove(entry.picture);
    entry.picture = picture;
    return true;
  }

  Texture Keep(const Entry& entry) {
    Texture texture{++lastId_};
    textures_.emplace(texture.id, entry);
    return texture;
  }

  std::uint32_t RenderWhite(TTF_Font* font, std::string_view text, int outline) {
    std::string line(text);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (outline > 0) TTF_SetFontOutline(font, 0);
    if (!surface) return 0;
    std::uint32_t picture = atlas_->Add(surface);
    SDL_FreeSurface(surface);
    return picture;
  }

  void DrawLineOfText(TTF_Font* font, int pixels, int outline, std::string_view line, const TextStyle& style,
                      float widest, glm::vec2 at) {
    // Rendered white once and coloured when drawn, so that a colour change costs nothing.
    std::string key = fmt::format("{}|{}|{}", pixels, outline, line);
    const auto [found, inserted] = texts_.try_emplace(std::move(key));
    const bool fresh = inserted;  // read by a lambda below: clang before 16 cannot capture a structured binding
    CachedText& cached = found->second;
    cached.lastFrame = frame_;
    // Rendered on first use, and again when the atlas let it go to make room.
    auto place = [&](std::uint32_t& picture, int width) -> std::optional<Atlas::Place> {
      if (!fresh && !picture) return std::nullopt;  // could not be rendered
      if (auto place = atlas_->Use(picture)) return place;
      picture = RenderWhite(font, line, width);
      return atlas_->Use(picture);
    };
    std::optional<Atlas::Place> fill = place(cached.fill, 0);
    // Narrowed to the measured width when drawn wider than it; never widened.
    const float squeeze = fill && widest > 0 && fill->rect.w > widest + 0.5f ? widest / float(fill->rect.w) : 1;
    if (outline > 0)
      if (auto lines = place(cached.outline, outline))
        Blit(*lines, at - glm::vec2(float(outline) * squeeze, float(outline)), style.outlineColor, squeeze);
    if (fill) Blit(*fill, at, style.color, squeeze);
  }

  /// Inside a run of pictures from one page, a small shape is drawn from that page's white so that the run
  /// goes on. Large ones (a dimming veil over the screen) are filled as shapes: they are few, and SDL's
  /// software renderer fills far faster than it stretches a texture.
  std::optional<Atlas::Place> SmallShapeWhite(float area) const {
    constexpr float kLargestArea = 128 * 128;
    return area <= kLargestArea ? atlas_->White(batchKey_) : std::nullopt;
  }

  /// Colours the next draw from a texture, and counts it in its batch.
  void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    Batch(texture);
  }

  void Blit(const Atlas::Place& place, glm::vec2 at, Color color, float squeeze = 1) {
    SDL_FRect to{std::round(at.x), std::round(at.y), static_cast<float>(place.rect.w) * squeeze,
                 static_cast<float>(place.rect.h)};
    Tint(place.texture, color);
    SDL_RenderCopyF(renderer_, place.texture, &place.rect, &to);
  }

  SDL_Renderer* renderer_;
  SDL_Surface* target_;  // the offscreen image, owned; null on a window
  Typeface typeface_;
  Viewport view_;
  std::unique_ptr<Atlas> atlas_;
  std::unordered_map<std::uint32_t, Entry> textures_;
  std::unordered_map<std::string, CachedText> texts_;
  std::uint32_t lastId_ = 0;
  std::uint64_t frame_ = 0;
  static constexpr char kShapes = 0;  // the key of untextured shapes
  const void* batchKey_ = nullptr;
  int batches_ = 0;
};

}  // namespace

std::unique_ptr<Graphics> Graphics::Offscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) throw PlatformError(fmt::format("cannot make a {}x{} image: {}", width, height, SDL_GetError()));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    throw PlatformError(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
  }
  return std::make_unique<RendererGraphics>(renderer, surface);
}

std::unique_ptr<Graphics> Graphics::ForWindow(Window& window) {
  SDL_Window* native = NativeWindow(window);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer = SDL_CreateRenderer(native, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    Log::Info("no OpenGL renderer ({}); drawing in software", SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer = SDL_CreateRenderer(native, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) throw PlatformError(fmt::format("cannot draw into the window: {}", SDL_GetError()));
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info("drawing with SDL's {} renderer", info.name);
  return std::make_unique<RendererGraphics>(renderer, nullptr);
}

}  // namespace ember::platform
