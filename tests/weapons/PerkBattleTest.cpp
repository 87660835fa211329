// The perk skills, the thrown weapons and the other weapons built with them, each given to a member of the
// team in the running battle of stage 1, against the same crowd that is kept topped up.
#include <iostream>

#include "SkillBattle.h"
#include "weapons/skills/TeamSkills.h"

namespace ember::test {
namespace {

/// What a row's weapon does, measured as an amount that grows while it does it.
enum class Job { Hurts, StopsTime, Heals, Boosts, Hastens, Guards, Grows };

struct Row {
  const char* name;
  Job job;
  bool waitsOneCooldown;  // skills and the families they drive; thrown weapons and the giant act at once
};

const Row kRows[] = {
    {"throwing_ball", Job::Hurts, false}, {"throwing_shuriken", Job::Hurts, false},
    {"fire_walk", Job::Hurts, true},      {"bomb_monster", Job::Hurts, true},
    {"mines", Job::Hurts, true},          {"eagles", Job::Hurts, true},
    {"intimidate", Job::Hurts, true},     {"curse_of_death", Job::Hurts, true},
    {"armageddon", Job::Hurts, true},     {"time_stop", Job::StopsTime, true},
    {"heal", Job::Heals, true},           {"resurrection", Job::Heals, true},
    {"enrage", Job::Boosts, true},        {"sonic", Job::Hastens, true},
    {"ice_barrier", Job::Guards, true},   {"giant", Job::Grows, false},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class PerkBattle : public SkillBattle, public ::testing::WithParamInterface<Row> {
protected:
  /// Starts a measure before the weapon is given.
  void StartJob(Job job) {
    held_ = 0;
    if (job == Job::Hurts) held_ = double(CrowdLoss());
    if (job == Job::Heals) {
      HoldTeamAtHalf();
      held_ = TeamHp();
    }
    if (job == Job::Boosts) held_ = GameManager::instance->Holder()->SheetAt(0).allAttackPower;
    if (job == Job::Grows) held_ = TeamMaxHp();
  }
  /// What the weapon did in the frame just run.
  double JobDone(Job job) {
    const double frame = 1.0 / 60;
    switch (job) {
      case Job::Hurts: return Grown(double(CrowdLoss()));
      case Job::Grows: return Grown(TeamMaxHp());
      case Job::Heals: {
        const double done = std::max(0.0, TeamHp() - held_);
        HoldTeamAtHalf();
        held_ = TeamHp();
        return done;
      }
      case Job::StopsTime: return GameManager::instance->isTimeStop ? frame : 0;
      case Job::Boosts: return GameManager::instance->Holder()->SheetAt(0).allAttackPower > held_ ? frame : 0;
      case Job::Hastens:
        for (int slot = 1; slot <= 3; ++slot)
          if (Member(slot).Get<PlayerMove>()->speed > 3.01f) return frame;
        return 0;
      case Job::Guards:
        for (int slot = 1; slot <= 3; ++slot)
          for (WeaponBase* weapon : Member(slot).GetAllInChildren<WeaponBase>())
            if (auto* ice = dynamic_cast<IceBarrierWeapon*>(weapon); ice && ice->isOn) return frame;
        return 0;
    }
    return 0;
  }

private:
  double Grown(double now) {
    const double done = now - held_;
    held_ = now;
    return done;
  }
  double held_ = 0;
};

/// Level 1 and level 8 on the second member (a card on the leader), long enough for one use at level 1 and two at
/// level 8; then at level 4
/// with the leader felled at once: a perk goes on with its member, a card passes to the new leader.
TEST_P(PerkBattle, DoesItsJobOnItsCooldownIsStrongerAtLevelEightAndOutlivesTheLeader) {
  const Row& row = GetParam();
  const WeaponData* data = weapons->Find(row.name);
  ASSERT_NE(data, nullptr);
  const bool card = data->isWeapon;
  const WeaponStats& first = data->upgrades[0]->weaponUpgradeStats;
  const WeaponStats& last = data->upgrades[7]->weaponUpgradeStats;
  // One use at level 1, two at level 8.
  const float window =
      first.cooldownTime + first.durationTimeAttack + last.cooldownTime + last.durationTimeAttack + 1.5f;
  double done[2] = {0, 0};
  for (int pass = 0; pass < 3; ++pass) {
    const int level = pass == 0 ? 1 : pass == 1 ? 8 : 4;
    if (pass > 0) {  // each pass in a battle of its own, so that no stage event falls into a long one
      TearDown();
      SetUp();
    }
    SCOPED_TRACE(testing::Message() << "level " << level);
    TopUpCrowd();
    StartJob(row.job);
    WeaponBase& weapon = Give(card ? 1 : 2, row.name, level);
    if (pass == 2) {
      Character& leader = *Member(1).Get<Character>();
      leader.currentHp = 1;
      leader.TakeDamage(100);
      Frames(1);
      ASSERT_NE(&Leader(), &Member(1));
    }
    double total = 0;
    float firstJob = -1;
    for (int frame = 0; frame < int(window * 60); ++frame) {
      app->Frame();
      if (frame % 30 == 0) TopUpCrowd();
      const double now = JobDone(row.job);
      total += now;
      if (now > 0 && firstJob < 0) firstJob = float(frame + 1) / 60;
    }
    EXPECT_GT(total, 0);
    if (pass == 2) break;
    done[pass] = total;
    const float cooldown = weapon.GetCooldownTime();
    if (row.waitsOneCooldown) {
      EXPECT_GT(firstJob, cooldown - 0.2f) << "not before its cool-down";
      EXPECT_LT(firstJob, cooldown + 1.5f) << "on its cool-down";
    } else {
      EXPECT_GE(firstJob, 0);
      EXPECT_LT(firstJob, 1.5f) << "at once";
    }
  }
  std::cout << row.name << ": level 1 " << done[0] << ", level 8 " << done[1] << " in " << window << " s\n";
  EXPECT_GT(done[1], done[0]) << "stronger at level 8";
}

INSTANTIATE_TEST_SUITE_P(Weapons, PerkBattle, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember::test
