/*
 * Reads the weapon level table from JSON and turns its rows into weapon templates, catalogue
 * entries and upgrade cards. Parse checks each row in full before it joins the table, so
 * BuildWeapons can index eight levels without further checks. BuildWeapons picks a builder by
 * template name, either one of the three in this file or one declared in TemplateParts.h, and
 * files the result in the catalogue. NumberWeapons and NameWeaponCards come after it, as they look
 * up finished entries by template name and fill in codes, card flags and localized texts.
 */
#include "content/weapons/WeaponTemplates.h"

#include "content/weapons/TemplateParts.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "battle/UpgradeData.h"
#include "enemies/DeathPuff.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "weapons/basic/VolleyWeapon.h"
#include "weapons/explosion/RocketBoom.h"
#include "weapons/rocket/RocketWeapon.h"
#include "weapons/volleys/ProjectileHolder.h"
#include "weapons/zones/TriggerRange.h"

namespace ember::content {
namespace {

using nlohmann::json;

// Each message reads file, entry, problem, so that a mistake in the data can be found without a
// debugger. Being noreturn, it lets the callers go straight on to read the value after their
// check.
[[noreturn]] void Fault(const std::string& file, const std::string& entry, const std::string& problem) {
  throw std::runtime_error(file + ": " + entry + ": " + problem);
}

// Reads a required number and faults when it is missing, not a number or outside low to high, both
// ends included. An optional key is therefore tested with contains before the call. Callers that
// want a whole number cast the result, which drops the fraction: a numberOfAttacks of 2.9 passes
// the check and becomes 2.
float Number(const json& object, const char* key, const std::string& file, const std::string& entry, float low,
             float high) {
  if (!object.contains(key) || !object.at(key).is_number())
    Fault(file, entry, std::string("no number \"") + key + "\"");
  const float value = object.at(key).get<float>();
  if (value < low || value > high) Fault(file, entry, std::string(key) + " is out of range");
  return value;
}

std::string Text(const json& object, const char* key, const std::string& file, const std::string& entry) {
  if (!object.contains(key) || !object.at(key).is_string()) Fault(file, entry, std::string("no text \"") + key + "\"");
  return object.at(key).get<std::string>();
}

// These ten names must match the branches of SkillTemplate. A name found only here makes
// SkillTemplate throw, and one found only there is never sent to it, so BuildWeapons throws
// instead.
bool IsSkill(const std::string& name) {
  for (const char* skill : {"intimidate", "curse_of_death", "armageddon", "time_stop", "heal", "resurrection", "enrage",
                            "sonic", "giant", "ice_barrier"})
    if (name == skill) return true;
  return false;
}

/// A volley template: the holder that carries it and its shot template as child 0.
Object& Volley(Object& weaponRoot, WeaponBase& weapon, Object*& shot) {
  Object& volley = weaponRoot.Child("Volley");
  volley.SetActive(false);
  volley.Add<Body>(BodyType::Kinematic);
  volley.Add<ProjectileHolder>().weaponBase = weapon;
  // The shot has to be the volley's first child to be child 0, so nothing may be added to the
  // volley before it. The caller gets it through the reference and gives it a zone, a collider and
  // a picture.
  shot = &volley.Child("Shot");
  return volley;
}

Object& BasicShot(Object& templates, const WeaponLevelRow& row) {
  Object& root = templates.Child(row.templateName);
  root.SetActive(false);
  // The weapon is added directly and not through WeaponRoot, which would also give the weapon the
  // row's sound; here the sound belongs to the bolt's zone.
  auto& weapon = root.Add<BasicType1Weapon>();
  weapon.spread = 0.45f;
  Object* shot = nullptr;
  weapon.weaponPrefab = Volley(root, weapon, shot);
  auto& zone = shot->Add<TriggerRange>();
  zone.weapon = weapon;
  zone.isTriggerDisable = true;  // one bolt, one hit
  zone.effectSound = row.sound;
  zone.volume = 0.25f;
  shot->Add<CircleCollider>(0.25f).SetTrigger(true);
  Sprite(*shot, row.effect, {0.7f, 0.35f}, 3);
  return root;
}

Object& RocketFire(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<RocketFireWeapon>(templates, row, 0.35f);
  Object& root = weapon.Owner();
  weapon.spread = 0.35f;
  Object* shot = nullptr;
  Object& volley = Volley(root, weapon, shot);
  weapon.weaponPrefab = volley;
  weapon.projectileHolder = volley.Get<ProjectileHolder>();
  // The blast hangs on the weapon's root, beside the volley and not under the shot, so it does not
  // depend on the rocket, which is spent on its first hit. The rocket's zone refers to it as the
  // range to spawn, and the weapon refers to it as its hit collider.
  Object& blast = root.Child("Blast");
  blast.SetActive(false);
  auto& blastZone = blast.Add<TriggerRange>();
  blastZone.weapon = weapon;
  blastZone.specialWeapon = SpecialWeapon::Meteor;  // one hit per enemy while the blast lasts
  blastZone.isAutoDisable = true;
  blastZone.effectSound = "explosion";
  blastZone.volume = 0.3f;
  blast.Add<CircleCollider>(0.5f).SetTrigger(true);
  Object& fire = blast.Child("Fire");
  // One unit across, the same as the collider of radius 0.5, so the picture covers the area that
  // hurts.
  Sprite(fire, row.effect, {1, 1}, 4);
  weapon.hitCollider = blast;
  auto& rocketZone = shot->Add<TriggerRange>();
  rocketZone.weapon = weapon;
  rocketZone.specialWeapon = SpecialWeapon::RocketFireMissile;
  rocketZone.isTriggerDisable = true;
  rocketZone.spawnTriggerRange = blast;
  shot->Add<CircleCollider>(0.18f).SetTrigger(true);
  Sprite(*shot, "fx_bolt", {0.42f, 0.21f}, 3).tint = {1, 0.62f, 0.3f, 1};
  weapon.triggerMissile = rocketZone;
  return root;
}

// Builds a launcher whose system carries the detection circle and owns a pool, with one hidden
// rocket in the pool as the template for attacks. Weapon, system and rocket refer to one another,
// so each link is set as soon as both ends exist.
Object& RocketLauncher(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<RocketWeapon>(templates, row, 0.35f);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  systemObject.Add<Body>(BodyType::Kinematic);
  systemObject.Add<CircleCollider>(row.detect).SetTrigger(true);
  auto& system = systemObject.Add<RocketSystem>();
  system.weapon = weapon;
  weapon.rocketSystem = system;
  Object& pool = systemObject.Child("Rockets");
  system.pool = pool;
  Object& rocket = pool.Child("Rocket");
  rocket.SetActive(false);
  auto& attack = rocket.Add<RocketAttack>();
  attack.weapon = weapon;
  attack.rocketSystem = system;
  attack.isEnd = true;
  attack.rb = rocket.Add<Body>(BodyType::Kinematic);
  rocket.Add<CircleCollider>(0.1f).SetTrigger(true);
  Object& look = rocket.Child("Look");
  Sprite(look, "fx_bolt", {0.26f, 0.13f}, 3).tint = {1, 0.55f, 0.25f, 1};
  attack.rocket = look;
  Object& boom = Burst(rocket, "Boom", row.effect);
  // Burst returns an active object, so it is hidden here; otherwise it would show as soon as the
  // rocket itself is switched on.
  boom.SetActive(false);
  attack.boomEffect = boom;
  auto& blast = rocket.Add<RocketBoom>();
  blast.weapon = weapon;
  attack.rocketBoom = blast;
  system.attackTemplate = rocket;
  return root;
}

}  // namespace

WeaponLevelTable WeaponLevelTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // Only the bare file name goes on to Parse, where it serves for nothing but the fault messages.
  return Parse(text.str(), file.filename().string());
}

WeaponLevelTable WeaponLevelTable::Parse(std::string_view text, const std::string& file) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into a fault that names the file.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) Fault(file, "file", "is not JSON");
  if (!root.contains("weapons") || !root["weapons"].is_array()) Fault(file, "file", "no weapon list");
  WeaponLevelTable table;
  for (size_t i = 0; i < root["weapons"].size(); ++i) {
    const json& at = root["weapons"][i];
    std::string entry = "weapons[" + std::to_string(i) + "]";
    WeaponLevelRow row;
    row.templateName = Text(at, "template", file, entry);
    // From here on the faults carry the template name too, as in "weapons[2] (heal) level 3:
    // cooldownTime is out of range".
    entry += " (" + row.templateName + ")";
    row.name = Text(at, "name", file, entry);
    row.icon = Text(at, "icon", file, entry);
    row.effect = Text(at, "effect", file, entry);
    row.sound = Text(at, "sound", file, entry);
    if (at.contains("detect")) row.detect = Number(at, "detect", file, entry, 1, 30);
    if (at.contains("textIndex")) row.textIndex = int(Number(at, "textIndex", file, entry, 0, 200));
    // The exact count matters later: BuildWeapons reads an entry for every level, and some
    // builders take levels[0] for the projectile speed.
    if (!at.contains("levels") || !at["levels"].is_array() || at["levels"].size() != kLevels)
      Fault(file, entry, "needs eight levels");
    for (size_t level = 0; level < kLevels; ++level) {
      const json& stats = at["levels"][level];
      const std::string where = entry + " level " + std::to_string(level + 1);
      WeaponStats made;
      made.addDamagePercent = Number(stats, "addDamagePercent", file, where, -0.99f, 20);
      made.cooldownTime = Number(stats, "cooldownTime", file, where, 0.05f, 60);
      made.numberOfAttacks = int(Number(stats, "numberOfAttacks", file, where, 1, 50));
      made.range = Number(stats, "range", file, where, 0.1f, 30);
      made.durationTimeAttack = Number(stats, "durationTimeAttack", file, where, 0.05f, 60);
      made.projectileSpeed = Number(stats, "projectileSpeed", file, where, 0, 720);  // the shield turns in degrees
      if (stats.contains("lifePercent")) made.lifePercent = Number(stats, "lifePercent", file, where, 0, 10);
      row.levels.push_back(made);
    }
    // Template names are the key for all later lookups, and those return the first match, so a
    // second row of the same name would never be found. The test comes before the push, or the row
    // would find itself.
    if (table.Find(row.templateName)) Fault(file, entry, "listed twice");
    table.weapons.push_back(row);
  }
  return table;
}

// The result points into the table and must not outlive it; an unknown name gives null.
const WeaponLevelRow* WeaponLevelTable::Find(std::string_view templateName) const {
  for (const WeaponLevelRow& row : weapons)
    if (row.templateName == templateName) return &row;
  return nullptr;
}

// The entries are reached through a pointer, so even this const method hands out data that can be
// changed, and NumberWeapons and NameWeaponCards rely on that.
WeaponData* WeaponCatalogue::Find(std::string_view name) const {
  for (WeaponData& data : *weapons)
    if (data.Name == name) return &data;
  return nullptr;
}

WeaponData* WeaponCatalogue::FindCode(int code) const {
  // Zero is what NumberWeapons gives an entry before numbering it, so many entries may hold it and
  // it must not match any of them.
  if (code == 0) return nullptr;
  for (WeaponData& data : *weapons)
    if (data.serverCode == code) return &data;
  return nullptr;
}

std::vector<WeaponData*> WeaponCatalogue::Cards() const {
  std::vector<WeaponData*> cards;
  for (WeaponData& data : *weapons)
    if (data.isWeapon) cards.push_back(&data);
  // Ordered by code, not by the order of the table. The sort is not stable, so entries with equal
  // codes come out in no fixed order.
  std::ranges::sort(cards, {}, &WeaponData::serverCode);
  return cards;
}

void NumberWeapons(WeaponCatalogue& catalogue, const std::filesystem::path& weaponList) {
  std::ifstream in(weaponList);
  const json root = json::parse(in, nullptr, false);
  const std::string file = weaponList.filename().string();
  if (root.is_discarded() || !root.contains("weapons") || !root["weapons"].is_array())
    Fault(file, "file", "no weapon list");
  // Everything is cleared first, so a weapon that the list leaves out ends with code 0 and no
  // card, even though BuildWeapons had marked it as a weapon.
  for (WeaponData& data : *catalogue.weapons) {
    data.serverCode = 0;
    data.isWeapon = false;
  }
  for (const json& at : root["weapons"]) {
    const std::string name = Text(at, "template", file, "weapon");
    WeaponData* data = catalogue.Find(name);
    if (!data) continue;  // listed for the lobby, not built in this game yet
    data->serverCode = int(Number(at, "code", file, name, 1, 9999));
    data->isWeapon = at.value("isWeapon", false);
  }
}

void NameWeaponCards(WeaponCatalogue& catalogue, const WeaponLevelTable& table, const LanguageData& names,
                     const LanguageData& tips) {
  for (const WeaponLevelRow& row : table.weapons) {
    WeaponData* data = catalogue.Find(row.templateName);
    if (!data || row.textIndex < 0) continue;
    const std::string& name = names.GetText(row.textIndex);
    for (const auto& card : data->upgrades) {
      // An empty text keeps the name that BuildWeapons took from the row.
      if (!name.empty()) card->Name = card->itemName = name;
      // The tips hold eight texts in a row for each weapon, one per level, and levels count from
      // 1. With textIndex 3, the level 5 card reads text 3 * 8 + 5 - 1 = 28.
      card->itemInfo = tips.GetText(row.textIndex * WeaponLevelTable::kLevels + card->upgradeLevel - 1);
    }
  }
}

WeaponCatalogue& BuildWeapons(World& world, const WeaponLevelTable& table) {
  Object& root = world.Create("Weapons");
  Object& templates = root.Child("Templates");
  // The templates' parent is inactive as well, so a template stays dormant in the scene whatever
  // its own state; the catalogue sits on the root above and is not affected.
  templates.SetActive(false);
  auto& catalogue = root.Add<WeaponCatalogue>();
  for (const WeaponLevelRow& row : table.weapons) {
    // A name equals at most one of the strings below, so one builder runs per row. A new weapon
    // needs its own line here, or its row stops the whole build with the throw after the chain.
    Object* made = nullptr;
    if (row.templateName == "basic_shot") made = &BasicShot(templates, row);
    if (row.templateName == "rocket_fire") made = &RocketFire(templates, row);
    if (row.templateName == "rocket_launcher") made = &RocketLauncher(templates, row);
    if (row.templateName == "dual_pistols") made = &DualPistolsTemplate(templates, row);
    if (row.templateName == "card_fan") made = &CardFanTemplate(templates, row);
    if (row.templateName == "boomerang") made = &BoomerangTemplate(templates, row);
    if (row.templateName == "fireball") made = &FireballTemplate(templates, row);
    if (row.templateName == "chain_lightning") made = &ChainLightningTemplate(templates, row);
    if (row.templateName == "rhino_stampede") made = &RhinoStampedeTemplate(templates, row);
    if (row.templateName == "spin_shield") made = &RotaryShieldTemplate(templates, row);
    if (row.templateName == "guided_missile") made = &GuidedMissileTemplate(templates, row);
    if (row.templateName == "icicle_ring") made = &IcicleRingTemplate(templates, row);
    if (row.templateName == "tsunami") made = &TsunamiTemplate(templates, row);
    if (row.templateName == "poison_area") made = &PoisonAreaTemplate(templates, row);
    if (row.templateName == "cross_blade") made = &CrossBladeTemplate(templates, row);
    if (row.templateName == "light_sword") made = &LightSwordTemplate(templates, row);
    if (row.templateName == "laser") made = &LaserTemplate(templates, row);
    if (row.templateName == "blizzard") made = &BlizzardTemplate(templates, row);
    if (row.templateName == "meteor_shower") made = &MeteorShowerTemplate(templates, row);
    if (row.templateName == "black_hole") made = &BlackHoleTemplate(templates, row);
    if (row.templateName == "reaper_scythe") made = &ReaperScytheTemplate(templates, row);
    if (row.templateName == "ice_pick") made = &IcePickTemplate(templates, row);
    if (row.templateName == "meteor") made = &MeteorTemplate(templates, row);
    if (row.templateName == "sam_launcher") made = &SamLauncherTemplate(templates, row);
    if (IsSkill(row.templateName)) made = &SkillTemplate(templates, row);
    if (row.templateName == "fire_walk") made = &FireWalkTemplate(templates, row);
    if (row.templateName == "bomb_monster") made = &BombMonsterTemplate(templates, row);
    if (row.templateName == "mines") made = &MineTemplate(templates, row);
    if (row.templateName == "eagles") made = &EagleTemplate(templates, row);
    if (row.templateName == "throwing_ball") made = &ThrowingBallTemplate(templates, row);
    if (row.templateName == "throwing_shuriken") made = &ThrowingShurikenTemplate(templates, row);
    if (!made) throw std::runtime_error("weapon_levels.json: no template is built for " + row.templateName);
    // The cards below keep the address of this entry, so the container must leave its elements in
    // place while later rows are added.
    WeaponData& data = catalogue.weapons->emplace_back();
    data.Name = row.templateName;
    data.stats = row.levels[0];
    data.weaponBasePrefab = *made;
    data.isWeapon = true;
    for (int level = 0; level < WeaponLevelTable::kLevels; ++level) {
      auto card = std::make_shared<UpgradeData>();
      // The first card unlocks the weapon and the other seven upgrade it. Card levels count from 1
      // while the row's levels count from 0, so the card of level 8 carries levels[7]. Each card
      // holds the complete stats of its level, not the difference from the one before.
      card->upgradeType = level == 0 ? UpgradeType::WeaponUnlock : UpgradeType::WeaponUpgrade;
      card->itemName = row.name;
      card->Name = row.name;
      card->icon = row.icon;
      card->upgradeLevel = level + 1;
      card->weaponData = &data;
      card->weaponUpgradeStats = row.levels[size_t(level)];
      card->isWeapon = true;
      data.upgrades.push_back(card);
    }
  }
  return catalogue;
}

}  // namespace ember::content
