#include <gtest/gtest.h>

#include <set>

#include "server/GameTables.h"
#include "server/ServerFixture.h"

namespace ember::server {
namespace {

// Regeneration and pick-up range act only as a hero's own perks: a rune or a relic that offered them would be
// paid for and do nothing.
TEST(PassiveOffers, NoRuneOrRelicOffersAStatThatDoesNothingThere) {
  const GameTables tables = GameTables::Load(TablesFolder());
  const std::set<int> idle{16 /* HealPoint */, 17 /* HealPointPer */, 23 /* GetRangePer */};
  for (const RelicRow& relic : tables.relics) EXPECT_FALSE(idle.count(relic.stat)) << relic.name;
  for (size_t floor = 0; floor < tables.runeFloors.size(); ++floor)
    for (int key : tables.runeFloors[floor]) EXPECT_FALSE(idle.count(key)) << "rune floor " << floor + 1;
}

}  // namespace
}  // namespace ember::server
