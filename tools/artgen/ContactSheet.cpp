/*
 * Turns the generated SVG files into PNG sheets for checking by eye, and can render a single one
 * over a plain ground. The manifest is read into lists by folder, plus one list of actors, and
 * each list becomes a grid in which every image is rasterised afresh at two sizes. Pixel checks
 * and silhouettes work on the ARGB surfaces that the loader returns, so they depend on that
 * format. An image that fails is reported and its cell left bare, while the remaining cells and
 * sheets are still drawn and the failure is carried into the result.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace artgen {

namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBig = 128, kSmall = 48, kPad = 8, kLabel = 16, kColumns = 10;
// A cell is 128 + 48 + 3 * 8 = 200 wide and 128 + 16 + 2 * 8 = 160 high, so a sheet of ten columns
// is 2000 px wide.
constexpr int kCellW = kBig + kSmall + 3 * kPad, kCellH = kBig + kLabel + 2 * kPad;
// If this font cannot be opened, the sheets are still made, only without labels.
constexpr const char* kFont = "/usr/share/fonts/truetype/nanum/NanumSquareB.ttf";

struct Item {
  std::string name, file;
  int width, height;
};

// Fits the image into a square of side box and keeps its proportions: 256 x 128 in a box of 48
// gives 48 x 24. The lower limit of 1 stops a very thin image from rounding down to nothing. A
// null surface means failure.
Surface Load(const fs::path& path, int box, int width, int height) {
  int w = box, h = box;
  if (width > height) h = std::max(1, box * height / width);
  if (height > width) w = std::max(1, box * width / height);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw == nullptr) return {nullptr, SDL_FreeSurface};
  Surface loaded(IMG_LoadSizedSVG_RW(rw, w, h), SDL_FreeSurface);
  // The SVG loader does not close the stream, so it is closed here before the result is checked.
  SDL_RWclose(rw);
  if (!loaded) return loaded;
  return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

// Expects a surface from Load, where alpha is the top byte, and reads the rows as one packed
// array. Alpha of 16 or less counts as empty.
bool HasInk(SDL_Surface* s) {
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < s->w * s->h; ++i) {
    if ((px[i] >> 24) > 16) return true;
  }
  return false;
}

// The outline test: every opaque pixel drawn in ink on paper.
Surface Silhouette(SDL_Surface* s) {
  Surface out(SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  auto* src = static_cast<Uint32*>(s->pixels);
  auto* dst = static_cast<Uint32*>(out->pixels);
  // Alpha 97 and above becomes solid ink and the rest fully clear, so faint parts do not count
  // towards the shape.
  for (int i = 0; i < s->w * s->h; ++i) dst[i] = ((src[i] >> 24) > 96) ? 0xff221a33u : 0u;
  return out;
}

void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y, int box) {
  // Centres an image smaller than the box: 48 x 24 in a box of 48 moves down by 12. A box of 0
  // gives no offset.
  SDL_Rect at{x + std::max(0, box - src->w) / 2, y + std::max(0, box - src->h) / 2, src->w, src->h};
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(src, nullptr, dst, &at);
}

bool DrawSheet(const fs::path& root, const std::vector<Item>& items, const fs::path& out, TTF_Font* font) {
  // Rounds up, so 23 items take 3 rows.
  int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kCellW * kColumns, kCellH * rows, 32, SDL_PIXELFORMAT_ARGB8888),
                SDL_FreeSurface);
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x2f, 0x27, 0x50));
  bool ok = true;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    // Item 13 lands in column 3 of row 1, at x 600 and y 160.
    int x = static_cast<int>(i % kColumns) * kCellW, y = static_cast<int>(i / kColumns) * kCellH;
    SDL_Rect ground{x + kPad, y + kPad, kBig, kBig};
    SDL_FillRect(sheet.get(), &ground, SDL_MapRGB(sheet->format, 0x6a, 0xa8, 0x4f));
    SDL_Rect small{x + kBig + 2 * kPad, y + kPad, kSmall, kSmall};
    SDL_FillRect(sheet.get(), &small, SDL_MapRGB(sheet->format, 0x6a, 0xa8, 0x4f));
    SDL_Rect paper{x + kBig + 2 * kPad, y + kPad + kSmall + kPad, kSmall, kSmall};
    SDL_FillRect(sheet.get(), &paper, SDL_MapRGB(sheet->format, 0xff, 0xf6, 0xe3));
    Surface big = Load(root / item.file, kBig, item.width, item.height);
    Surface little = Load(root / item.file, kSmall, item.width, item.height);
    // A file that loads but shows nothing counts as a failure too.
    if (!big || !little || !HasInk(big.get())) {
      std::fprintf(stderr, "artgen: %s does not render: %s\n", item.file.c_str(), IMG_GetError());
      ok = false;
      continue;
    }
    Blit(big.get(), sheet.get(), ground.x, ground.y, kBig);
    Blit(little.get(), sheet.get(), small.x, small.y, kSmall);
    Blit(Silhouette(little.get()).get(), sheet.get(), paper.x, paper.y, kSmall);
    if (font != nullptr) {
      Surface label(TTF_RenderUTF8_Blended(font, item.name.c_str(), SDL_Color{255, 246, 227, 255}), SDL_FreeSurface);
      if (label) {
        SDL_Rect at{x + kPad, y + kPad + kBig + 1, label->w, label->h};
        // Cuts a long name at 192 px, which ends exactly at the cell's right edge.
        SDL_Rect clip{0, 0, kCellW - kPad, label->h};
        SDL_BlitSurface(label.get(), &clip, sheet.get(), &at);
      }
    }
  }
  if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
    std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
    return false;
  }
  std::printf("%s: %zu images\n", out.c_str(), items.size());
  return ok;
}

}  // namespace

bool DrawContactSheets(const std::string& artFolder, const std::string& outFolder) {
  std::ifstream in(fs::path(artFolder) / "manifest.json");
  // A missing or malformed manifest makes the parser throw, and nothing here catches it.
  nlohmann::json manifest = nlohmann::json::parse(in);
  std::map<std::string, std::vector<Item>> byFolder;
  std::vector<Item> actors;
  for (const auto& [name, entry] : manifest.at("assets").items()) {
    Item item{name, entry.at("file"), entry.at("size")[0], entry.at("size")[1]};
    std::string folder = item.file.substr(0, item.file.find('/'));
    byFolder[folder].push_back(item);
    bool firstFrame = item.name.find("_step") == std::string::npos && item.name.find("_portrait") == std::string::npos;
    if (firstFrame && (folder == "heroes" || folder == "enemies" || folder == "bosses")) actors.push_back(item);
  }
  if (TTF_Init() != 0) return false;
  TTF_Font* font = TTF_OpenFont(kFont, 12);
  fs::create_directories(outFolder);
  bool ok = true;
  for (const auto& [folder, items] : byFolder) {
    // The call stands before ok, because the other order would skip all later sheets after the
    // first failure.
    ok = DrawSheet(artFolder, items, fs::path(outFolder) / ("contact_" + folder + ".png"), font) && ok;
  }
  ok = DrawSheet(artFolder, actors, fs::path(outFolder) / "contact_actors.png", font) && ok;
  if (font != nullptr) TTF_CloseFont(font);
  TTF_Quit();
  return ok;
}

bool RenderOne(const std::string& svg, const std::string& png, int width, int height) {
  // With the longer side as the box, Load returns the size asked for: 200 x 100 gives a box of 200
  // and a height of 100.
  Surface image = Load(svg, std::max(width, height), width, height);
  if (!image) {
    std::fprintf(stderr, "artgen: %s does not render: %s\n", svg.c_str(), IMG_GetError());
    return false;
  }
  Surface back(SDL_CreateRGBSurfaceWithFormat(0, image->w, image->h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  SDL_FillRect(back.get(), nullptr, SDL_MapRGB(back->format, 0x6a, 0xa8, 0x4f));
  Blit(image.get(), back.get(), 0, 0, 0);
  return IMG_SavePNG(back.get(), png.c_str()) == 0;
}

}  // namespace artgen
