/*
 * Rasterises the art's SVG files and paints them onto one 1080 x 960 frame, the battle on the left
 * half and the level-up choice on the right. A Stamp loads each picture by path and pixel size,
 * keeps it in a cache and copies it to the frame, either centred on a point or cut into nine
 * parts. There is no depth sorting: whatever is drawn later covers what came before, so the order
 * of the calls is the order of the layers. The art must already be on disk, and the results of the
 * checked pieces gather in one flag that decides the return value.
 */
#include "Mockup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

namespace artgen {

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Borrows the target surface, which must outlive every draw, and owns the rasterised pictures
// until it is destroyed.
class Stamp {
public:
  Stamp(fs::path root, SDL_Surface* target) : root_(std::move(root)), target_(target) {}

  // Draws `file` with its centre at (x, y), `w` by `h` pixels.
  bool Draw(const std::string& file, int x, int y, int w, int h) {
    SDL_Surface* image = Get(file, w, h);
    if (image == nullptr) return false;
    // Turns the centre into a top left corner using the loaded surface's own size. The coin of 30
    // x 30 at (30, 70) starts at (15, 55).
    SDL_Rect at{x - image->w / 2, y - image->h / 2, image->w, image->h};
    SDL_BlitSurface(image, nullptr, target_, &at);
    return true;
  }

  // Draws a stretchable image at its native scale into the rectangle, cut at its slice border.
  bool Slice9(const std::string& file, int svgW, int svgH, int l, int t, int r, int b, SDL_Rect to) {
    // The borders are measured in pixels of this raster, so svgW and svgH should be the drawing's
    // native size.
    SDL_Surface* image = Get(file, svgW, svgH);
    if (image == nullptr) return false;
    // Four cut positions on each axis bound three strips. A card 256 wide with borders of 32 is
    // cut at 0, 32, 224 and 256; drawn 500 wide from x = 560, the cuts land on 560, 592, 1028 and
    // 1060. Corners keep their size, edges stretch one way and the centre both ways.
    const int xs[] = {0, l, image->w - r, image->w}, ys[] = {0, t, image->h - b, image->h};
    const int xd[] = {to.x, to.x + l, to.x + to.w - r, to.x + to.w},
              yd[] = {to.y, to.y + t, to.y + to.h - b, to.y + to.h};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        SDL_Rect from{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        SDL_Rect at{xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]};
        SDL_BlitScaled(image, &from, target_, &at);
      }
    }
    return true;
  }

private:
  // Returns a pointer that the cache owns, so callers must not free it, or null if the file cannot
  // be opened or rasterised. Failures are not stored, and the next request tries the file again.
  SDL_Surface* Get(const std::string& file, int w, int h) {
    // The size is part of the key because each size is its own raster, as in
    // "pickups/gem_xp_small.svg@24x24".
    std::string key = file + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second.get();
    SDL_RWops* rw = SDL_RWFromFile((root_ / file).c_str(), "rb");
    if (rw == nullptr) return nullptr;
    Surface image(IMG_LoadSizedSVG_RW(rw, w, h), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, ahead of the null check, to cover
    // the failure path too.
    SDL_RWclose(rw);
    if (!image) return nullptr;
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);
    // Later insertions do not disturb the pointer: the map moves only ownership, never the surface
    // itself.
    return cache_.emplace(key, std::move(image)).first->second.get();
  }

  fs::path root_;
  SDL_Surface* target_;
  std::map<std::string, Surface> cache_;
};

}  // namespace

bool DrawBattleMockup(const std::string& artFolder, const std::string& png) {
  constexpr int kW = 540, kH = 960, kTile = 128;
  // Declared before the stamp, so it is destroyed after it.
  Surface frame(SDL_CreateRGBSurfaceWithFormat(0, kW * 2, kH, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  Stamp stamp(artFolder, frame.get());
  bool ok = true;
  // Rounds up to 5 columns and 8 rows, 640 x 1024 pixels, to leave no bare strip. The surplus on
  // the right is painted over later.
  for (int ty = 0; ty < kH / kTile + 1; ++ty) {
    for (int tx = 0; tx < kW / kTile + 1; ++tx) {
      // One tile in four is the variant, one column further right on each row: column 1, then 2,
      // then 3.
      const char* tile = (tx + ty * 3) % 4 == 1 ? "stage1/ground_meadow_b.svg" : "stage1/ground_meadow_a.svg";
      // The call stands left of `&& ok` so that it still runs after an earlier failure.
      ok = stamp.Draw(tile, tx * kTile + kTile / 2, ty * kTile + kTile / 2, kTile, kTile) && ok;
    }
  }
  // A fixed seed makes repeated runs of one build place everything alike. Adding a draw from it
  // shifts all that follow.
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> x(0, kW), y(120, kH - 60);
  stamp.Draw("stage1/prop_tree.svg", 60, 300, 64, 96);
  stamp.Draw("stage1/prop_rock.svg", 470, 760, 48, 48);
  stamp.Draw("stage1/prop_bush.svg", 430, 220, 56, 56);
  stamp.Draw("stage1/prop_flowers.svg", 150, 640, 48, 48);
  stamp.Draw("ui/range_circle.svg", 270, 500, 210, 210);
  const char* gems[] = {"pickups/gem_xp_small.svg", "pickups/gem_xp_medium.svg", "pickups/gem_xp_large.svg"};
  // Indices 0, 7, 14 and 21 are medium, 13 is large and the other 21 are small.
  for (int i = 0; i < 26; ++i)
    ok = stamp.Draw(gems[i % 7 == 0 ? 1 : i % 13 == 0 ? 2 : 0], x(rng), y(rng), 24, 24) && ok;
  stamp.Draw("pickups/pickup_coin.svg", 330, 620, 24, 24);
  stamp.Draw("pickups/pickup_chest.svg", 100, 820, 48, 48);
  stamp.Draw("pickups/pickup_meat.svg", 420, 420, 28, 28);
  const char* enemies[] = {"enemies/enemy_sporeling.svg", "enemies/enemy_duskwing.svg", "enemies/enemy_bogblob.svg",
                           "enemies/enemy_stumpling_step.svg", "enemies/enemy_sporeling_step.svg"};
  std::uniform_real_distribution<double> angle(0, 6.283), radius(130, 420);
  for (int i = 0; i < 44; ++i) {
    // Scatters the crowd in a ring around the team near (270, 500), no centre closer than 130
    // pixels.
    double a = angle(rng), r = radius(rng);
    int ex = 270 + static_cast<int>(r * std::cos(a)), ey = 500 + static_cast<int>(r * std::sin(a) * 1.1);
    ok = stamp.Draw(enemies[i % 5], ex, ey, 56, 56) && ok;
  }
  stamp.Draw("bosses/boss_boulder_brute.svg", 400, 300, 120, 120);
  stamp.Draw("effects/fx_ring.svg", 120, 520, 110, 110);
  stamp.Draw("effects/fx_explosion.svg", 380, 620, 90, 90);
  stamp.Draw("effects/fx_death_puff.svg", 190, 380, 48, 48);
  stamp.Draw("effects/fx_bolt.svg", 330, 440, 40, 20);
  stamp.Draw("effects/fx_slash.svg", 220, 460, 96, 48);
  stamp.Draw("effects/fx_lightning.svg", 160, 560, 30, 120);
  stamp.Draw("effects/fx_enemy_bullet.svg", 350, 360, 24, 24);
  stamp.Draw("heroes/hero_01.svg", 240, 520, 64, 64);
  stamp.Draw("heroes/hero_00_step.svg", 290, 490, 64, 64);
  stamp.Draw("heroes/hero_04.svg", 300, 540, 64, 64);
  stamp.Draw("ui/bar_back.svg", 270, 26, 520, 30);
  stamp.Draw("ui/panel.svg", 70, 70, 120, 44);
  stamp.Draw("icons/icon_coin.svg", 30, 70, 30, 30);
  stamp.Draw("ui/button_round_blue.svg", 500, 74, 60, 60);
  stamp.Draw("icons/icon_pause.svg", 500, 70, 32, 32);
  stamp.Draw("ui/joystick_base.svg", 140, 840, 130, 130);
  stamp.Draw("ui/joystick_handle.svg", 150, 830, 66, 66);
  stamp.Draw("ui/button_gold.svg", 420, 900, 180, 90);

  // The level-up choice beside it, built from the sliced pieces at half the reference size.
  SDL_Rect right{kW, 0, kW, kH};
  // Must follow the battle, since ground tiles and enemies spill past x = 540 and this fill hides
  // them.
  SDL_FillRect(frame.get(), &right, SDL_MapRGB(frame->format, 0x2a, 0x3a, 0x2e));
  stamp.Draw("ui/burst_rays.svg", kW + 270, 200, 300, 300);
  stamp.Draw("ui/ribbon_gold.svg", kW + 270, 190, 320, 120);
  const char* cards[] = {"ui/card_blue.svg", "ui/card_green.svg", "ui/card_purple.svg"};
  const char* icons[] = {"weapons/weapon_slash.svg", "charms/charm_boots.svg", "weapons/weapon_lightning.svg"};
  for (int i = 0; i < 3; ++i) {
    int top = 270 + i * 150;
    ok = stamp.Slice9(cards[i], 256, 128, 32, 32, 32, 40, SDL_Rect{kW + 20, top, 500, 136}) && ok;
    ok = stamp.Slice9("ui/slot_dark.svg", 96, 96, 24, 24, 24, 24, SDL_Rect{kW + 36, top + 14, 100, 100}) && ok;
    stamp.Draw(icons[i], kW + 86, top + 64, 80, 80);
    ok = stamp.Slice9("ui/sheet_paper.svg", 96, 96, 22, 22, 22, 30, SDL_Rect{kW + 150, top + 52, 354, 62}) && ok;
    // Lights 1, 4 and 7 of the eight pips on the three cards.
    for (int p = 0; p < 8; ++p)
      stamp.Draw(p <= i * 3 ? "ui/pip_on.svg" : "ui/pip_off.svg", kW + 350 + p * 19, top + 30, 16, 16);
  }
  ok = stamp.Slice9("ui/button_gold.svg", 192, 96, 28, 36, 28, 40, SDL_Rect{kW + 160, 740, 220, 84}) && ok;
  ok = stamp.Slice9("ui/popup_frame.svg", 256, 256, 40, 112, 40, 44, SDL_Rect{kW + 60, 836, 420, 120}) && ok;
  // Saved before the flag is looked at, so a picture with gaps can still be inspected.
  if (IMG_SavePNG(frame.get(), png.c_str()) != 0) return false;
  if (!ok) std::fprintf(stderr, "artgen: some art for the mock-up did not load\n");
  return ok;
}

}  // namespace artgen
