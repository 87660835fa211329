/*
 * Renders UI trees off screen and compares single pixels with the colours that order, clipping,
 * slicing and filling should leave there. The fixture writes a small picture set to a temporary
 * folder, builds a texture cache on it and draws one frame with the UI as a screen pass. Tests
 * place boxes in reference units of 1080 by 1920, and sample points use the same units and are
 * halved on lookup. No tick is needed between building the tree and drawing it.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiScreenPass.h"
#include "platform/Graphics.h"

namespace ember {
namespace {
using test::UiFixture;
using Pixel = std::array<std::uint8_t, 4>;

constexpr platform::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};
constexpr Pixel kBackground{0, 0, 0, 255};

// Draws the way the game does: the renderer, with the UI as its screen pass, into a half-size image.
struct DrawFixture : UiFixture {
  // One folder per test process: tests run side by side.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("ember-ui-art-{}", getpid());
  std::unique_ptr<platform::Graphics> graphics = platform::Graphics::Offscreen(540, 960);
  // Declared after the graphics it is built on, so it is destroyed before them.
  std::unique_ptr<TextureCache> art;

  DrawFixture() {
    std::filesystem::create_directories(folder);
    // A red frame 10 wide around a green middle, sliced at its frame.
    std::ofstream(folder / "manifest.json")
        << R"({"version": 1, "assets": {"frame": {"file": "frame.svg", "size": [40, 40], "slice": [10, 10, 10, 10]}}})";
    std::ofstream(folder / "frame.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
      <rect width="40" height="40" fill="#ff0000"/><rect x="10" y="10" width="20" height="20" fill="#00ff00"/></svg>)";
    // The streams above are temporaries that close at the end of their own statements, so both
    // files are complete on disk before the cache is given the folder.
    art = std::make_unique<TextureCache>(*graphics, folder);
  }
  ~DrawFixture() { std::filesystem::remove_all(folder); }

  // Relies on Box adding an Image by default; with that turned off, Get would return null here.
  Image& Fill(Object& parent, std::string name, platform::Rect rect, platform::Color color) {
    Image& image = *Box(parent, std::move(name), rect).Get<Image>();
    image.color = color;
    return image;
  }
  platform::FramePixels Draw() {
    RenderSystem renderer(world, *graphics, *art);
    UiScreenPass pass(world, *art);
    // The pass is handed over as an object of this function, so it has to stay alive until
    // DrawFrame has returned.
    renderer.AddScreenPass(pass);
    renderer.DrawFrame();
    return graphics->ReadPixels();
  }
  static Pixel At(const platform::FramePixels& image, glm::vec2 reference) {
    return image.At(int(reference.x / 2), int(reference.y / 2));  // the image is half the reference size
  }
};

TEST(UiDraw, SiblingsDrawInOrderMasksClipAndCanvasesSort) {
  DrawFixture ui;
  ui.Fill(ui.canvas, "Back", {0, 0, 1080, 960}, kRed);
  ui.Fill(ui.canvas, "Front", {0, 0, 540, 960}, kBlue);
  Image& window = ui.Fill(ui.canvas, "Window", {0, 1000, 500, 500}, kWhite);
  window.Owner().Add<Mask>();
  // Placed relative to the window, it spans 100 to 1000 across and 1100 to 2000 down, of which the
  // mask leaves the part up to x 500 and y 1500.
  ui.Fill(window.Owner(), "Overflow", {100, 100, 900, 900}, kGreen);
  // Would turn the whole image white if inactive objects were drawn.
  ui.Fill(ui.canvas, "Hidden", {0, 0, 1080, 1920}, kWhite).Owner().SetActive(false);
  Object& top = UiFixture::MakeCanvas(ui.world);
  top.Get<Canvas>()->sortOrder = 1;
  ui.canvas.SetAsLastSibling();  // later in the tree than the top canvas, yet sorted under it
  ui.Fill(top, "Badge", {900, 1700, 100, 100}, kBlue);
  // Covers the badge's whole area and is created after it, so blue at (950, 1750) can come only
  // from the canvas order.
  ui.Fill(ui.canvas, "UnderBadge", {800, 1600, 280, 320}, kRed);

  const auto image = ui.Draw();
  EXPECT_EQ(DrawFixture::At(image, {300, 500}), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(DrawFixture::At(image, {800, 500}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(DrawFixture::At(image, {50, 1050}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(DrawFixture::At(image, {300, 1300}), (Pixel{0, 255, 0, 255}));
  // Inside the overflow's own rectangle but 200 to the right of the window's edge.
  EXPECT_EQ(DrawFixture::At(image, {700, 1300}), kBackground) << "the overflow is clipped by the window";
  EXPECT_EQ(DrawFixture::At(image, {950, 1750}), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(DrawFixture::At(image, {850, 1650}), (Pixel{255, 0, 0, 255}));
}

TEST(UiDraw, NamedPicturesSliceAndFillAndLabelsDraw) {
  DrawFixture ui;
  // The 40-unit picture is stretched to 1000 by 400. Scaled as a whole, its border would grow to
  // 250 units across and x 30 would be red; sliced, the border ends at x 10 and x 30 is green.
  Image& frame = *UiFixture::Box(ui.canvas, "Frame", {0, 0, 1000, 400}).Get<Image>();
  frame.sprite = "frame";
  Image& bar = *UiFixture::Box(ui.canvas, "Bar", {0, 600, 1000, 100}).Get<Image>();
  bar.sprite = "frame";
  bar.fill = Image::Fill::Horizontal;
  // A quarter of 1000 units ends at x 250, between the samples at 200 and 300.
  bar.fillAmount = 0.25f;
  Image& dial = *UiFixture::Box(ui.canvas, "Dial", {600, 1400, 400, 400}).Get<Image>();
  dial.sprite = "frame";
  dial.fill = Image::Fill::Radial;
  // 0.375 of a turn is 135 degrees. Around the centre (800, 1600) the samples lie at 45 and about
  // 112 degrees, which are drawn, and at about 148 and 315, which are not.
  dial.fillAmount = 0.375f;  // clockwise from the top: the top-right quarter and half the next
  Label& label = UiFixture::Box(ui.canvas, "Title", {0, 1000, 1080, 200}, false).Add<Label>();
  label.SetText("<color=#ffffff>Level up!</color>");
  label.fontSize = 120;

  const auto image = ui.Draw();
  EXPECT_EQ(DrawFixture::At(image, {4, 200}), (Pixel{255, 0, 0, 255})) << "the border keeps its 10 units";
  EXPECT_EQ(DrawFixture::At(image, {30, 200}), (Pixel{0, 255, 0, 255})) << "the middle stretches";
  EXPECT_EQ(DrawFixture::At(image, {990, 390}), (Pixel{255, 0, 0, 255}));
  EXPECT_NE(DrawFixture::At(image, {200, 650}), kBackground) << "a quarter of the bar";
  EXPECT_EQ(DrawFixture::At(image, {300, 650}), kBackground);
  EXPECT_NE(DrawFixture::At(image, {900, 1500}), kBackground);
  EXPECT_NE(DrawFixture::At(image, {900, 1640}), kBackground);
  EXPECT_EQ(DrawFixture::At(image, {900, 1760}), kBackground);
  EXPECT_EQ(DrawFixture::At(image, {700, 1500}), kBackground);
  int lit = 0;
  // Row 550 is y 1100 in reference units, the middle of the label's box. No other box reaches that
  // row, so each pixel that differs from the background belongs to the text.
  for (int x = 0; x < 540; ++x) lit += image.At(x, 550) != kBackground;
  EXPECT_GT(lit, 20) << "the label's text crosses its middle line";
}

}  // namespace
}  // namespace ember
