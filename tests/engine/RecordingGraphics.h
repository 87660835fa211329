#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace ember::test {

/// Graphics that draw nothing and remember what they were asked: which pictures were loaded at which size,
/// and every sprite, line and text of the frame in order. For tests of what is drawn, not how it looks.
class RecordingGraphics : public platform::Graphics {
public:
  struct Load {
    std::string file;  // the file name without its folder
    glm::vec2 size;
  };

  std::vector<Load> loads;
  std::vector<platform::Sprite> sprites;
  std::vector<std::string> texts;
  int lines = 0;
  int fills = 0;

  /// The file name of the picture behind a texture.
  std::string FileOf(platform::Texture texture) const { return loads.at(texture.id - 1).file; }
  std::vector<std::string> DrawnFiles() const {
    std::vector<std::string> files;
    for (const auto& sprite : sprites) files.push_back(FileOf(sprite.texture));
    return files;
  }

  platform::Texture LoadSvg(const std::filesystem::path& file, glm::vec2 size) override {
    loads.push_back({file.stem().string(), size});
    return {std::uint32_t(loads.size())};
  }
  platform::Texture LoadImage(const std::filesystem::path& file) override { return LoadSvg(file, {1, 1}); }
  glm::vec2 TextureSize(platform::Texture texture) const override { return loads.at(texture.id - 1).size; }
  void Unload(platform::Texture) override {}
  void BeginFrame(platform::Color) override {
    sprites.clear();
    texts.clear();
    lines = fills = 0;
  }
  void EndFrame() override {}
  const platform::Viewport& View() const override { return view_; }
  void Draw(const platform::Sprite& sprite) override { sprites.push_back(sprite); }
  void FillRect(const platform::Rect&, platform::Color) override { ++fills; }
  void DrawLine(glm::vec2, glm::vec2, float, platform::Color) override { ++lines; }
  void DrawText(std::string_view text, const platform::TextStyle&, glm::vec2) override { texts.emplace_back(text); }
  void SetClip(std::optional<platform::Rect>) override {}
  platform::Typeface& Fonts() override { return fonts_; }
  platform::FramePixels ReadPixels() override { return {}; }

private:
  platform::Viewport view_;
  platform::Typeface fonts_;
};

}  // namespace ember::test
