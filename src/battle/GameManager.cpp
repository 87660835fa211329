/*
 * Connects the team's members with their stat sheets and keeps the registry's pick-up records. The
 * CharmUpdate methods push values already summed in the sheets out to the members, while the
 * AllMemberCharm methods send an item the other way, through each member's PassiveItems and its
 * sheet. Both get the sheets from Holder and do nothing without one, except the regeneration
 * switch, which needs no sheet.
 */
#include "battle/GameManager.h"

#include "battle/Character.h"
#include "battle/CharacterList.h"
#include "battle/FieldMember.h"
#include "battle/Formation.h"
#include "battle/GetItem.h"
#include "battle/HolderDPS.h"
#include "battle/PassiveItems.h"
#include "engine/util/Numbers.h"

namespace ember {

Ref<GameManager> GameManager::instance;

void GameManager::OnCreate() {
  instance = this;
  itemWeaponCount = 0;
}

// Searches the world only while the reference is empty, then keeps what it found.
HolderDPS* GameManager::Holder() {
  if (!holderDPS) holderDPS = GetWorld().FindObjectOfType<HolderDPS>(true);
  return holderDPS.Get();
}

// Inactive members get their visual set up too but are not counted. chrCount is added to, not
// reset, so a second call would count the team twice.
void GameManager::InitGameManager() {
  for (const Ref<Object>& member : teamMembers) {
    if (!member) continue;
    if (CharacterList* visual = member->GetInChildren<CharacterList>(true)) visual->InitCharacterList();
    if (member->ActiveSelf()) ++chrCount;
  }
}

void GameManager::SetFirstHero() {
  if (!formation) return;
  // Detached first, so the formation does not stay under the fallen member even when ParentSet
  // finds nobody standing.
  formation->Owner().SetParent(nullptr);
  formation->ParentSet();
}

void GameManager::AddGetItem(GetItem& getItem) { getItemList.push_back(getItem); }

void GameManager::AddGetItemMap(GetItem& getItem) {
  Object& object = getItem.Owner();
  int* counter = nullptr;
  switch (getItem.ItemNameState) {
    case GetItem::ItemState::Box: counter = &createBoxNum; break;
    case GetItem::ItemState::Coin: counter = &createCoinNum; break;
    case GetItem::ItemState::Diamond: counter = &createDiamondNum; break;
    case GetItem::ItemState::Health: counter = &createHealthNum; break;
    default: return;
  }
  *counter += 1;
  // The number goes into the object's name before that name becomes the key: a third box called
  // "Box" is stored as "Box3". ClearPickUpMap looks it up by the current name, so the object must
  // not be renamed in between.
  object.SetName(object.Name() + std::to_string(*counter));
  getItemMap[object.Name()] = getItem;
}

void GameManager::ClearPickUpMap(GetItem& getItem) { getItemMap.erase(getItem.Owner().Name()); }

int GameManager::MaxHpFor(const DPSBase& sheet, float hpFactor) { return Truncate(float(sheet.DPS_Hp()) * hpFactor); }

// Pairs by list position, so the order of teamMembers matters here. Empty entries and objects
// without a FieldMember are skipped but still use up their slot.
void GameManager::ForEachMemberBySlot(const std::function<void(FieldMember&, DPS&)>& apply) {
  HolderDPS* holder = Holder();
  if (!holder) return;
  for (size_t i = 0; i < teamMembers.size() && i < HolderDPS::kSlots; ++i) {
    Object* member = teamMembers[i].Get();
    if (FieldMember* life = member ? member->Get<FieldMember>() : nullptr) apply(*life, holder->SheetAt(int(i)));
  }
}

void GameManager::CharmUpdateHp() {
  // Computed from the sheet each time, so repeated calls do not pile up: 150 HP with factor 20
  // gives 3000 again and again.
  ForEachMemberBySlot([](FieldMember& life, DPS& sheet) { life.SetMaxHp(MaxHpFor(sheet, life.HpFactor())); });
}

void GameManager::CharmUpdateHP_Regeneration() {
  for (const Ref<Object>& member : teamMembers)
    if (FieldMember* life = member ? member->Get<FieldMember>() : nullptr) life->SwitchOnRegeneration();
}

void GameManager::CharmUpdateGetItemRange() {
  ForEachMemberBySlot([](FieldMember& life, DPS& sheet) { life.SetPickUpRange(sheet.DPS_GetItemRange()); });
}

namespace {
// Pairs by object name instead of list position, and adds PassiveItems to a member that has none.
// A name without a slot still reaches `apply`, with a null sheet.
template <class Apply>
void ForEveryMemberSheet(const std::vector<Ref<Object>>& members, HolderDPS& holder, Apply apply) {
  for (const Ref<Object>& ref : members) {
    Object* member = ref.Get();
    if (!member) continue;
    PassiveItems* items = member->Get<PassiveItems>();
    if (!items) items = &member->Add<PassiveItems>();
    const int slot = HolderDPS::SlotOfName(member->Name());
    apply(*items, slot < 0 ? nullptr : &holder.SheetAt(slot));
  }
}
}  // namespace

void GameManager::AllMemberCharmApplyEquipItem(const UpgradeData& upgradeData) {
  HolderDPS* holder = Holder();
  if (!holder || !upgradeData.item) return;
  ForEveryMemberSheet(teamMembers, *holder,
                      [&](PassiveItems& items, DPS* sheet) { items.Equip(*upgradeData.item, sheet, *holder); });
}

void GameManager::AllMemberCharmApplyUpgradeItem(const UpgradeData& upgradeData) {
  HolderDPS* holder = Holder();
  if (!holder) return;
  ForEveryMemberSheet(teamMembers, *holder,
                      [&](PassiveItems& items, DPS* sheet) { items.UpgradeItem(upgradeData, sheet, *holder); });
}

}  // namespace ember
