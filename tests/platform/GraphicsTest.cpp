/*
 * Draws through Graphics and checks the pixels that come back. Most tests write a small SVG to a
 * temporary folder, load it as a texture, then go through BeginFrame, the draw calls and
 * ReadPixels in that order. Positions are given in units of the 1080 by 1920 reference screen, and
 * the viewport turns them into pixels of the actual image, which is often half that size. The
 * viewport and typeface tests work on numbers and strings alone and draw nothing.
 */
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/PlatformError.h"
#include "platform/Window.h"

namespace ember::platform {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Reads a pixel at a point of the reference screen.
Pixel At(const FramePixels& image, const Viewport& view, glm::vec2 reference) {
  // ToPixels adds the bar's offset and the truncation picks the pixel the point falls in. In a 700
  // by 960 image the scale is 0.5 and the left bar 80 pixels wide, so (250, 300) reads pixel (205,
  // 150).
  glm::vec2 pixel = view.ToPixels(reference);
  return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// Samples every second unit each way, which at half size is one sample per pixel. The comparison
// is exact, so a faint antialiased edge counts as differing.
int CountDiffering(const FramePixels& image, const Viewport& view, const Rect& area, Pixel background) {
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
  // The smaller of the two ratios sets the scale and the rest is split into equal bars. A 1000 by
  // 960 window could take 0.93 by width but only 0.5 by height, so the screen is 540 wide and the
  // remaining 460 become 230 on each side.
  for (const Case& c : {Case{{1080, 1920}, 1, {0, 0}}, Case{{540, 960}, 0.5f, {0, 0}},
                        Case{{1000, 960}, 0.5f, {230, 0}}, Case{{540, 1200}, 0.5f, {0, 120}}}) {
    Viewport view = Viewport::Fit(c.window);
    EXPECT_FLOAT_EQ(view.scale, c.scale);
    EXPECT_FLOAT_EQ(view.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(view.offset.y, c.offset.y);
    // Going to pixels and back has to return the same point, offset included, or positions read
    // from the window would drift from what is drawn.
    glm::vec2 back = view.ToReference(view.ToPixels({100, 1800}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 1800, 1e-3);
  }
}

class OffscreenGraphics : public testing::Test {
protected:
  // A wide image, so that the bars and the scaling are part of every test.
  std::unique_ptr<Graphics> graphics = Graphics::Offscreen(700, 960);
  // Initialised from graphics, which therefore has to stay declared above it.
  const Viewport& view = graphics->View();
  TempFolder folder;
  // The same colour that the tests hand to BeginFrame as fractions of 255; the exact comparisons
  // rely on the two agreeing.
  const Pixel background{20, 30, 40, 255};

  Texture HalfRedHalfBlueSvg() {
    std::ofstream(folder / "square.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
      <rect x="0" y="0" width="5" height="10" fill="#ff0000"/><rect x="5" y="0" width="5" height="10" fill="#0000ff"/>
      </svg>)";
    // The 10-unit drawing is rasterised at 200 by 200, so red fills columns 0 to 99 and blue 100
    // to 199.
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
  FramePixels image = graphics->ReadPixels();
  ASSERT_EQ(image.width, 700);
  ASSERT_EQ(image.height, 960);

  // Without a size or pivot the sprite takes its texture's size and is centred on its position: it
  // spans 200 to 400, with red left of 300 and blue right of it.
  EXPECT_EQ(At(image, view, {250, 300}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(image, view, {350, 300}), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At(image, view, {250, 700}), (Pixel{0, 0, 255, 255})) << "flipped";
  // Position 300 with width -200 covers 100 to 300, and the mirroring puts red next to the pivot
  // and blue at the far end.
  EXPECT_EQ(At(image, view, {150, 1100}), (Pixel{0, 0, 255, 255})) << "mirrored";
  EXPECT_EQ(At(image, view, {250, 1100}), (Pixel{255, 0, 0, 255})) << "mirrored";
  EXPECT_EQ(At(image, view, {350, 1100}), background) << "mirrored about the pivot";
  Pixel tinted = At(image, view, {700, 300});
  // The tint takes red from 255 to about 128, and half opacity mixes that with the background's 20
  // to give 74. Green and blue are 0 in the source, so half of the background's 30 and 40 remains.
  EXPECT_NEAR(tinted[0], (128 + 20) / 2, 2);
  EXPECT_NEAR(tinted[1], 15, 1);
  EXPECT_NEAR(tinted[2], 20, 1);
  // The 100-unit sprite centred on 700 ends at 750, so 770 shows colour only if the source
  // rectangle was ignored.
  EXPECT_EQ(At(image, view, {770, 300}), background) << "the right half of the atlas is not drawn";
  EXPECT_EQ(At(image, view, {850, 1550}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(At(image, view, {500, 1000}), background);
  // This takes raw image pixels, not reference units: column 5 lies in the 80-pixel bar, which
  // stays black and does not take the frame's background colour.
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
  // The target starts at 100, which is pixel 50, and its 9-unit border ends at pixel 54.5.
  graphics->DrawNineSlice(frame, {}, {9, 9, 9, 9}, {100, 100, 800, 800});
  FramePixels image = graphics->ReadPixels();
  // Each point lies 20 units inside one edge, well past the border. The 12-unit middle is
  // stretched over 782 units, so even a sliver of red taken into it would spread widely enough to
  // reach these points.
  for (glm::vec2 inside : {glm::vec2{500, 120}, glm::vec2{500, 880}, glm::vec2{120, 500}, glm::vec2{880, 500}})
    EXPECT_EQ(At(image, view, inside), (Pixel{255, 255, 255, 255})) << inside.x << ", " << inside.y;
  // Two units in is still border, which shows that the frame was not simply drawn white all over.
  EXPECT_EQ(At(image, view, {500, 102}), (Pixel{255, 0, 0, 255}));
}

TEST(HalfSizeGraphics, ANineSlicesPartsMeetWithoutAGapWhereverItLies) {
  // A solid frame at half size, on places and widths that end inside a pixel: no column or row of the
  // background may show between its parts.
  std::unique_ptr<Graphics> graphics = Graphics::Offscreen(540, 960);
  const Viewport& view = graphics->View();
  TempFolder folder;
  std::ofstream(folder / "solid.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
    <rect x="0" y="0" width="30" height="30" fill="#ffffff"/></svg>)";
  const Texture solid = graphics->LoadSvg(folder / "solid.svg", {30, 30});
  ASSERT_TRUE(solid);
  for (const Rect target : {Rect{101, 101, 377, 93}, Rect{100.5f, 99.3f, 401.7f, 120.9f}, Rect{99, 103, 215, 81}}) {
    graphics->BeginFrame({0, 0, 0, 1});
    graphics->DrawNineSlice(solid, {}, {9, 9, 9, 9}, target);
    FramePixels image = graphics->ReadPixels();
    const glm::vec2 from = view.ToPixels(target.Position()), to = view.ToPixels(target.Position() + target.Size());
    int gaps = 0;
    // Only pixels wholly inside the target are counted, since those cut by its outer edge blend
    // with the black around it. The first target runs from 50.5 to 239 pixels across, so columns
    // 51 to 238 are looked at.
    for (int y = int(std::ceil(from.y)); y < int(to.y); ++y)
      for (int x = int(std::ceil(from.x)); x < int(to.x); ++x) gaps += image.At(x, y)[0] < 128;
    EXPECT_EQ(gaps, 0) << target.x << ", " << target.y << ", " << target.width << " x " << target.height;
  }
}

TEST(HalfSizeGraphics, ALineOfTextKeepsToTheWidthItWasMeasuredAt) {
  // Korean glyphs fitted to a small pixel size come out wider than half of their size at the reference scale;
  // told its measured width, the line stays inside it.
  std::unique_ptr<Graphics> graphics = Graphics::Offscreen(540, 960);
  const Viewport& view = graphics->View();
  const std::string text = "지나간 자리에 불타는 발자국을 남깁니다. 불길이 넓고";
  const float measured = graphics->Fonts().Width(text, 32);
  const Pixel black{0, 0, 0, 255};
  // Width 0 leaves the line as it comes and serves as the control; the measured width is the case
  // under test.
  for (const float width : {0.0f, measured}) {
    graphics->BeginFrame({0, 0, 0, 1});
    graphics->DrawText(text, {.size = 32, .color = {1, 1, 1, 1}, .width = width}, {40, 100});
    FramePixels image = graphics->ReadPixels();
    // Looks at a strip that starts 4 units past the measured end, so the soft edge of the last
    // glyph is not taken for an overrun.
    const int beyond = CountDiffering(image, view, {40 + measured + 4, 100, 200, 40}, black);
    if (width > 0) {
      EXPECT_EQ(beyond, 0);
    } else {
      EXPECT_GT(beyond, 0) << "drawn as it comes, the line runs past its measure (else this test shows nothing)";
    }
  }
}

TEST_F(OffscreenGraphics, ClipsDrawingToARectangle) {
  graphics->BeginFrame({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
  // The clip is in reference units and covers the left half, so a fill of the whole screen shows
  // at 500 but not at 600.
  graphics->SetClip(Rect{0, 0, 540, 1920});
  graphics->FillRect({0, 0, 1080, 1920}, {1, 1, 1, 1});
  graphics->SetClip(std::nullopt);
  FramePixels image = graphics->ReadPixels();
  EXPECT_EQ(At(image, view, {500, 900}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(At(image, view, {600, 900}), background);
}

TEST_F(OffscreenGraphics, DrawsKoreanAndEnglishText) {
  const std::string text = "한국어 English";
  float width = graphics->Fonts().Width(text, 60);
  EXPECT_GT(width, graphics->Fonts().Width("English", 60));
  graphics->BeginFrame({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
  graphics->DrawText(text, {.size = 60, .color = {1, 1, 0, 1}, .outline = 4}, {100, 100});
  FramePixels image = graphics->ReadPixels();
  // Measuring the Korean word alone tells where it ends, so each script is checked on its own and
  // ink from one cannot stand in for the other.
  float korean = graphics->Fonts().Width("한국어", 60);
  EXPECT_GT(CountDiffering(image, view, {100, 100, korean, 60}, background), 20);
  EXPECT_GT(CountDiffering(image, view, {100 + width - 60, 100, 60, 60}, background), 20);
  // The strip begins 20 units past the text, clear of its 4-unit outline.
  EXPECT_EQ(CountDiffering(image, view, {100 + width + 20, 100, 200, 60}, background), 0);
  image.SavePng(folder / "text.png");
  EXPECT_TRUE(std::filesystem::file_size(folder / "text.png") > 0);
}

// A square of one colour, its own for each index.
Pixel ColourOf(int index) {
  // Red grows by 9 for each index and reaches 247 at 23, the highest index in use. From 24 on it
  // would pass 255 and wrap round.
  return {static_cast<std::uint8_t>(40 + index * 9), static_cast<std::uint8_t>(250 - index * 7),
          static_cast<std::uint8_t>(index % 2 ? 200 : 60), 255};
}

// The index goes into both the file name and the colour, so pictures do not overwrite one another
// and a pixel tells which one was drawn. Index 0 gives #28fa3c.
Texture PlainSvg(Graphics& graphics, const TempFolder& folder, int index, glm::vec2 size) {
  const Pixel c = ColourOf(index);
  const auto file = folder / fmt::format("plain{}.svg", index);
  std::ofstream(file) << fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#{:02x}{:02x}{:02x}"/></svg>)",
      c[0], c[1], c[2]);
  return graphics.LoadSvg(file, size);
}

TEST_F(OffscreenGraphics, PicturesTextAndSmallShapesOfAFrameGoOutInOneBatch) {
  std::vector<Texture> pictures;
  for (int i = 0; i < 24; ++i) pictures.push_back(PlainSvg(*graphics, folder, i, {60, 60}));
  for (int frame = 0; frame < 2; ++frame) {  // the first frame renders the text, the second finds it
    graphics->BeginFrame({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
    const int before = graphics->Batches();  // the background
    for (int i = 0; i < 24; ++i) {
      // Six columns 160 apart and rows 200 apart, so that nothing overlaps: picture 7 lies at
      // (240, 300). The check below repeats this formula, and the two have to change together.
      const glm::vec2 at{80.0f + static_cast<float>(i % 6) * 160, 100.0f + static_cast<float>(i / 6) * 200};
      graphics->Draw({.texture = pictures[static_cast<std::size_t>(i)], .position = at});
      graphics->DrawText(fmt::format("{}", i * 37), {.size = 30, .outline = 2}, at + glm::vec2{-30, 40});
      graphics->FillRect({at.x - 30, at.y + 80, 60, 6}, {1, 0, 0, 1});
      graphics->DrawLine(at + glm::vec2{-30, 95}, at + glm::vec2{30, 95}, 3, {0, 1, 0, 1});
    }
    // The 96 calls mix four kinds of drawing in turn, so any kind that needed a batch of its own
    // would push the count far above 1.
    EXPECT_EQ(graphics->Batches() - before, 1) << "frame " << frame;
    FramePixels image = graphics->ReadPixels();
    for (int i = 0; i < 24; ++i) {
      const glm::vec2 at{80.0f + static_cast<float>(i % 6) * 160, 100.0f + static_cast<float>(i / 6) * 200};
      EXPECT_EQ(At(image, view, at), ColourOf(i)) << i;
      EXPECT_EQ(At(image, view, at + glm::vec2{0, 83}), (Pixel{255, 0, 0, 255})) << i;
      EXPECT_EQ(At(image, view, at + glm::vec2{0, 95}), (Pixel{0, 255, 0, 255})) << i;
      EXPECT_GT(CountDiffering(image, view, {at.x - 30, at.y + 40, 50, 30}, background), 10) << "the text of " << i;
    }
    graphics->EndFrame();
  }
}

TEST(AtlasEviction, PicturesStayRightWhenTheAtlasFillsAndLetsTheOldestGo) {
  // At the reference size each picture takes a quarter of an atlas page, so twenty of them are more
  // than the atlas keeps: the ones drawn longest ago make room and are rasterised again when drawn.
  auto graphics = Graphics::Offscreen(1080, 1920);
  TempFolder folder;
  constexpr int kCount = 20;
  std::vector<Texture> pictures;
  // Draws the pictures named in the order, on a grid of eight to a row, and checks the centre of
  // each. A picture is loaded when its index equals the number loaded so far, so new indices have
  // to turn up in rising order.
  auto drawAndCheck = [&](std::vector<int> order) {
    graphics->BeginFrame({0, 0, 0, 1});
    // Loaded in the frame that first draws them, as the game loads its art.
    for (int i : order)
      if (i == static_cast<int>(pictures.size())) pictures.push_back(PlainSvg(*graphics, folder, i, {1000, 1000}));
    for (std::size_t n = 0; n < order.size(); ++n) {
      const glm::vec2 at{60.0f + static_cast<float>(n % 8) * 120, 60.0f + static_cast<float>(n / 8) * 120};
      graphics->Draw({.texture = pictures[static_cast<std::size_t>(order[n])], .position = at, .size = {100, 100}});
    }
    FramePixels image = graphics->ReadPixels();
    for (std::size_t n = 0; n < order.size(); ++n) {
      // The image has the size of the reference screen, so units are pixels and no viewport is
      // needed.
      const int x = 60 + static_cast<int>(n % 8) * 120, y = 60 + static_cast<int>(n / 8) * 120;
      // Each picture has its own colour, so a place in the atlas that was handed on to another
      // picture shows up here.
      EXPECT_EQ(image.At(x, y), ColourOf(order[n])) << "picture " << order[n];
    }
    graphics->EndFrame();
  };
  // Loading one picture per frame fills the atlas step by step and pushes out the earliest.
  for (int i = 0; i < kCount; ++i) drawAndCheck({i});
  // Going backwards pairs pictures of different age in one frame: 19 goes with 6, 18 with 5.
  for (int i = kCount - 1; i >= 0; --i) drawAndCheck({i, (i + 7) % kCount});
  // More in one frame than the atlas holds: none that is drawn in the frame is let go for another.
  std::vector<int> all(kCount);
  for (int i = 0; i < kCount; ++i) all[static_cast<std::size_t>(i)] = i;
  drawAndCheck(all);
  // The second round begins from an atlas that the frame before has already overfilled.
  drawAndCheck(all);
  // The size has to stay known even for a picture that was let go in the meantime.
  EXPECT_EQ(graphics->TextureSize(pictures[0]), glm::vec2(1000, 1000));
}

TEST(WindowGraphics, PicturesSideBySideInTheAtlasNeverBleedIntoOneAnother) {
  // The GPU filters across a picture's edge; on a page of its own it read the edge again, in the atlas
  // it must not read the neighbour. SDL's offscreen video driver gives OpenGL without a display.
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  std::unique_ptr<Window> window;
  try {
    window = Window::Open({});
  } catch (const PlatformError& error) {
    // A machine that cannot open the window skips the test, since nothing about the filtering
    // could be learnt there.
    GTEST_SKIP() << error.what();
  }
  auto graphics = Graphics::ForWindow(*window);
  if (!SDL_GL_GetCurrentContext()) GTEST_SKIP() << "no OpenGL here";
  TempFolder folder;
  auto square = [&](const char* name, const char* colour) {
    std::ofstream(folder / name) << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="{}"/></svg>)",
        colour);
    return graphics->LoadSvg(folder / name, {40, 40});
  };
  // Loaded one after the other, so that they can come to lie side by side in the atlas.
  Texture red = square("red.svg", "#ff0000"), blue = square("blue.svg", "#0000ff"),
          green = square("green.svg", "#00ff00");
  graphics->BeginFrame({1, 1, 1, 1});
  const Rect area{300.3f, 400.6f, 400, 400};  // ten times larger, off the pixel grid
  graphics->Draw({.texture = blue, .position = {100, 100}});
  graphics->Draw({.texture = red, .position = area.Position(), .size = area.Size(), .pivot = {0, 0}});
  graphics->Draw({.texture = green, .position = {100, 200}});
  FramePixels image = graphics->ReadPixels();
  const Viewport& view = graphics->View();
  int bled = 0;
  // Walks along all four edges at once, 1.5 units inside each; 398.5 is 400 less 1.5. Starting at
  // 2 and stopping short of 398 keeps the samples inside the corners.
  for (float along = 2; along < 398; along += 3) {
    for (glm::vec2 inside : {glm::vec2{area.x + 1.5f, area.y + along}, glm::vec2{area.x + 398.5f, area.y + along},
                             glm::vec2{area.x + along, area.y + 1.5f}, glm::vec2{area.x + along, area.y + 398.5f}}) {
      const Pixel pixel = At(image, view, inside);
      // Pure red has neither green nor blue, so more than a rounding error of either comes from a
      // neighbour in the atlas or from the white background.
      bled += pixel[1] > 8 || pixel[2] > 8;
    }
  }
  EXPECT_EQ(bled, 0) << "pixels at the red square's edges show a neighbour's colour";
  EXPECT_EQ(At(image, view, {500, 600}), (Pixel{255, 0, 0, 255}));
  graphics->EndFrame();
}

TEST(Typeface, WrapsAtSpacesAndInsideWordsTooLongForALine) {
  Typeface typeface;
  const float size = 40, limit = 300;
  // One text breaks at spaces, one has no spaces and has to break inside a word, and one brings
  // its own line breaks.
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
    // Wrapping may drop spaces at a break, so both sides are compared without them. Line breaks
    // are taken out of the original only, so one left inside a wrapped line makes the comparison
    // fail.
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\n'; });
    std::erase_if(joined, [](char c) { return c == ' '; });
    EXPECT_EQ(joined, letters) << "no character lost or added";
    EXPECT_GT(lines.size(), 2u) << text;
  }
  // Two line breaks in a row have to leave an empty line between their neighbours.
  EXPECT_EQ(typeface.Wrap("short\nlines\n\nkept", size, limit),
            (std::vector<std::string>{"short", "lines", "", "kept"}));
}

}  // namespace
}  // namespace ember::platform
