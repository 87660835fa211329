#include "platform/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>

namespace ember::platform {
namespace {

struct Placed {
  AtlasPacker::Place place;
  int width, height;
};

bool Overlap(const Placed& a, const Placed& b) {
  return a.place.x < b.place.x + b.width && b.place.x < a.place.x + a.width && a.place.y < b.place.y + b.height &&
         b.place.y < a.place.y + a.height;
}

// Every placed rectangle lies on the page and apart from every other.
void ExpectApart(const std::vector<Placed>& placed, int size) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_TRUE(a.place.x >= 0 && a.place.y >= 0 && a.place.x + a.width <= size && a.place.y + a.height <= size);
    for (std::size_t j = i + 1; j < placed.size(); ++j) ASSERT_FALSE(Overlap(a, placed[j])) << i << " and " << j;
  }
}

TEST(AtlasPacker, FillsAPageWithoutOverlapsAndRefusesWhatDoesNotFit) {
  struct Case {
    const char* name;
    int width, height, expected;  // how many fit on a 256-pixel page
  };
  for (const Case& c :
       {Case{"equal squares tile the page", 64, 64, 16}, Case{"lines of text share shelves", 100, 20, 2 * 10},
        Case{"odd heights round up to a shelf", 50, 30, 5 * 8}, Case{"one page-sized", 256, 256, 1},
        Case{"too wide", 257, 10, 0}, Case{"too tall", 10, 257, 0}, Case{"empty", 0, 10, 0}}) {
    SCOPED_TRACE(c.name);
    AtlasPacker packer(256, 256);
    std::vector<Placed> placed;
    while (auto place = packer.Insert(c.width, c.height)) placed.push_back({*place, c.width, c.height});
    EXPECT_EQ(static_cast<int>(placed.size()), c.expected);
    ExpectApart(placed, 256);
    EXPECT_NEAR(packer.Used(), c.expected * c.width * c.height / (256.0f * 256.0f), 1e-6);
  }
}

TEST(AtlasPacker, RoomLeftByRemovedRectanglesIsUsedAgain) {
  AtlasPacker packer(256, 256);
  std::vector<Placed> small;
  while (auto place = packer.Insert(32, 32)) small.push_back({*place, 32, 32});
  ASSERT_EQ(small.size(), 64u);
  EXPECT_FALSE(packer.Insert(32, 32));

  // One freed slot in a full shelf takes a picture of its size, not a wider one.
  packer.Remove(small[9].place, 32, 32);
  EXPECT_FALSE(packer.Insert(40, 32));
  EXPECT_EQ(packer.Insert(32, 32), small[9].place);

  // Two neighbours freed in a shelf join into one stretch.
  packer.Remove(small[1].place, 32, 32);
  packer.Remove(small[2].place, 32, 32);
  auto wide = packer.Insert(64, 30);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, small[1].place);

  // A page emptied of many small pictures holds one as large as the page.
  packer.Remove(*wide, 64, 30);
  for (const Placed& p : small)
    if (p.place != small[1].place && p.place != small[2].place) packer.Remove(p.place, 32, 32);
  EXPECT_TRUE(packer.Empty());
  EXPECT_EQ(packer.Insert(256, 256), (AtlasPacker::Place{0, 0}));
}

TEST(AtlasPacker, EmptiedShelvesInTheMiddleMergeAndSplitForOtherHeights) {
  AtlasPacker packer(128, 128);
  // Four shelves of 32: 0, 32, 64, 96.
  std::vector<Placed> rows;
  for (int i = 0; i < 4; ++i) rows.push_back({*packer.Insert(128, 32), 128, 32});
  packer.Remove(rows[1].place, 128, 32);
  packer.Remove(rows[2].place, 128, 32);
  // The two empty shelves in the middle hold a picture taller than either.
  auto tall = packer.Insert(60, 64);
  ASSERT_TRUE(tall);
  EXPECT_EQ(*tall, (AtlasPacker::Place{0, 32}));
  packer.Remove(*tall, 60, 64);
  // And cut again, to shelves of a smaller height, they hold more of a smaller kind.
  int lines = 0;
  while (packer.Insert(128, 16)) ++lines;
  EXPECT_EQ(lines, 4);
}

TEST(AtlasPacker, ChurnOfTextLinesNeverOverlapsAndKeepsTheAccountRight) {
  // Lines of text come and go as damage numbers do; whatever is placed stays apart, and after all are
  // gone the page is whole again.
  AtlasPacker packer(512, 512);
  std::mt19937 random(7);
  std::vector<Placed> live;
  for (int round = 0; round < 4000; ++round) {
    if (!live.empty() && (random() % 3 == 0 || live.size() > 120)) {
      const std::size_t victim = random() % live.size();
      packer.Remove(live[victim].place, live[victim].width, live[victim].height);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
    } else {
      const int width = 10 + static_cast<int>(random() % 200), height = 18 + static_cast<int>(random() % 4) * 12;
      if (auto place = packer.Insert(width, height)) live.push_back({*place, width, height});
    }
  }
  ExpectApart(live, 512);
  long long area = 0;
  for (const Placed& p : live) area += static_cast<long long>(p.width) * p.height;
  EXPECT_NEAR(packer.Used(), static_cast<float>(area) / (512.0f * 512.0f), 1e-5);
  for (const Placed& p : live) packer.Remove(p.place, p.width, p.height);
  EXPECT_TRUE(packer.Empty());
  EXPECT_EQ(packer.Insert(512, 512), (AtlasPacker::Place{0, 0}));
}

}  // namespace
}  // namespace ember::platform
