#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/FieldMember.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "weapons/WeaponManager.h"

namespace ember::test {

/// A team member as far as the registry sees it: its HP and the switches the registry flips.
class StandInMember : public Behaviour<StandInMember>, public FieldMember {
public:
  float hpFactor = 1;
  int maxHp = 1000;
  bool regenerating = false;
  float pickUpRange = 1;
  bool enemyPlayer = false;

  float HpFactor() const override { return hpFactor; }
  void SetMaxHp(int hp) override { maxHp = hp; }
  void SwitchOnRegeneration() override { regenerating = true; }
  void SetPickUpRange(float factor) override { pickUpRange = factor; }
  bool IsEnemyPlayer() const override { return enemyPlayer; }
};

/// A world with the stat holder, a passive catalogue (entry k - 1 holds key k, a rune passive of kind k) and
/// a battle registry over five member objects, the first of them leading.
class TeamFixture : public ::testing::Test {
protected:
  World world;
  HolderDPS* holder = nullptr;
  GameManager* battle = nullptr;
  std::vector<Object*> members;

  void SetUp() override {
    Errors::Reset();
    holder = &world.Create("ChildMainManager").Add<HolderDPS>();
    for (int key = 1; key < kPassiveKinds; ++key) {
      auto entry = std::make_shared<PassiveTool>();
      entry->keyNum = key;
      entry->passiveType = Passive(key);
      entry->value = 0.1f;
      entry->applyPassiveType = UseAppleyPassive::UseRune;
      holder->samplePassiveList.push_back(entry);
    }
    Object& registry = world.Create("GameManager");
    battle = &registry.Add<GameManager>();
    for (int slot = 1; slot <= HolderDPS::kSlots; ++slot) {
      Object& member = world.Create("PlayerCharacter_" + std::to_string(slot));
      member.Add<StandInMember>();
      member.Add<WeaponManager>();
      members.push_back(&member);
      battle->teamMembers.push_back(member);
    }
    battle->currentCenterCharacter = members[0];
  }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }

  StandInMember& Member(int slot) { return *members[size_t(slot)]->Get<StandInMember>(); }
  DPS& Sheet(int slot) { return holder->SheetAt(slot); }
};

}  // namespace ember::test
