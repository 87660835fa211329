#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace ember::platform {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Reads a pixel at a point of the reference screen.
Pixel At(const Image& image, const Viewport& view, glm::vec2 reference) {
  glm::vec2 pixel = view.ToPixels(reference);
  return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

int CountDiffering(const Image& image, const Viewport& view, const Rect& area, Pixel background) {
  int count = 0;
  for (float y = area.y; y < area.y + area.height; y += 2) {
    for (float x = area.x; x < area.x + area.width; x += 2) count += At(image, view, {x, y}) != background;
  }
  return count;
}

TEST(Viewport, FitsThePortraitScreenIntoAnyWindowWithBars) {
  struct Case {
    glm::vec2 window;
    float scale;
    glm::vec2 offset;
  };
  for (const Case& c : {Case{{1080, 1920}, 1, {0, 0}}, Case{{540, 960}, 0.5f, {0, 0}},
                        Case{{1000, 960}, 0.5f, {230, 0}}, Case{{540, 1200}, 0.5f, {0, 120}}}) {
    Viewport view = Viewport::Fit(c.window);
    EXPECT_FLOAT_EQ(view.scale, c.scale);
    EXPECT_FLOAT_EQ(view.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(view.offset.y, c.offset.y);
    glm::vec2 back = view.ToReference(view.ToPixels({100, 1800}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 1800, 1e-3);
  }
}

class OffscreenGraphics : public testing::Test {
protected:
  // A wide image, so that the bars and the scaling are part of every test.
  std::unique_ptr<Graphics> graphics = Graphics::Offscreen(700, 960);
  const Viewport& view = graphics->View();
  TempFolder folder;
  const Pixel background{20, 30, 40, 255};

  Texture HalfRedHalfBlueSvg() {
    std::ofstream(folder / "square.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
      <rect x="0" y="0" width="5" height="10" fill="#ff0000"/><rect x="5" y="0" width="5" height="10" fill="#0000ff"/>
      </svg>)";
    return graphics->LoadSvg(folder / "square.svg", {200, 200});
  }
};

TEST_F(OffscreenGraphics, DrawsSpritesFromAnAtlasWithFlipTintAndBars) {
  Texture texture = HalfRedHalfBlueSvg();
  ASSERT_TRUE(texture);
  EXPECT_EQ(graphics->TextureSize(texture), glm::vec2(200, 200));
  graphics->BeginFrame({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
  graphics->Draw({.texture = texture, .position = {300, 300}});
  graphics->Draw({.texture = texture, .position = {300, 700}, .flipX = true});
  // The atlas's left half only, its red halved by the tint, at half opacity.
  graphics->Draw({.texture = texture,
                  .source = {0, 0, 100, 200},
                  .position = {700, 300},
                  .size = {100, 200},
                  .tint = {0.5f, 1, 1, 1},
                  .opacity = 0.5f});
  // Mirrored by a negative width about a pivot on its left edge: it lies left of the position.
  graphics->Draw({.texture = texture, .position = {300, 1100}, .size = {-200, 200}, .pivot = {0, 0.5f}});
  graphics->FillRect({800, 1500, 100, 100}, {1, 1, 1, 1});
  Image image = graphics->ReadPixels();
  ASSERT_EQ(image.width, 700);
  ASSERT_EQ(image.height, 960);

  EXPECT_EQ(At(image, view, {250, 300}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(image, view, {350, 300}), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At(image, view, {250, 700}), (Pixel{0, 0, 255, 255})) << "flipped";
  EXPECT_EQ(At(image, view, {150, 1100}), (Pixel{0, 0, 255, 255})) << "mirrored";
  EXPECT_EQ(At(image, view, {250, 1100}), (Pixel{255, 0, 0, 255})) << "mirrored";
  EXPECT_EQ(At(image, view, {350, 1100}), background) << "mirrored about the pivot";
  Pixel tinted = At(image, view, {700, 300});
  EXPECT_NEAR(tinted[0], (128 + 20) / 2, 2);
  EXPECT_NEAR(tinted[1], 15, 1);
  EXPECT_NEAR(tinted[2], 20, 1);
  EXPECT_EQ(At(image, view, {770, 300}), background) << "the right half of the atlas is not drawn";
  EXPECT_EQ(At(image, view, {850, 1550}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(At(image, view, {500, 1000}), background);
  EXPECT_EQ(image.At(5, 480), (Pixel{0, 0, 0, 255})) << "the bar beside the screen";
}

TEST(HalfSizeGraphics, ANineSlicesStretchedMiddleTakesInNoRowOfItsBorders) {
  // At half size the 9-unit borders of this 30-unit frame end inside a pixel.
  std::unique_ptr<Graphics> graphics = Graphics::Offscreen(540, 960);
  const Viewport& view = graphics->View();
  TempFolder folder;
  std::ofstream(folder / "frame.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
    <rect x="0" y="0" width="30" height="30" fill="#ff0000"/><rect x="9" y="9" width="12" height="12" fill="#ffffff"/>
    </svg>)";
  const Texture frame = graphics->LoadSvg(folder / "frame.svg", {30, 30});
  ASSERT_TRUE(frame);
  graphics->BeginFrame({0, 0, 0, 1});
  graphics->DrawNineSlice(frame, {}, {9, 9, 9, 9}, {100, 100, 800, 800});
  Image image = graphics->ReadPixels();
  for (glm::vec2 inside : {glm::vec2{500, 120}, glm::vec2{500, 880}, glm::vec2{120, 500}, glm::vec2{880, 500}})
    EXPECT_EQ(At(image, view, inside), (Pixel{255, 255, 255, 255})) << inside.x << ", " << inside.y;
  EXPECT_EQ(At(image, view, {500, 102}), (Pixel{255, 0, 0, 255}));
}

TEST_F(OffscreenGraphics, ClipsDrawingToARectangle) {
  graphics->BeginFrame({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
  graphics->SetClip(Rect{0, 0, 540, 1920});
  graphics->FillRect({0, 0, 1080, 1920}, {1, 1, 1, 1});
  graphics->SetClip(std::nullopt);
  Image image = graphics->ReadPixels();
  EXPECT_EQ(At(image, view, {500, 900}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(At(image, view, {600, 900}), background);
}

TEST_F(OffscreenGraphics, DrawsKoreanAndEnglishText) {
  const std::string text = "한국어 English";
  float width = graphics->Fonts().Width(text, 60);
  EXPECT_GT(width, graphics->Fonts().Width("English", 60));
  graphics->BeginFrame({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
  graphics->DrawText(text, {.size = 60, .color = {1, 1, 0, 1}, .outline = 4}, {100, 100});
  Image image = graphics->ReadPixels();
  float korean = graphics->Fonts().Width("한국어", 60);
  EXPECT_GT(CountDiffering(image, view, {100, 100, korean, 60}, background), 20);
  EXPECT_GT(CountDiffering(image, view, {100 + width - 60, 100, 60, 60}, background), 20);
  EXPECT_EQ(CountDiffering(image, view, {100 + width + 20, 100, 200, 60}, background), 0);
  image.SavePng(folder / "text.png");
  EXPECT_TRUE(std::filesystem::file_size(folder / "text.png") > 0);
}

TEST(Typeface, WrapsAtSpacesAndInsideWordsTooLongForALine) {
  Typeface typeface;
  const float size = 40, limit = 300;
  const std::string texts[] = {"The quick brown fox jumps over the lazy dog again and again",
                               "띄어쓰기가없는아주긴한국어문장도줄을바꿔야합니다", "short\nlines\n\nkept"};
  for (const std::string& text : texts) {
    auto lines = typeface.Wrap(text, size, limit);
    std::string joined;
    for (const auto& line : lines) {
      EXPECT_LE(typeface.Width(line, size), limit) << line;
      joined += line;
    }
    std::string letters = text;
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\n'; });
    std::erase_if(joined, [](char c) { return c == ' '; });
    EXPECT_EQ(joined, letters) << "no character lost or added";
    EXPECT_GT(lines.size(), 2u) << text;
  }
  EXPECT_EQ(typeface.Wrap("short\nlines\n\nkept", size, limit),
            (std::vector<std::string>{"short", "lines", "", "kept"}));
}

}  // namespace
}  // namespace ember::platform
