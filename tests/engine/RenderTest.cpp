/*
 * Checks the render components from camera to pixels, mostly by ticking a World and having a
 * RenderSystem draw one frame. Most scene tests draw into a RecordingGraphics and compare the
 * recorded sprites, lines and texts with numbers worked out by hand; the offscreen tests draw real
 * pixels and read them back. A few tests need no drawing and read the component itself after some
 * ticks. Expected positions are in a reference screen of 1080 by 1920 units with y down, whatever
 * the real pixel size, so a camera of half height h shows 960 / h units per world unit. Art is
 * written to a temporary folder before the TextureCache that looks it up is built.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RecordingGraphics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PoseHistory.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "platform/TempFolder.h"

namespace ember {
namespace {
using platform::TempFolder;
using test::RecordingGraphics;
using Pixel = std::array<std::uint8_t, 4>;

// Makes the parent folders first, because an ofstream does not create them and would fail without
// a word. The stream is a temporary that closes at the end of its statement, so the file is
// complete on return and a cache can be built on the very next line. The width and height become
// the picture's natural size when no manifest gives another.
void WriteSvg(const std::filesystem::path& file, const char* fill, int width = 128, int height = 128) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
                      << "\"><rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\""
                      << fill << "\"/></svg>";
}

Camera& MakeCamera(World& world, glm::vec2 at, float halfHeight) {
  Object& object = world.Create("Camera");
  object.SetPosition(at);
  auto& camera = object.Add<Camera>();
  camera.halfHeight = halfHeight;
  return camera;
}

// The object takes a copy of the name before the string is moved into the renderer, so Create has
// to stay ahead of that move. Objects are named after their picture, and two may share a name.
SpriteRenderer& MakeSprite(World& world, std::string sprite, glm::vec2 at, int order = 0) {
  Object& object = world.Create(sprite);
  object.SetPosition(at);
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.size = {1, 1};
  renderer.sortingOrder = order;
  return renderer;
}

// At 120 reference units per world unit, the point (14, -2) is 4 right and 2 up from the centre:
// 540 + 480 = 1020 and 960 - 240 = 720. Up in the world lowers y on the screen.
TEST(RenderCamera, ConvertsBetweenWorldAndScreenBothWays) {
  World world;
  Camera& camera = MakeCamera(world, {10, -4}, 8);
  struct Case {
    glm::vec2 world, screen;
  };
  // 8 world units up from the centre reach the top edge; 960 reference units per 8 world units.
  for (const Case& c : {Case{{10, -4}, {540, 960}}, Case{{10, 4}, {540, 0}}, Case{{10, -12}, {540, 1920}},
                        Case{{14, -2}, {1020, 720}}, Case{{6.5f, -5}, {120, 1080}}}) {
    const glm::vec2 screen = camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
    const glm::vec2 back = camera.ScreenToWorld(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
  // The full height is twice the half height, 16, and the width follows from the portrait shape:
  // 16 * 1080 / 1920 = 9.
  const Bounds view = camera.View();
  EXPECT_NEAR(view.max.y - view.min.y, 16, 1e-4);
  EXPECT_NEAR(view.max.x - view.min.x, 16 * 1080.0f / 1920.0f, 1e-4);
}

TEST(RenderCamera, FollowsItsTargetAtOnceOrWithLag) {
  World world;
  Object& hero = world.Create("Hero");
  Camera& snap = MakeCamera(world, {0, 0}, 5);
  Camera& lagging = MakeCamera(world, {0, 0}, 5);
  snap.follow = hero;
  snap.followOffset = {0, 1};
  lagging.follow = hero;
  lagging.followLag = 0.25f;
  // The hero moves before the tick, and the camera without lag must arrive within that same tick,
  // offset included: (6, 0) + (0, 1). The lagging one may cover only part of the 6 units in its
  // first frame.
  hero.SetPosition({6, 0});
  world.Tick();
  EXPECT_EQ(snap.Position(), glm::vec2(6, 1));
  const float firstStep = lagging.Position().x;
  EXPECT_GT(firstStep, 0);
  EXPECT_LT(firstStep, 1);
  for (int i = 0; i < 120; ++i) world.Tick();
  EXPECT_NEAR(lagging.Position().x, 6, 0.01);
}

// An art folder with a few plain pictures, written before anything indexes it.
struct ArtFolder : TempFolder {
  explicit ArtFolder(std::initializer_list<const char*> names) {
    for (const char* name : names) WriteSvg(*this / (std::string(name) + ".svg"), "#ff0000");
  }
};

class RenderScene : public testing::Test {
protected:
  // Members are built in this order and destroyed in reverse: the pictures must be on disk before
  // the cache gets the folder, and the renderer needs the world, graphics and cache to exist
  // already. A test that writes more art has to build its own cache afterwards.
  ArtFolder art{"a", "b", "c", "d", "e", "far"};
  World world;
  RecordingGraphics graphics;
  TextureCache textures{graphics, art.Path()};
  RenderSystem renderer{world, graphics, textures};
};

TEST_F(RenderScene, CullsWhatTheCameraCannotSeeAndSortsByOrderThenHeight) {
  MakeCamera(world, {0, 0}, 5);
  MakeSprite(world, "a", {0, 1});
  MakeSprite(world, "b", {0, -1});
  MakeSprite(world, "c", {0, 3});
  MakeSprite(world, "d", {0, -3}, -1);  // a lower order is under everything, wherever it stands
  MakeSprite(world, "e", {0, 2}, 1);
  MakeSprite(world, "far", {20, 0});
  MakeSprite(world, "a", {0, 0}).SetEnabled(false);
  MakeSprite(world, "b", {0, 0}).Owner().SetActive(false);
  renderer.DrawFrame();
  // Order -1 comes first, then order 0 from the highest y to the lowest (3, 1, -1), then order 1,
  // so things standing lower overlap those behind them. The disabled sprite and the one on the
  // inactive object are left out without counting as culled, which is why that count is 1.
  EXPECT_EQ(graphics.DrawnFiles(), (std::vector<std::string>{"d", "c", "a", "b", "e"}));
  EXPECT_EQ(renderer.LastFrame().culled, 1);

  // Just off the edge is culled, a corner overlapping it is drawn.
  const float edge = 5 * 1080.0f / 1920.0f;
  // The right edge is at 2.8125. A unit sprite 0.8 beyond it begins at 3.11, and even its half
  // diagonal of 0.71 would not reach back; one 0.4 beyond begins at 2.71 and is seen. That makes
  // five sprites from before plus one.
  MakeSprite(world, "far", {edge + 0.8f, 0}).sortingOrder = 5;
  MakeSprite(world, "far", {edge + 0.4f, 0}).sortingOrder = 5;
  renderer.DrawFrame();
  EXPECT_EQ(graphics.sprites.size(), 6u);

  // Seen through the camera of the highest priority: from here only the far one.
  MakeCamera(world, {20, 0}, 1).priority = 1;
  renderer.DrawFrame();
  EXPECT_EQ(graphics.DrawnFiles(), (std::vector<std::string>{"far"}));
}

TEST_F(RenderScene, SpritesTurnScaleAndMirrorWithTheirObject) {
  MakeCamera(world, {0, 0}, 5);
  SpriteRenderer& sprite = MakeSprite(world, "a", {1, 0});
  sprite.Owner().SetLocalScale(glm::vec2(-2, 1));
  sprite.Owner().SetLocalRotation(30);
  sprite.flipY = true;
  renderer.DrawFrame();
  ASSERT_EQ(graphics.sprites.size(), 1u);
  const platform::Sprite& drawn = graphics.sprites[0];
  // One world unit is 960 / 5 = 192, so x is 540 + 192. The scale of -2 gives a positive width of
  // 384 with flipX set, not a negative size.
  EXPECT_NEAR(drawn.position.x, 540 + 192, 1e-3);
  EXPECT_NEAR(drawn.size.x, 384, 1e-3);
  EXPECT_NEAR(drawn.size.y, 192, 1e-3);
  EXPECT_TRUE(drawn.flipX);
  EXPECT_TRUE(drawn.flipY);
  EXPECT_FLOAT_EQ(drawn.rotation, -30) << "counter-clockwise in the world is clockwise-negative on screen";
}

// Moves its object one unit to the right at every physics step.
class StepMover : public Behaviour<StepMover> {
public:
  void OnStep() override { SetPosition(Position() + glm::vec2(1, 0)); }
};

TEST_F(RenderScene, DrawsObjectsMovedInStepsSmoothlyBetweenSteps) {
  MakeCamera(world, {0, 0}, 50);
  SpriteRenderer& sprite = MakeSprite(world, "a", {0, 0});
  sprite.Owner().Add<StepMover>();
  sprite.Owner().Add<PoseHistory>();
  std::vector<float> drawnX;
  for (int frame = 0; frame < 30; ++frame) {
    world.Tick();
    renderer.DrawFrame();
    drawnX.push_back(graphics.sprites.at(0).position.x);
  }
  // Steps come 50 times a second and frames 60, yet the drawing moves the same distance every frame.
  const float perFrame = 50.0f / 60.0f * (1920 / 100.0f);
  for (size_t i = 2; i < drawnX.size(); ++i) EXPECT_NEAR(drawnX[i] - drawnX[i - 1], perFrame, 0.01) << i;

  // A camera that follows it moves with the drawing, so the object stays put in the middle of the screen.
  world.FindObjectOfType<Camera>()->follow = sprite.Owner();
  // If the camera followed the stepped position while the sprite was drawn between steps, the two
  // could differ by up to one world unit, 19.2 on screen, and the sprite would shake. The
  // tolerance of 0.01 rules that out.
  for (int frame = 0; frame < 10; ++frame) {
    world.Tick();
    renderer.DrawFrame();
    EXPECT_NEAR(graphics.sprites.at(0).position.x, 540, 0.01) << frame;
  }
}

TEST_F(RenderScene, TilemapDrawsOnlyTheCellsInView) {
  MakeCamera(world, {0, 0}, 2);  // sees x from -1.125 to 1.125, y from -2 to 2
  auto& map = world.Create("Ground").Add<Tilemap>();
  map.Owner().SetPosition({-10, -10});
  map.palette = {"a", "b"};
  // Resize fills the map with palette index 0. Index 1 then picks "b" for one cell, and -1 empties
  // another.
  map.Resize(20, 20, 0);
  map.Set(10, 10, 1);
  map.Set(9, 9, -1);
  renderer.DrawFrame();
  // Columns 8..11 and rows 8..12 are in view, less the empty cell.
  EXPECT_EQ(graphics.sprites.size(), 4u * 5u - 1);
  const auto files = graphics.DrawnFiles();
  EXPECT_EQ(std::count(files.begin(), files.end(), "b"), 1);
  // Cells outside the map read as empty instead of failing, so neighbours can be looked up at the
  // border.
  EXPECT_EQ(map.At(-1, 0), -1);
  EXPECT_EQ(map.At(20, 0), -1);
}

TEST_F(RenderScene, ArtIsKnownByNameAndPathAndLoadedOncePerSizeStep) {
  WriteSvg(art / "ui" / "panel.svg", "#00ff00", 96, 48);
  std::ofstream(art / "manifest.json") << R"({"version": 1, "assets": {
      "panel_big": {"file": "ui/panel.svg", "size": [192, 96], "slice": [10, 12, 14, 16]}}})";
  // A new cache is needed because the fixture's own was built before the panel and the manifest
  // were written. Both share one graphics, so loads are counted as a difference further down.
  TextureCache cache(graphics, art.Path());
  EXPECT_TRUE(cache.Has("panel"));
  EXPECT_TRUE(cache.Has("ui/panel"));
  EXPECT_EQ(cache.NaturalSize("panel"), glm::vec2(96, 48)) << "read from the file";
  EXPECT_EQ(cache.NaturalSize("panel_big"), glm::vec2(192, 96)) << "the manifest's own";
  ASSERT_TRUE(cache.SliceOf("panel_big"));
  EXPECT_EQ(cache.SliceOf("panel_big")->bottom, 16);
  EXPECT_FALSE(cache.Get("missing", {10, 10}));

  const size_t before = graphics.loads.size();
  const platform::Texture first = cache.Get("a", {100, 100});
  EXPECT_EQ(cache.Get("a", {101, 101}), first) << "a slightly different size reuses the picture";
  EXPECT_GE(graphics.loads.back().size.x, 101) << "never smaller than drawn";
  EXPECT_NE(cache.Get("a", {300, 300}), first);
  // With the last argument true, the size is rounded to whole units instead of up to a shared
  // step. The two calls may run in either order, so both sizes must round to 120 for the next
  // check to hold.
  EXPECT_EQ(cache.Get("a", {120, 120}, true), cache.Get("a", {120.2f, 120.2f}, true));
  EXPECT_EQ(graphics.loads.back().size, glm::vec2(120, 120));
  // One load serves 100 and 101, one serves 300 and one serves the exact 120.
  EXPECT_EQ(graphics.loads.size() - before, 3u);
}

TEST_F(RenderScene, SlicedSpritesKeepTheirCornersAtTheWorldsScale) {
  WriteSvg(art / "ui" / "panel.svg", "#00ff00", 128, 128);
  std::ofstream(art / "manifest.json") << R"({"version": 1, "assets": {
      "panel": {"file": "ui/panel.svg", "size": [128, 128], "slice": [32, 32, 32, 32]}}})";
  TextureCache cache(graphics, art.Path());
  RenderSystem system(world, graphics, cache);
  MakeCamera(world, {0, 0}, 5);  // 192 reference units per world unit
  auto& panel = world.Create("Panel").Add<SlicedSprite>();
  panel.sprite = "panel";
  panel.size = {4, 2};
  system.DrawFrame();
  ASSERT_EQ(graphics.sprites.size(), 9u);
  const platform::Sprite& corner = graphics.sprites[0];
  // The slice of 32 is a quarter of the 128 wide picture, which stands for one world unit, so a
  // corner is 192 / 4 = 48 however large the panel is. The first of the nine parts is the top left
  // one, and its position is its outer corner: 2 units left (384) and 1 up (192) of the centre.
  EXPECT_NEAR(corner.size.x, 48, 0.5) << "a quarter of a unit at 192 per unit";
  EXPECT_NEAR(corner.position.x, 540 - 384, 0.5);
  EXPECT_NEAR(corner.position.y, 960 - 192, 0.5);

  panel.mode = SlicedSprite::Mode::Tiled;
  panel.size = {2.5f, 1};
  system.DrawFrame();
  // A tile is one world unit wide, so 2.5 units take 1 + 1 + 0.5 in a single row.
  EXPECT_EQ(graphics.sprites.size(), 3u) << "two whole tiles and a cut one";
}

TEST_F(RenderScene, LinesAndTextInTheWorld) {
  MakeCamera(world, {0, 0}, 5);
  auto& line = world.Create("Zone").Add<LineRenderer>();
  line.points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  line.closed = true;
  auto& number = world.Create("Damage").Add<WorldText>();
  number.text = "48";
  auto& hidden = world.Create("Far").Add<WorldText>();
  hidden.text = "131";
  hidden.Owner().SetPosition({30, 0});
  renderer.DrawFrame();
  // Four points make three segments, and closing the shape adds the fourth. The text at x = 30
  // lies far outside the view and is not drawn.
  EXPECT_EQ(graphics.lines, 4);
  EXPECT_EQ(graphics.texts, (std::vector<std::string>{"48"}));
}

TEST(RenderParticles, SimulateTheSameForOneSeedWithoutADisplay) {
  auto run = [](uint64_t seed) {
    World world;
    ParticleSystem* made;
    {
      // Without the batch, Add would start the system at once with its default seed and burst. The
      // pointer stays good after the block because the world owns the component.
      World::Batch batch(world);  // fields first, then it is created and plays
      made = &world.Create("Sparks").Add<ParticleSystem>();
      made->seed = seed;
      made->burst = 20;
      made->rate = 30;
      made->duration = 0.5f;
      made->lifetime = {0.2f, 0.6f};
      made->gravity = {0, -5};
    }
    ParticleSystem& sparks = *made;
    std::vector<glm::vec2> positions;
    // 20 frames are a third of a second, inside the duration of 0.5, so it still emits. After 80
    // frames, 1.33 seconds, the last particle is gone: 0.5 of emission plus at most 0.6 of life is
    // 1.1. Positions are copied out because the world ends with each run.
    for (int frame = 0; frame < 20; ++frame) world.Tick();
    for (const auto& particle : sparks.Particles()) positions.push_back(particle.position);
    EXPECT_TRUE(sparks.IsEmitting());
    for (int frame = 0; frame < 60; ++frame) world.Tick();
    EXPECT_FALSE(sparks.IsPlaying()) << "emission ends after its duration and every particle dies";
    return positions;
  };
  const auto first = run(7);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST(RenderParticles, EmitSizeAndColourOverLife) {
  World world;
  // This batch stays open to the end of the test, so only Emit and Simulate drive the system.
  World::Batch batch(world);
  auto& puff = world.Create("Puff").Add<ParticleSystem>();
  puff.playOnEnable = false;
  puff.lifetime = {1, 1};
  puff.startSize = {2, 2};
  puff.endSize = 0.5f;
  puff.startColor = {1, 0, 0, 1};
  puff.endColor = {0, 0, 1, 0};
  puff.maxParticles = 5;
  puff.Emit(8);
  ASSERT_EQ(puff.Particles().size(), 5u) << "never more than the most";
  puff.Simulate(0.5f);
  const auto& particle = puff.Particles()[0];
  // The end size is a factor on the start size, not a size of its own: halfway through life it is
  // 0.75, and 2 * 0.75 = 1.5. Colour and alpha run straight from start to end.
  EXPECT_FLOAT_EQ(puff.SizeOf(particle), 1.5f);
  EXPECT_FLOAT_EQ(puff.ColorOf(particle).r, 0.5f);
  EXPECT_FLOAT_EQ(puff.ColorOf(particle).a, 0.5f);
  // This brings the age to exactly the lifetime of 1, which already removes the particle.
  puff.Simulate(0.5f);
  EXPECT_TRUE(puff.Particles().empty());
}

// Fills a rectangle of the screen in one colour, at an order.
class Panel : public Behaviour<Panel>, public ScreenPass {
public:
  int order = 0;
  platform::Color color;
  platform::Rect rect;
  int ScreenOrder() const override { return order; }
  void DrawScreen(platform::Graphics& graphics) override { graphics.FillRect(rect, color); }
};

class RenderOffscreen : public testing::Test {
protected:
  // Turns reference units into pixels of the half size image, so (348, 576) reads pixel (174,
  // 288). Tests can then use the same coordinates as the recorded ones.
  Pixel At(const platform::FramePixels& image, glm::vec2 reference) const {
    const glm::vec2 pixel = graphics->View().ToPixels(reference);
    return image.At(int(pixel.x), int(pixel.y));
  }
  ArtFolder art{"red"};
  World world;
  std::unique_ptr<platform::Graphics> graphics = platform::Graphics::Offscreen(540, 960);
  TextureCache textures{*graphics, art.Path()};
  RenderSystem renderer{world, *graphics, textures};
};

TEST_F(RenderOffscreen, DrawsSpritesAndTextIntoPixels) {
  Camera& camera = MakeCamera(world, {0, 0}, 5);
  camera.background = {0, 0, 0, 1};
  SpriteRenderer& sprite = MakeSprite(world, "red", {-1, 2});
  sprite.size = {2, 2};
  auto& text = world.Create("Number").Add<WorldText>();
  text.text = "131";
  text.size = 1;
  text.color = {1, 1, 0, 1};
  text.Owner().SetPosition({0, -3});
  renderer.DrawFrame();
  const platform::FramePixels image = graphics->ReadPixels();
  // The sprite covers 384 reference units around (348, 576).
  EXPECT_EQ(At(image, {348, 576}), (Pixel{255, 0, 0, 255}));
  // The sprite reaches 192 from its centre, so 170 is still inside and 210 is background.
  EXPECT_EQ(At(image, {348 + 170, 576 - 170}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(image, {348 + 210, 576}), (Pixel{0, 0, 0, 255}));
  int yellow = 0;
  // Searches a band one world unit high around y = -3, which is 960 + 576 = 1536. Counting roughly
  // yellow points rather than comparing exact pixels leaves room for smoothed glyph edges.
  for (float y = 1536 - 96; y < 1536 + 96; y += 4)
    for (float x = 540 - 200; x < 540 + 200; x += 4) {
      const Pixel pixel = At(image, {x, y});
      yellow += pixel[0] > 200 && pixel[1] > 200 && pixel[2] < 80;
    }
  EXPECT_GT(yellow, 40) << "the number is drawn where it stands";
}

TEST_F(RenderOffscreen, ScreenPassesCoverTheWorldAndTintsCoverThemLowestDepthOnTop) {
  MakeCamera(world, {0, 0}, 5).background = {0, 0, 0, 1};
  MakeSprite(world, "red", {0, 0}).size = {10, 10};
  // The higher order is created first, so the blue at (270, 480), where both panels overlap, can
  // only come from the order and not from creation. The point at (800, 1400) is under neither and
  // shows the sprite.
  auto& high = world.Create("High").Add<Panel>();
  high.order = 2;
  high.color = {0, 0, 1, 1};
  high.rect = {0, 0, 540, 1920};
  auto& low = world.Create("Low").Add<Panel>();
  low.order = 1;
  low.color = {0, 1, 0, 1};
  low.rect = {0, 0, 1080, 960};
  renderer.DrawFrame();
  platform::FramePixels image = graphics->ReadPixels();
  EXPECT_EQ(At(image, {270, 480}), (Pixel{0, 0, 255, 255})) << "the higher order on top";
  EXPECT_EQ(At(image, {800, 480}), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(At(image, {800, 1400}), (Pixel{255, 0, 0, 255}));

  // The fade is also created before the flash. If the half opaque black flash were drawn over it,
  // the pixel would be grey instead of full white.
  auto& fade = world.Create("Fade").Add<ScreenTint>();
  fade.color = {1, 1, 1, 1};
  fade.opacity = 1;
  fade.depth = -1000;
  auto& flash = world.Create("Flash").Add<ScreenTint>();
  flash.color = {0, 0, 0, 1};
  flash.opacity = 0.5f;
  renderer.DrawFrame();
  image = graphics->ReadPixels();
  EXPECT_EQ(At(image, {800, 1400}), (Pixel{255, 255, 255, 255})) << "the fade at the lowest depth covers all";
}

TEST(RenderTint, FadesOnRealTimeEvenWhenTheGameIsPaused) {
  World world;
  world.GetTime().scale = 0;
  auto& fade = world.Create("Fade").Add<ScreenTint>();
  // The last argument works as a change per second, not a duration: 60 frames are one second, so
  // opacity goes from 1 to 0.5. It reaches 0 after 120 frames, and the 150 run here show that it
  // stops there. A time scale of 0 must not hold it up.
  fade.Fade(1, 0, 0.5f);
  for (int frame = 0; frame < 60; ++frame) world.Tick();
  EXPECT_NEAR(fade.opacity, 0.5f, 1e-3);
  for (int frame = 0; frame < 90; ++frame) world.Tick();
  EXPECT_EQ(fade.opacity, 0);
  EXPECT_FALSE(fade.IsFading());
}

}  // namespace
}  // namespace ember
