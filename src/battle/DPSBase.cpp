/*
 * Sums passives into the fields of a stat sheet and works out the final numbers the battle uses.
 * ApplyPassive finds the field for the passive's kind in one table, adds the value, lets the
 * derived class record the entry by source and then recomputes the score; RemovePassive subtracts
 * through the same table. In a running battle some kinds are also pushed to the members. The DPS_
 * getters combine a flat sum with its bonus at the moment of the call.
 */
#include "battle/DPSBase.h"

#include <array>
#include <stdexcept>

#include "battle/GameManager.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace ember {
namespace {

/// The sheet field a kind is summed into: an int field or a float field.
struct FieldOfKind {
  // One of the two pointers is set for a real kind and both are null for None; callers test
  // `whole` and otherwise use `fraction`.
  int DPSBase::*whole = nullptr;
  float DPSBase::*fraction = nullptr;
};

using B = DPSBase;
constexpr FieldOfKind W(int B::*field) { return {field, nullptr}; }
constexpr FieldOfKind F(float B::*field) { return {nullptr, field}; }

// The kind's number is the index here, so the rows must follow the order of the Passive enum. A
// swapped pair still compiles and sends each bonus to the other's field.
constexpr std::array<FieldOfKind, kPassiveKinds> kFields = {
    FieldOfKind{},  // None
    W(&B::allAttackPower),
    F(&B::allAddAttackPerPower),
    W(&B::allDefense),
    F(&B::allAddDefensePer),
    W(&B::allHp),
    F(&B::allAddHpPer),
    F(&B::allMoreProjectilePer),
    F(&B::plus_BasicAttackProjectileSpeedPer),
    F(&B::allCriticalHitPercent),
    F(&B::allCriticalHitDamage),
    F(&B::plus_InGameExperiencePer),
    F(&B::plus_SpecialItemDropPer),
    F(&B::plus_MissPer),
    F(&B::plus_ResurrectionPer),
    F(&B::plus_DefensiveDebuffPer),
    W(&B::plus_HealPoint),
    F(&B::plus_HealPointPer),
    W(&B::plus_MoveSpeed),
    F(&B::plus_MoveSpeedPer),
    F(&B::plus_SkillCollTimeDownPer),
    F(&B::plus_SpeedProjectilePer),
    F(&B::plus_GetGoldPer),
    F(&B::plus_GetRangePer),
    F(&B::plus_EnemySpeedDebuffPer),
    F(&B::plus_EnemyHpPer),
    F(&B::plus_MoreEnemyCountPer),
    F(&B::plus_DurationTimePer),
    F(&B::plus_DualPistolsAttackPer),
    F(&B::plus_RocketGunAttackPer),
    F(&B::plus_ReaperScytheAttackPer),
    F(&B::plus_CrossAttackPer),
    F(&B::plus_ChainLightningAttackPer),
    F(&B::plus_LaserAttackPer),
    F(&B::plus_PoisoningAreaAttackPer),
    F(&B::plus_SpinShieldAttackPer),
    F(&B::plus_BlizzardAttackPer),
    F(&B::plus_BlackHoleAttackPer),
    F(&B::plus_LightSwordAttackPer),
    F(&B::plus_MeteorAttackPer),
    F(&B::plus_DualPistolsMorePer),
    F(&B::plus_RocketGunMorePer),
    F(&B::plus_ReaperScytheRangePer),
    F(&B::plus_CrossRangePer),
    F(&B::plus_ChainLightningMorePer),
    F(&B::plus_LaserRangePer),
    F(&B::plus_PoisoningAreaRangePer),
    F(&B::plus_SpinShieldMorePer),
    F(&B::plus_BlizzardRangePer),
    F(&B::plus_BlackHoleRangePer),
    F(&B::plus_LightSwordRangePer),
    F(&B::plus_MeteorCountMorePer),
    F(&B::plus_EnergyUpPer),
    F(&B::plus_AttackRangePer),
    F(&B::allEquipmentAttackSpeedPer),
    F(&B::plus_TrumpCardAttackPer),
    F(&B::plus_IcePickAttackPer),
    F(&B::plus_GuidedMissileAttackPer),
    F(&B::plus_BoomerangAttackPer),
    F(&B::plus_RhinocerosAttackPer),
    F(&B::plus_TrumpCardMorePer),
    F(&B::plus_IcePickMorePer),
    F(&B::plus_GuidedMissileMorePer),
    F(&B::plus_BoomerangMorePer),
    F(&B::plus_RhinocerosMorePer),
};

const FieldOfKind& FieldOf(Passive kind) {
  const int index = int(kind);
  // Index 0 is refused too, since its row has no field and using its null member pointer would be
  // undefined.
  if (index <= 0 || index >= kPassiveKinds) throw std::invalid_argument("PassiveType None++++++");
  return kFields[index];
}

}  // namespace

void DPSBase::ApplyPassive(const PassivePtr& passive) {
  void (DPSBase::*record)(const PassivePtr&) = nullptr;
  switch (passive->applyPassiveType) {
    case UseAppleyPassive::None: return;
    case UseAppleyPassive::UseRune: record = &DPSBase::AddRunPassiveList; break;
    case UseAppleyPassive::UseCharacter: record = &DPSBase::AddCharacterPassiveList; break;
    case UseAppleyPassive::UseItem: record = &DPSBase::AddItemPassiveList; break;
    case UseAppleyPassive::UseInGame: record = &DPSBase::AddInGamePassiveList; break;
    case UseAppleyPassive::UseRelic: record = &DPSBase::AddRelicPassiveList; break;
    case UseAppleyPassive::UseCharacterLevel: record = &DPSBase::AddChrLevelPassiveList; break;
  }
  if (record) {
    // Summing comes before recording: a bad kind throws here, so it never reaches a list from
    // which it would later be subtracted.
    UpdateDataPassive(*passive);
    (this->*record)(passive);
  }
  UpdatePlayerScore();
}

// Corrects the sums and the score but leaves the lists alone; taking the entry out is up to the
// caller.
void DPSBase::RemovePassive(const PassivePtr& passive) {
  switch (passive->applyPassiveType) {
    case UseAppleyPassive::None: return;
    case UseAppleyPassive::UseRune:
    case UseAppleyPassive::UseCharacter:
    case UseAppleyPassive::UseItem:
    case UseAppleyPassive::UseRelic:
    case UseAppleyPassive::UseCharacterLevel: MinusDataPassive(*passive); break;
    case UseAppleyPassive::UseInGame: break;  // an in-game bonus lasts the battle
  }
  UpdatePlayerScore();
}

void DPSBase::UpdateDataPassive(const PassiveTool& passive) {
  const FieldOfKind& field = FieldOf(passive.passiveType);
  if (field.whole) {
    // Whole fields take the truncated value, so 2.7 adds 2. MinusDataPassive truncates in the same
    // way, which lets applying and removing cancel out exactly.
    this->*field.whole += Truncate(passive.value);
  } else {
    this->*field.fraction += passive.value;
  }
  // Bonuses that change what a member already shows are pushed to the members of a running battle.
  GameManager* battle = GameManager::instance.Get();
  // Without a battle, as in the lobby, the sum is all that changes. The push below comes after the
  // sum, so a member reading the sheet then sees the new bonus.
  if (!battle) return;
  switch (passive.passiveType) {
    case Passive::HpPer: battle->CharmUpdateHp(); break;
    case Passive::HealPointPer: battle->CharmUpdateHP_Regeneration(); break;
    case Passive::GetRangePer: battle->CharmSuccession(); break;
    default: break;
  }
}

void DPSBase::MinusDataPassive(const PassiveTool& passive) {
  const FieldOfKind& field = FieldOf(passive.passiveType);
  if (field.whole) {
    this->*field.whole -= Truncate(passive.value);
    return;
  }
  float& sum = this->*field.fraction;
  sum -= passive.value;
  // Float leftovers such as 0.03 after taking 0.27 off 0.3 would show as a bonus that no longer exists.
  if (passive.passiveType == Passive::AttackPowerPer || passive.passiveType == Passive::HpPer) {
    // Rounded to tenths, 0.03 becomes 0 and is wiped, while 0.06 becomes 0.1 and stays as it is. A
    // negative rest is also set to 0.
    if (float(RoundHalfEven(sum * 10)) * 0.1f <= 0) sum = 0;
  }
}

std::string DPSBase::ReturnDataPassive(int keyNumber) const {
  int kind = keyNumber;
  if (keyNumber == 0) FieldOf(Passive::None);  // throws, as for applying a passive of no kind
  // Keys 54 to 63 read rows 55 to 64, so key 54 shows the trump card attack bonus. Keys 1 to 51
  // and 53 match their row, and the others get the text "99999".
  if (keyNumber >= 54 && keyNumber <= 63) {
    kind = keyNumber + 1;  // the screen skips the attack-speed bonus, which it doesn't show
  } else if (keyNumber < 1 || keyNumber > 53 || keyNumber == 52) {
    return "99999";
  }
  const FieldOfKind& field = FieldOf(Passive(kind));
  if (field.whole) return std::to_string(this->*field.whole);
  return FloatText(this->*field.fraction);
}

void DPSBase::InitDPS() {
  // Copying a fresh sheet's fields keeps one place that says what the reset values are.
  struct Fresh : DPSBase {
    void UpdatePlayerScore() override {}
  };
  // Assigning through the base copies just the base's data. The object keeps its own type and the
  // lists of DPS stay filled, which is why ResetDPS clears them itself.
  static_cast<DPSBase&>(*this) = Fresh{};
}

// Bonuses are added up before they multiply: two of 0.25 on 1000 HP give 1500, not 1562.
int DPSBase::DPS_Hp() const { return Truncate((1 + allAddHpPer) * float(allHp)); }
int DPSBase::DPS_Defense() const { return Truncate((1 + allAddDefensePer) * float(allDefense)); }
int DPSBase::DPS_AllAttackPoint() const { return Truncate((1 + allAddAttackPerPower) * float(allAttackPower)); }

std::pair<int, bool> DPSBase::DPS_MiddleDamage() const {
  const float roll = Random::Shared().Range(0.0f, 1.0f);
  const bool critical = roll < allCriticalHitPercent;
  float damage = (1 + allAddAttackPerPower) * float(allAttackPower);
  // The critical factor multiplies the already raised attack, and truncation comes once at the
  // end: attack 100 with bonus 0.25 and critical damage 0.5 gives 125, or 187 from 187.5.
  if (critical) damage *= 1 + allCriticalHitDamage;
  return {Truncate(damage), critical};
}

float DPSBase::DPS_AttackCoolTime() const {
  const float factor = 1 - plus_SkillCollTimeDownPer;
  // A reduction of 0.25 leaves a factor of 0.75. One of 1.5 would give -0.5 and a negative
  // cooldown, so 0.01 is returned in its place.
  return factor < 0 ? 0.01f : factor;
}

float DPSBase::DPS_EnemyDefensiveDebuffPer() const {
  const float factor = 1 - plus_DefensiveDebuffPer;
  return factor < 0 ? 0.01f : factor;
}

}  // namespace ember
