#include "SkillBattle.h"
#include "platform/FramePixels.h"

namespace ember::test {
namespace {

struct Shot {
  const char* name;
  float after;  // seconds after the first use at which the picture is taken
};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class PerkShowcase : public SkillBattle, public ::testing::WithParamInterface<Shot> {};

/// Each perk skill and thrown weapon at level 5 on the second member in stage 1, among the crowd, caught just
/// after it acts: perk_<name>.png in the test's folder, to judge its look by eye.
TEST_P(PerkShowcase, EachActsCleanAndLeavesAScreenshot) {
  const Shot& shot = GetParam();
  TopUpCrowd();
  WeaponBase& weapon = Give(2, shot.name, 5);
  weapon.weaponStats.cooldownTime = std::min(weapon.weaponStats.cooldownTime, 2.0f);
  Frames(1);
  const float first = weapon.GetCooldownTime();
  for (int frame = 0; frame < int((first + shot.after) * 60); ++frame) {
    app->Frame();
    if (frame % 30 == 0) TopUpCrowd();
  }
  EXPECT_TRUE(app->Screenshot().SavePng(std::string("perk_") + shot.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Weapons, PerkShowcase,
                         ::testing::Values(Shot{"throwing_ball", 0.2f}, Shot{"throwing_shuriken", 0.2f},
                                           Shot{"fire_walk", 2}, Shot{"bomb_monster", 0.6f}, Shot{"mines", 3},
                                           Shot{"eagles", 1}, Shot{"intimidate", 0.1f}, Shot{"curse_of_death", 0.1f},
                                           Shot{"armageddon", 0.1f}, Shot{"time_stop", 1}, Shot{"heal", 0.15f},
                                           Shot{"resurrection", 0.15f}, Shot{"enrage", 1}, Shot{"sonic", 1},
                                           Shot{"ice_barrier", 1.5f}, Shot{"giant", 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember::test
