// Everything the game names by a string must be there when it is asked for: a picture that is not in the art
// is drawn as nothing, a sound that is not in the bank is silence, a text row without its English is a blank
// label, and a character the font lacks is a box. None of these stops the game, so this test goes looking: it
// builds every scene, walks every object (templates included), reads every table and every text, and lists each
// name that leads nowhere.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/IntroAnimationEvent.h"
#include "battle/LevelMainGame.h"
#include "battle/PickUp.h"
#include "battle/WorldScrolling.h"
#include "content/battle/BattleScene.h"
#include "content/intro/IntroScenes.h"
#include "content/stages/CowMap.h"
#include "core/MainManager.h"
#include "core/Popups.h"
#include "core/SoundManager.h"
#include "data/PreferenceKeys.h"
#include "enemies/Enemy.h"
#include "enemies/skills/MeteorDamage.h"
#include "engine/Services.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Tilemap.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Typeface.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/UI_SettingPanel.h"
#include "ui/lobby/heroes/DrawBurst.h"
#include "ui/lobby/heroes/Rune_Btn.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_Dungeon.h"
#include "ui/lobby/heroes/UI_EmployPage.h"
#include "weapons/WeaponBase.h"
#include "weapons/launcher/SurfaceToAirWeapon.h"
#include "weapons/missile/MissileWeapon.h"
#include "weapons/rocket/RocketWeapon.h"
#include "weapons/zones/TriggerRange.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr int kInfiniteMap = 17;  // the endless map, which the opponent mode shares
using nlohmann::json;

// Reads the bytes unchanged, so UTF-8 and log text arrive as stored. A file that cannot be opened
// gives an empty string, and json::parse throws on that, so a missing table ends the test instead
// of passing as an empty one.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only the first byte of a character can match, because the bytes that follow it in UTF-8 lie
// between 0x80 and 0xBF. "한" is ED 95 9C and is found at its first byte; "é" is C3 A9 and is not.
// The loop variable is unsigned because a plain char may be negative and would then match none of
// these values.
bool HasHangul(const std::string& text) {
  // Hangul syllables and jamo are three bytes in UTF-8 starting with 0xE1 (jamo), 0xE3 (compatibility jamo) or
  // 0xEA to 0xED (syllables).
  for (unsigned char c : text)
    if (c == 0xE1 || c == 0xE3 || (c >= 0xEA && c <= 0xED)) return true;
  return false;
}

/// What is known, and what was found not to be.
class References {
public:
  // The sound bank is held by reference and must outlive this object. The picture cache is this
  // object's own, opened on the art folder, so looking names up here does not go through the cache
  // the scenes draw with.
  References(const fs::path& assets, platform::Graphics& graphics, const SoundBank& sounds)
      : art_(graphics, assets / "art"), sounds_(sounds) {}

  // An empty name means that no picture was set, so it is neither counted nor a fault. The
  // comparison adds 1 for a name that was really looked up and 0 for an empty one.
  void Picture(const std::string& name, const std::string& where) {
    pictures += !name.empty();
    if (!name.empty() && !art_.Has(name)) faults_.insert(where + ": no picture \"" + name + "\"");
  }
  void Sound(const std::string& name, const std::string& where) {
    sounds += !name.empty();
    if (!name.empty() && !sounds_.Has(name)) faults_.insert(where + ": no sound \"" + name + "\"");
  }
  // Each missing character makes a fault of its own, with the whole text beside it, so one label
  // can appear several times in the report. Line breaks and other characters are judged by
  // MissingGlyphs alone.
  void Text(const std::string& text, const std::string& where) {
    texts += !text.empty();
    for (char32_t code : font_.MissingGlyphs(text))
      faults_.insert(fmt::format("{}: no glyph for U+{:04X} in \"{}\"", where, static_cast<uint32_t>(code), text));
  }
  /// A label bound to a text table's entry: an entry past the end shows as an empty label.
  void Entry(const LanguageData& table, int entry, const std::string& where) {
    ++texts;
    // Both language columns are checked, whichever language is on. The order of the tests matters:
    // a negative entry is caught before the cast to size_t would make it huge, and the column is
    // checked before it is indexed. With 5 texts in a column, entry 4 passes and entry 5 is a
    // fault.
    for (size_t column = 0; column < 2; ++column)
      if (entry < 0 || column >= table.lang.size() || size_t(entry) >= table.lang[column].key.size())
        faults_.insert(fmt::format("{}: no text {} in language {}", where, entry, column));
  }
  void Fault(const std::string& what) { faults_.insert(what); }
  const std::set<std::string>& Faults() const { return faults_; }

  int pictures = 0, sounds = 0, texts = 0;  // names looked up, so that a walk that finds nothing fails

private:
  TextureCache art_;
  const SoundBank& sounds_;
  platform::Typeface font_;
  // A set, because the same object is met again on later visits, as with the lobby, which is
  // loaded twice. Equal messages merge into one, and the report comes out sorted by place.
  std::set<std::string> faults_;
};

// Climbs from the object to its root and puts each parent's name in front, so an Icon inside a
// Card inside a Page reads "Page/Card/Icon". An object without a parent gives just its own name.
std::string PathOf(const Object& object) {
  std::string path = object.Name();
  for (const Object* at = object.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
  return path;
}

/// Every name that an object of the loaded scenes holds, templates and hidden screens included.
void WalkScenes(World& world, References& refs, const std::string& scene) {
  // Names the place for a fault: the scene, then the object's path. The walk knows only the
  // component fields listed below, so a new component that holds a picture, sound or text name
  // needs its own line here to be checked.
  auto where = [&](const Component& c) { return scene + " " + PathOf(c.Owner()); };
  for (auto* c : world.FindObjectsOfType<SpriteRenderer>(true)) refs.Picture(c->sprite, where(*c));
  for (auto* c : world.FindObjectsOfType<SlicedSprite>(true)) refs.Picture(c->sprite, where(*c));
  for (auto* c : world.FindObjectsOfType<ParticleSystem>(true)) refs.Picture(c->sprite, where(*c));
  for (auto* c : world.FindObjectsOfType<ScreenTint>(true)) refs.Picture(c->sprite, where(*c));
  // Goes through the palette and not the placed cells, so a tile is checked even when no cell of
  // this map uses it.
  for (auto* c : world.FindObjectsOfType<Tilemap>(true))
    for (const std::string& tile : c->palette) refs.Picture(tile, where(*c));
  for (auto* c : world.FindObjectsOfType<Image>(true)) refs.Picture(c->sprite, where(*c));
  for (auto* c : world.FindObjectsOfType<Selectable>(true)) {
    refs.Picture(c->pressedSprite, where(*c));
    refs.Picture(c->disabledSprite, where(*c));
  }
  for (auto* c : world.FindObjectsOfType<Toggle>(true)) {
    refs.Picture(c->onSprite, where(*c));
    refs.Picture(c->offSprite, where(*c));
  }
  // Checks the frames of every state and not just the one playing now, since a death or attack
  // state may never be entered in the few frames that a visit runs. The state's name is added to
  // the place.
  for (auto* c : world.FindObjectsOfType<Animator>(true))
    for (const auto& [state, clip] : c->States())
      for (const std::string& frame : clip->FrameNames()) refs.Picture(frame, where(*c) + " " + state);
  for (auto* c : world.FindObjectsOfType<Timeline>(true))
    for (const AnimationClip* clip : c->Clips())
      for (const std::string& frame : clip->FrameNames()) refs.Picture(frame, where(*c) + " " + clip->Name());
  for (auto* c : world.FindObjectsOfType<WorldScrolling>(true))
    for (const std::string& tile : c->tileVariants) refs.Picture(tile, where(*c));
  for (auto* c : world.FindObjectsOfType<Rune_Btn>(true)) {
    refs.Picture(c->litSprite, where(*c));
    refs.Picture(c->offSprite, where(*c));
  }
  for (auto* c : world.FindObjectsOfType<AudioSource>(true)) refs.Sound(c->clip, where(*c));
  for (auto* c : world.FindObjectsOfType<Character>(true)) refs.Sound(c->hurtSound, where(*c));
  for (auto* c : world.FindObjectsOfType<PickUp>(true)) refs.Sound(c->pickUpSound, where(*c));
  for (auto* c : world.FindObjectsOfType<WeaponBase>(true)) refs.Sound(c->effectSound, where(*c));
  for (auto* c : world.FindObjectsOfType<Enemy>(true)) {
    refs.Sound(c->hitSound, where(*c));
    refs.Sound(c->monKillSound, where(*c));
  }
  for (auto* c : world.FindObjectsOfType<TriggerRange>(true)) refs.Sound(c->effectSound, where(*c));
  for (auto* c : world.FindObjectsOfType<MeteorDamage>(true)) refs.Sound(c->effectSound, where(*c));
  for (auto* c : world.FindObjectsOfType<MissileSystem>(true)) refs.Sound(c->shootSound, where(*c));
  for (auto* c : world.FindObjectsOfType<RocketSystem>(true)) refs.Sound(c->boomSound, where(*c));
  for (auto* c : world.FindObjectsOfType<SurfaceToAirSystem>(true)) refs.Sound(c->effectSound, where(*c));
  for (auto* c : world.FindObjectsOfType<DrawBurst>(true)) refs.Sound(c->sound, where(*c));
  for (auto* c : world.FindObjectsOfType<UI_Dungeon>(true)) refs.Sound(c->endSound, where(*c));
  for (auto* c : world.FindObjectsOfType<UI_EmployPage>(true)) {
    refs.Sound(c->gachaSound, where(*c));
    refs.Sound(c->endSound, where(*c));
  }
  for (auto* c : world.FindObjectsOfType<LevelMainGame>(true)) {
    refs.Sound(c->monsterRushSound, where(*c));
    refs.Sound(c->winSound, where(*c));
  }
  for (auto* c : world.FindObjectsOfType<IntroSpeech>(true)) {
    for (const std::string* s : {&c->conversationSound, &c->kingSound, &c->kingFootSound}) refs.Sound(*s, where(*c));
  }
  // This sees only the text a label holds at this moment, in the language now on. The entry checks
  // that follow cover the other language too, by testing the bound numbers against both columns.
  for (auto* c : world.FindObjectsOfType<Label>(true)) refs.Text(c->text, where(*c));
  for (auto* c : world.FindObjectsOfType<LanguageLabels>(true))
    for (const auto& [entry, label] : c->labels) refs.Entry(c->GetLangData(), entry, where(*c));
  for (auto* c : world.FindObjectsOfType<ScreenTexts>(true))
    for (const auto& [entry, label] : c->labels) refs.Entry(c->GetLangData(), entry, where(*c));
  for (auto* c : world.FindObjectsOfType<ScreenWords>(true))
    for (int entry : c->Numbers()) refs.Entry(c->texts, entry, where(*c));
  for (auto* c : world.FindObjectsOfType<WorldText>(true)) refs.Text(c->text, where(*c));
}

// The manager's clips are plain fields that WalkScenes does not read, so they are listed by hand.
// A clip field added to SoundManager is checked only once it is added here as well.
void WalkSoundManager(References& refs) {
  SoundManager& sound = SoundManager::Instance();
  for (const std::string* clip : {&sound.clickSound, &sound.bgmSoundMain, &sound.introSound, &sound.levelupSound,
                                  &sound.winSound, &sound.gameoverSound, &sound.getSound, &sound.monsterRushSound,
                                  &sound.boss_AppearSound, &sound.boss_DeadSound, &sound.hitSound, &sound.monKillSound,
                                  &sound.kingSound, &sound.conversationSound, &sound.kingFootSound, &sound.footSound})
    refs.Sound(*clip, "SoundManager");
  for (const std::string& clip : sound.bgmSoundGameList) refs.Sound(clip, "SoundManager battle music");
  for (const std::string& clip : sound.narration) refs.Sound(clip, "SoundManager narration");
}

/// Picture and sound names in the designers' tables, by the key that holds them.
void WalkTableNames(const json& node, const std::string& where, References& refs) {
  // The key alone decides what a string is taken for, so a picture stored under a new key must
  // have that key added here. Strings directly inside an array have no key and are passed over,
  // which is why lists of bare names are looked up separately by the test.
  static const std::set<std::string> pictures = {"icon", "effect", "art", "sprite", "bullet"};
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (value.is_string() && pictures.count(key)) refs.Picture(value, where + "." + key);
      if (value.is_string() && key == "sound") refs.Sound(value, where + "." + key);
      // Goes down into every value, whatever its key. A string or number matches neither branch
      // below and ends the recursion. The place grows on the way, as in
      // "data/enemies.json.kinds[0].icon".
      WalkTableNames(value, where + "." + key, refs);
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) WalkTableNames(node[i], fmt::format("{}[{}]", where, i), refs);
  }
}

/// A text the player reads comes in both languages: every row of a screen's table holds Korean and English,
/// English without Korean in it unless both read the same (the name of the language itself), and a text that
/// the server sends has both its "ko" and "en".
void WalkTexts(const json& node, const std::string& where, References& refs) {
  if (node.is_object()) {
    if (node.contains("ko") || node.contains("en")) {
      // A missing key and an empty text count as the same fault. Testing this first also means
      // that the next branch reads "en" only when it exists.
      if (!node.contains("ko") || !node.contains("en") || node.value("en", "").empty() || node.value("ko", "").empty())
        refs.Fault(where + ": a text needs both \"ko\" and \"en\"");
      else if (HasHangul(node.at("en")))
        refs.Fault(where + ": Korean in the English text");
    }
    // The walk goes on into "ko" and "en" themselves, so their characters are checked against the
    // font too. Whatever stands under "_about" is left out of all the checks.
    for (const auto& [key, value] : node.items())
      if (key != "_about") WalkTexts(value, where + "." + key, refs);
    return;
  }
  if (node.is_string()) refs.Text(node, where);
  if (!node.is_array()) return;
  for (size_t i = 0; i < node.size(); ++i) WalkTexts(node[i], fmt::format("{}[{}]", where, i), refs);
}

void WalkTextTable(const json& table, const std::string& where, References& refs) {
  // The Korean level word after a stage's number, which English does without.
  static const std::set<std::string> koreanOnly = {"text/lobby_home.json[0]"};
  // A file without "texts" gives an empty list here, so the loop is skipped and the whole file
  // goes to WalkTexts at the end. Binding the result to a const reference keeps the temporary
  // alive for the loop.
  const json& rows = table.contains("texts") ? table.at("texts") : json::array();
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string row = fmt::format("{}[{}]", where, i);
    const json& texts = rows[i];
    // The shape is tested from the outside in, so that no index is used before the row is known to
    // be an array of two. A misshapen row is reported and skipped, because the lines below read
    // both cells as strings.
    if (!texts.is_array() || texts.size() != 2 || !texts[0].is_string() || !texts[1].is_string()) {
      refs.Fault(row + ": a row is [Korean, English]");
      continue;
    }
    const std::string ko = texts[0], en = texts[1];
    // A row with both cells empty passes; a row with just one filled is a fault unless it is
    // listed as Korean only. That list names a row by its position, so a row inserted above the
    // exempt one moves it, and the list must follow.
    if (ko.empty() != en.empty() && !koreanOnly.count(row)) refs.Fault(row + ": only one language");
    // Equal cells are let through, so the row ["한국어", "한국어"] passes while Korean left in a real
    // translation does not.
    if (HasHangul(en) && en != ko) refs.Fault(row + ": Korean in the English text");
    refs.Text(ko, row);
    refs.Text(en, row);
  }
  if (!table.contains("texts")) WalkTexts(table, where, refs);
}

// A row that lacks the key, or holds something other than a number there, makes the JSON library
// throw, which fails the test. Repeated ids collapse into one.
std::set<int> Keys(const json& rows, const char* key) {
  std::set<int> keys;
  for (const json& row : rows) keys.insert(row.at(key).get<int>());
  return keys;
}

/// Every id that one table takes from another is there.
void WalkTableIds(const fs::path& assets, References& refs) {
  auto read = [&](const char* file) { return json::parse(ReadAll(assets / file)); };
  // Each list is copied into its own variable, because at() returns a reference into the document
  // that read() just returned, and that document is gone at the end of the statement.
  const json weapons = read("tables/weapons.json").at("weapons");
  const json heroes = read("tables/heroes.json").at("heroes");
  const json passiveRows = read("tables/passives.json").at("passives");
  const json relics = read("tables/relics.json").at("relics");
  const json charms = read("tables/charms.json").at("charms");
  const json runeFloors = read("tables/runes.json").at("floors");
  const json welcome = read("tables/mail.json").at("welcome");
  const json goods = read("tables/shop.json").at("goods");
  const json quests = read("tables/quests.json").at("quests");
  const json questTexts = read("text/quests.json").at("texts");
  const json stageQuests = read("data/stage_quests.json").at("stages");
  const json images = read("data/images.json"), enemies = read("data/enemies.json");
  const std::set<int> weaponCodes = Keys(weapons, "code"), passives = Keys(passiveRows, "key");
  const std::set<int> items = Keys(images.at("items"), "key");
  // Takes the number before the first underscore: "12_3" gives 12, and "12" without an underscore
  // is read whole. Text that does not start with a number gives 0, which passes only if some row
  // has the id 0.
  auto code = [](const std::string& pair) { return std::atoi(pair.substr(0, pair.find('_')).c_str()); };
  for (const json& hero : heroes) {
    const std::string where = fmt::format("tables/heroes.json hero {}", hero.at("number").get<int>());
    if (!weaponCodes.count(code(hero.at("weapon"))))
      refs.Fault(where + ": no weapon " + hero.at("weapon").get<std::string>());
    if (!passives.count(hero.at("skill").get<int>())) refs.Fault(where + ": no passive for its skill");
    // A perk may name either a weapon or a passive, so it is a fault only when its number is in
    // neither set.
    for (const std::string perk : hero.at("perks"))
      if (!weaponCodes.count(code(perk)) && !passives.count(code(perk))) refs.Fault(where + ": no perk " + perk);
  }
  // Only the counts are compared here, which catches a hero or relic added without a picture.
  // Whether each name in those lists leads to a picture is checked in the test itself.
  if (images.at("heroes").size() != heroes.size()) refs.Fault("data/images.json: one picture for each hero");
  if (images.at("relics").size() != relics.size()) refs.Fault("data/images.json: one picture for each relic");
  for (const json& relic : relics)
    if (!passives.count(relic.at("stat").get<int>()))
      refs.Fault(fmt::format("tables/relics.json: relic {}'s stat", relic.at("code").get<int>()));
  for (const json& charm : charms)
    if (!passives.count(charm.at("passive").get<int>()))
      refs.Fault(fmt::format("tables/charms.json: charm {}'s passive", charm.at("code").get<int>()));
  for (const json& floor : runeFloors)
    for (int kind : floor)
      if (!passives.count(kind)) refs.Fault(fmt::format("tables/runes.json: no passive {}", kind));
  // Rewards are [item, amount]; an item without an entry has no icon and no name wherever it is shown.
  auto rewards = [&](const json& list, const std::string& where) {
    for (const json& reward : list)
      if (!items.count(reward.at(0).get<int>()))
        refs.Fault(fmt::format("{}: no item {} in data/images.json", where, reward.at(0).get<int>()));
  };
  rewards(welcome.at("rewards"), "tables/mail.json welcome");
  for (const json& good : goods)
    rewards(good.at("contents"), fmt::format("tables/shop.json good {}", good.at("code").get<int>()));
  for (const json& quest : quests) {
    // A quest has a single reward and not a list, so it is wrapped to suit the loop in rewards:
    // [3, 100] becomes [[3, 100]]. Passed unwrapped, the 3 and the 100 would each be taken for a
    // reward.
    json one = json::array();
    one.push_back(quest.at("reward"));
    rewards(one, fmt::format("tables/quests.json quest {}", quest.at("id").get<int>()));
  }
  std::set<std::string> kinds;
  for (const json& kind : enemies.at("kinds")) kinds.insert(kind.at("name"));
  for (const json& stage : enemies.at("stages")) {
    const std::string where = fmt::format("data/enemies.json stage {}", stage.at("stage").get<int>());
    // Every string in a stage's row is taken for the name of an enemy kind, whatever its key, so a
    // text field of another sort added to these rows would be reported. A single value is wrapped
    // in an array to share the loop, and numbers, such as the stage's own, are skipped.
    for (const auto& [key, value] : stage.items()) {
      for (const json& name : value.is_array() ? value : json::array({value}))
        if (name.is_string() && !kinds.count(name))
          refs.Fault(where + "." + key + ": no kind " + name.get<std::string>());
    }
  }
  for (const json& kind : enemies.at("kinds"))
    for (const json& minion : kind.value("minions", json::array()))
      if (!kinds.count(minion))
        refs.Fault("data/enemies.json " + kind.at("name").get<std::string>() + ": no minion " +
                   minion.get<std::string>());
  // With 12 texts there are 10 quests, and the numbers 0 to 10 are accepted while 11 is a fault.
  // The subtraction is unsigned, so it counts on the table holding the two message rows.
  const size_t questCount = questTexts.size() - 2;  // the clear and the failure message
  for (const json& stage : stageQuests)
    for (const json& level : stage)
      if (level.at(0).get<int>() < 0 || level.at(0).get<size_t>() > questCount)
        refs.Fault("data/stage_quests.json: no quest " + level.dump());
}

/// Names and texts written in the game's code: the sounds it plays by name, and every non-ASCII text it shows.
void WalkCode(const fs::path& source, References& refs) {
  if (!fs::exists(source)) return;  // an installed game without its sources
  // Finds only a name written as a literal directly after the opening bracket. A name that is
  // built or passed in a variable is not seen here, and a miss then shows only if the scenes or
  // tables hold it.
  const std::regex sound(R"re((?:PlayEffectSound|PlayEffect|PlayNarration)\("([^"]+)")re");
  // Matches a string literal on one line, stepping over escaped characters so that \" does not end
  // it. The text is taken as written in the source, with its escapes not converted.
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  // Only these folders are searched, so a new folder of game code must be added to the list. A
  // listed folder that does not exist makes the directory iterator throw.
  for (const char* room : {"core", "data", "net", "battle", "enemies", "weapons", "quests", "ui", "content"}) {
    for (const auto& entry : fs::recursive_directory_iterator(source / room)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      const std::string code = ReadAll(entry.path());
      const std::string where = fs::relative(entry.path(), source).string();
      for (std::sregex_iterator m(code.begin(), code.end(), sound), end; m != end; ++m) refs.Sound((*m)[1], where);
      for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
        const std::string text = (*m)[1];
        // Every byte of a non-ASCII character in UTF-8 is 0x80 or above, so one such byte is
        // enough. Without the cast, a signed char would never reach 0x80 and no text would be
        // checked.
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
          refs.Text(text, where);
      }
    }
  }
}

// Works in one pass: every scene in Korean, then a few in English, then the tables, the texts, the
// source code and the log. Faults are gathered in refs and asserted once at the end, so a single
// run lists all of them instead of stopping at the first.
TEST(ContentReferences, EveryPictureSoundTextAndGlyphThatTheGameNamesIsThere) {
  // The error count is shared by the whole process, so it is cleared here to make the check at the
  // end speak only of this test's scenes.
  Errors::Reset();
  const fs::path assets = platform::Files::FindAssets();
  // mkdtemp writes the final name over the six X's in place, so the pattern must be a string that
  // can be changed. The folder is new for each run, so the log read at the end holds only this
  // run's lines.
  std::string pattern = (fs::temp_directory_path() / "emberguard-references-XXXXXX").string();
  const fs::path data = mkdtemp(pattern.data());
  platform::VirtualClock clock;
  AppOptions options;
  options.headless = true;
  options.dataDir = data;
  options.server = "http://127.0.0.1:1/api/";
  {
    // The app and refs live in an inner block so that both are gone before their data folder is
    // deleted. refs is declared after the app whose graphics and sound bank it uses, and so is
    // destroyed before it.
    App app(options, clock);
    ASSERT_NE(SoundBank::Current(), nullptr);
    References refs(assets, app.Offscreen(), *SoundBank::Current());
    World& world = app.GetWorld();
    Services::Get().preferences->SetInt(prefs::kLanguage, 0);  // Korean first, then English
    auto visit = [&](const std::string& scene, const std::function<void()>& load) {
      load();
      // Frames run between loading and walking, so that names which objects set, and children
      // which they create, as they start are in place when the walk comes.
      for (int i = 0; i < 3; ++i) app.Frame();
      WalkScenes(world, refs, scene);
      app.Screenshot();  // drawing looks up what the walk cannot see: names that the screens set as they start
    };
    visit("logo", [&] { world.LoadScene(0); });
    visit("title", [&] { world.LoadScene(1); });
    visit("lobby", [&] { world.LoadScene(2); });
    for (int stage = 1; stage <= 10; ++stage)
      visit(fmt::format("stage {}", stage), [&] { content::LoadBattle(world, stage); });
    struct Mode {
      const char* name;
      int mode, map;
    };
    for (Mode m :
         {Mode{"infinite", game_mode::kInfinite, kInfiniteMap}, Mode{"opponent", game_mode::kPvp, kInfiniteMap},
          Mode{"cow", game_mode::kCow, content::kCowMap}, Mode{"intro run", game_mode::kIntro, content::kIntroMap}}) {
      visit(m.name, [&] {
        // The mode is set before the battle scene loads, so that its objects find it as they
        // start. The map is then added beside that scene. The mode stays set after the visit,
        // which is why the run is reset below the loop.
        BattleRun::Current().gameMode = m.mode;
        world.LoadScene(content::kBattleScene);
        world.LoadScene(m.map, World::LoadMode::Added);
      });
    }
    BattleRun::Current() = BattleRun{};
    visit("intro story", [&] { world.LoadScene(content::kIntroCutscenes); });
    // A player who switches to English in the settings sees no Korean, but for the name of the language itself
    // on the switches: not on the lobby, the common pop-ups, the battle or the next start's title.
    visit("lobby", [&] { world.LoadScene(2); });
    UI_SettingPanel* settings = world.FindObjectOfType<UI_SettingPanel>(true);
    ASSERT_NE(settings, nullptr);
    // Switches through the button's own handler and not by writing the preference, so the labels
    // already on screen in the lobby are put to the test, as well as those of scenes loaded later.
    settings->ClickButton_ChangeLang(1);
    // The english check looks at active objects only, so the shared alert has to be shown to be
    // read. It is hidden again before the battle loads.
    MainManager::Instance().popAlert->Owner().SetActive(true);
    auto english = [&](const std::string& scene) {
      for (int i = 0; i < 3; ++i) app.Frame();
      // Searches without the hidden objects, unlike WalkScenes, because the question here is what
      // a player would see after the switch.
      for (auto* c : world.FindObjectsOfType<Label>())
        if (HasHangul(c->text) && c->text != "한국어")
          refs.Fault(fmt::format("English {} {}: Korean in \"{}\"", scene, PathOf(c->Owner()), c->text));
    };
    english("lobby");
    MainManager::Instance().popAlert->Owner().SetActive(false);
    content::LoadBattle(world, 1);
    english("stage 1");
    world.LoadScene(1);
    english("title");
    WalkSoundManager(refs);

    for (const char* file : {"data/weapons.json", "data/weapon_levels.json", "data/charms.json", "data/enemies.json"})
      WalkTableNames(json::parse(ReadAll(assets / file)), file, refs);
    const json images = json::parse(ReadAll(assets / "data/images.json"));
    // These two lists hold bare names without keys, which WalkTableNames would pass over, so they
    // are looked up directly. The items are objects with keys and can go through it.
    for (const char* list : {"heroes", "relics"})
      for (const std::string name : images.at(list)) refs.Picture(name, std::string("data/images.json ") + list);
    // A hero's picture has a portrait beside it for the lobby's cards and wells.
    for (const std::string hero : images.at("heroes")) refs.Picture(hero + "_portrait", "data/images.json heroes");
    WalkTableNames(images.at("items"), "data/images.json items", refs);
    for (const auto& entry : fs::directory_iterator(assets / "text"))
      WalkTextTable(json::parse(ReadAll(entry.path())), "text/" + entry.path().filename().string(), refs);
    for (const auto& entry : fs::directory_iterator(assets / "tables"))
      WalkTexts(json::parse(ReadAll(entry.path())), "tables/" + entry.path().filename().string(), refs);
    WalkTableIds(assets, refs);
    WalkCode(assets.parent_path() / "src", refs);

    // The drawing and the sound bank say so in the log when a name is not theirs.
    std::istringstream log(ReadAll(data / "emberguard.log"));
    // The text is cut from the first "no " onward, which drops whatever the log puts before it.
    // The same miss logged in many frames then becomes one fault in the set.
    for (std::string line; std::getline(log, line);)
      if (line.find("no picture named") != std::string::npos || line.find("no sound named") != std::string::npos)
        refs.Fault("while drawing: " + line.substr(line.find("no ")));
    std::printf("looked up %d pictures, %d sounds, %d texts\n", refs.pictures, refs.sounds, refs.texts);
    // The totals count lookups and not different names, so a picture used by a hundred objects
    // counts a hundred times. These floors catch a walk that found few objects and would otherwise
    // pass with no faults.
    EXPECT_GT(refs.pictures, 10000);  // every scene's objects, not a scene that failed to build
    EXPECT_GT(refs.sounds, 1000);
    EXPECT_GT(refs.texts, 3000);
    std::string report;
    for (const std::string& fault : refs.Faults()) report += fault + "\n";
    EXPECT_EQ(Errors::Count(), 0) << "a scene did not build whole";
    EXPECT_TRUE(refs.Faults().empty()) << refs.Faults().size() << " references lead nowhere:\n" << report;
  }
  fs::remove_all(data);
}

}  // namespace
}  // namespace ember
