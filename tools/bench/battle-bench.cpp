// The battle held to its floor. The floor moves a crowd in bare Box2D with no game on top; the battle is the
// real battle scene holding as many enemies, none able to die, round three heroes with six level-8 weapons and
// 2,000 pick-ups on the ground: one physics step plus one frame, without drawing. Beside the two crowds it
// times a bot's whole stage (the frames of its rushes against their median), the same crowd after half an hour
// of the endless mode against after one minute, the draw calls of a frame at the enemy cap with the HUD, and
// the resident memory after that half hour. The last line is JSON. Each run starts from a new account that has
// left the intro and the guide, and a field that does not hold what a figure claims stops the run.
// Run: build/release/battle-bench [--minutes M] (M minutes of endless mode instead of 30), or --crowd N to time
// one crowd of N enemies alone.
#include <box2d/box2d.h>
#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FloorScene.h"
#include "app/App.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/GetItem.h"
#include "battle/LevelMainGame.h"
#include "battle/PickUpItemType.h"
#include "battle/PlayerMove.h"
#include "battle/StageData.h"
#include "content/battle/BattleScene.h"
#include "content/enemies/EnemyKinds.h"
#include "content/weapons/WeaponTemplates.h"
#include "core/MainManager.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/Services.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "net/CallApiManager.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "playtest/Steering.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_WeaponSelect.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponManager.h"

namespace {
using namespace ember;
using Clock = std::chrono::steady_clock;

constexpr int kPickUps = 2000;
constexpr int kWarmUp = 300, kMeasured = 600;
constexpr int kInfiniteMap = 17;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kTeamHealth = 1 << 24;
constexpr float kOutOfReach = 16;  // from the leader: past the pick-up range of a team that the crowd pushes about

/// A bench that cannot set up what it claims to measure says so and stops, rather than print a figure.
[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "battle-bench: %s\n", why.c_str());
  std::exit(1);
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

double Percentile(std::vector<double> times, double share) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[std::min(times.size() - 1, size_t(double(times.size()) * share))];
}

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

/// The floor, measured in this process as the stand-alone floor program measures it: the median of its later steps.
double FloorStep(int enemyCount, int pickUpCount) {
  bench::FloorScene floor(enemyCount, pickUpCount);
  std::vector<double> times;
  for (int step = 0; step < 1500; ++step) {
    const auto start = Clock::now();
    floor.Step();
    if (step >= 750) times.push_back(Milliseconds(start));
  }
  return Median(times);
}

/// A headless game on a virtual clock, with a battle loaded in it.
class Game {
public:
  Game(int gameMode, int mapScene, uint64_t seed) {
    options_.headless = true;
    options_.seed = seed;
    options_.dataDir = std::filesystem::temp_directory_path() / fmt::format("emberguard-bench-{}", seed);
    // Every run starts from a new account, so that one run's progress cannot change the next one's battle.
    std::filesystem::remove_all(*options_.dataDir);
    Start();
    PastTheFirstHour();
    BattleRun::Current() = BattleRun{};
    BattleRun::Current().gameMode = gameMode;
    World& world = app_->GetWorld();
    world.LoadScene(content::kBattleScene);
    world.LoadScene(mapScene, World::LoadMode::Added);
    Frames(3);
    manager = world.FindObjectOfType<EnemiesManager>();
    for (Character* member : world.FindObjectsOfType<Character>(false))
      if (member->isHero) team_.push_back(member);
  }

  App& GetApp() { return *app_; }
  World& GetWorld() { return app_->GetWorld(); }

  /// Six level-8 card weapons, two on each of the three heroes.
  void ArmTheTeam() {
    auto* catalogue = GetWorld().FindObjectOfType<content::WeaponCatalogue>(true);
    if (!catalogue) return;
    const std::vector<WeaponData*> cards = catalogue->Cards();
    std::vector<WeaponManager*> arms;
    for (const Ref<Object>& member : GameManager::instance->teamMembers)
      if (member && member->ActiveInHierarchy())
        if (auto* manager = member->Get<WeaponManager>()) arms.push_back(manager);
    if (arms.size() != 3) Fail(fmt::format("the battle has {} heroes, not three", arms.size()));
    int armed = 0;
    for (size_t i = 0; i < cards.size() && armed < 6; ++i) {
      WeaponData& weapon = *cards[i];
      if (weapon.upgrades.size() < 8) continue;
      // As the level-up cards give it: the weapon is made, then takes the stats of the level its card names.
      WeaponManager& arm = *arms[size_t(armed++) % arms.size()];
      arm.AddWeapon(weapon, weapon.upgrades[7].get());
      arm.UpgradeWeapon(*weapon.upgrades[7]);
    }
    if (armed != 6) Fail(fmt::format("only {} weapons have eight levels", armed));
  }

  /// Checks that the field holds what the figure claims, and says what it holds.
  void ExpectField(int enemies, int pickUps) {
    World& world = GetWorld();
    const size_t onField = world.FindObjectsOfType<Enemy>().size();
    const size_t onGround = world.FindObjectsOfType<GetItem>().size();
    size_t weapons = 0;
    for (const WeaponBase* weapon : world.FindObjectsOfType<WeaponBase>()) weapons += weapon->weaponData ? 1 : 0;
    std::printf("  field: %zu enemies, %zu pick-ups, %zu weapons, time scale %.2f\n", onField, onGround, weapons,
                double(world.GetTime().scale));
    if (onField < size_t(enemies) || onGround < size_t(pickUps))
      Fail(fmt::format("the field holds {} enemies and {} pick-ups, not {} and {}", onField, onGround, enemies,
                       pickUps));
  }

  /// A crowd of enemies that cannot die, round the team as the floor lays it out.
  void Crowd(int count) {
    auto* catalogue = GetWorld().FindObjectOfType<content::EnemyCatalogue>(true);
    if (!manager || !catalogue || catalogue->kinds->empty()) return;
    std::mt19937 random(1);
    auto unit = [&] { return std::uniform_real_distribution<float>(-1, 1)(random); };
    const glm::vec2 centre = Leader();
    manager->isStopSpawn = false;
    for (int i = 0; i < count; ++i) {
      const float angle = unit() * 3.14159265f, distance = 8 + (unit() + 1) * std::sqrt(float(count)) * .4f;
      const EnemyData& kind = (*catalogue->kinds)[size_t(i) % std::min<size_t>(3, catalogue->kinds->size())];
      manager->DropInEnemySpawnPattern(centre + distance * glm::vec2(std::cos(angle), std::sin(angle)), kind, false,
                                       {1, 0, 1000000000, 2});
    }
    manager->isStopSpawn = true;
  }

  void ClearCrowd() {
    if (!manager) return;
    for (const Ref<Enemy>& enemy : std::vector<Ref<Enemy>>(manager->EnemyLifeList))
      if (enemy && enemy->Owner().ActiveSelf()) enemy->Disappear();
    Frames(2);
  }

  void PickUps(int count) {
    PickUpHolder* pool = GameManager::instance ? GameManager::instance->pickUpHolder.Get() : nullptr;
    if (!pool) return;
    std::mt19937 random(2);
    auto unit = [&] { return std::uniform_real_distribution<float>(-1, 1)(random); };
    // As the floor lays them out, but out of the team's reach: a pick-up collected would level the team up.
    for (int placed = 0; placed < count;) {
      const glm::vec2 offset(unit() * 40, unit() * 40);
      if (glm::length(offset) < kOutOfReach) continue;
      pool->UsePickUpObject(Leader() + offset, PickUpItemType::ItemContentsType::Diamond);
      ++placed;
    }
  }

  glm::vec2 Leader() {
    const Object* centre = GameManager::instance ? GameManager::instance->currentCenterCharacter.Get() : nullptr;
    return centre ? centre->Position() : glm::vec2{0, 0};
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  /// One frame of the game, its wall clock moved on as a real one would.
  void Frame() {
    // The team cannot fall: its health is topped up, and kept far from what a health boost could overflow.
    for (const Ref<Character>& member : team_)
      if (member) member->maxHp = member->currentHp = kTeamHealth;
    clock_.Advance(kFrameSeconds);
    app_->Frame();
  }

  /// The median of frames that each hold exactly one physics step.
  double StepAndFrame() {
    Time& time = GetWorld().GetTime();
    const float scale = time.scale;
    time.scale = Time::kStep / Time::kFrame;
    std::vector<double> times;
    int offers = 0;
    for (int frame = 0; frame < kWarmUp + kMeasured; ++frame) {
      // A level-up pauses the battle until a card is taken; the bot takes the first, and that frame is not timed.
      if (TakeOfferedCard()) {
        ++offers;
        time.scale = Time::kStep / Time::kFrame;
        --frame;
        if (offers > kMeasured) Fail("the team levels up every frame");
        continue;
      }
      const uint64_t steps = time.step;
      const auto start = Clock::now();
      Frame();
      const double spent = Milliseconds(start);
      if (frame < kWarmUp) continue;
      if (time.step != steps + 1)
        Fail(fmt::format("a timed frame held {} physics steps (time scale {:.2f})", time.step - steps, time.scale));
      times.push_back(spent);
    }
    time.scale = scale;
    if (offers > 0) std::printf("  %d level-ups taken while timing\n", offers);
    return Median(times);
  }

  /// Takes the first card when cards are offered, as the bot does; whether there was an offer.
  bool TakeOfferedCard() {
    if (!cards_) cards_ = GetWorld().FindObjectOfType<UI_WeaponSelect>();
    if (!cards_ || !cards_->IsOpen()) return false;
    cards_->ClickButton_Bar1();
    Frame();
    return true;
  }

  /// Lets go of the joystick, so that the team stands still.
  void LetGo() {
    Joystick* stick = GetWorld().FindObjectOfType<Joystick>();
    if (!stick || !held_) return;
    const glm::vec2 centre = RectTransform::Of(stick->Owner()).ScreenCenter();
    app_->Input().Push(platform::PointerEvent{platform::PointerEvent::Phase::Up, 1, centre});
    held_ = false;
    Frame();
  }

  /// One frame played as the bot plays: steering every sixth frame, the first card whenever cards are offered.
  void BotFrame(int frame) {
    if (TakeOfferedCard()) return;
    World& world = GetWorld();
    if (frame % 6 == 0) {
      std::vector<glm::vec2> enemies, pickUps;
      for (const Enemy* enemy : world.FindObjectsOfType<Enemy>()) enemies.push_back(enemy->Position());
      for (const GetItem* item : world.FindObjectsOfType<GetItem>()) pickUps.push_back(item->Owner().Position());
      playtest::Steering steering;
      steering.team = Leader();
      steering.enemies = enemies;
      steering.pickUps = pickUps;
      Point(steering.Direction());
    }
    Frame();
  }

  EnemiesManager* manager = nullptr;

private:
  /// Replies come at fixed frames, as in the test tool, so that a run does not wait on the server's speed.
  void Start() {
    app_ = std::make_unique<App>(options_, clock_);
    Services::Get().http->SetLockstep(true);
  }

  /// A new account meets the intro story and the guide before the lobby. The bench wants the player who has
  /// seen both: they are reported through the game's own client, as the game reports them, and the game starts
  /// again on the same data, to come into the lobby as the server now has the player.
  void PastTheFirstHour() {
    World& world = app_->GetWorld();
    for (int frame = 0; frame < 90 * 60 && world.ActiveSceneName() != "04.MainGame" && !InLobby(); ++frame) Frame();
    if (InLobby()) return;
    Report([](CallApiManager::ApiCallData& record) {
      record.apiType = "SetGameResult";
      record.gameCode = "31";
      record.stage = record.stageLevel = record.winlose = record.gameTime = record.gameResource = "0";
      record.gameData = "";
    });
    Report([](CallApiManager::ApiCallData& record) {
      record.apiType = "SetServerUpdate";
      record.actionType = "11";
      record.value1 = record.value2 = record.value3 = record.value4 = "0";
      record.value5 = record.value6 = "";
    });
    app_->Shutdown();
    app_.reset();
    Start();
    for (int frame = 0; frame < 90 * 60 && !InLobby(); ++frame) Frame();
    if (!InLobby()) Fail("the game did not come into the lobby");
  }

  /// The lobby with the login chain's tables in.
  bool InLobby() {
    if (app_->GetWorld().ActiveSceneName() != "03.Main" || !MainManager::Exists()) return false;
    const CallApiManager* client = MainManager::Instance().callApiManager.Get();
    return client && client->iLoadingCountNow >= client->iLoadingStepNum;
  }

  void Report(const std::function<void(CallApiManager::ApiCallData&)>& fill) {
    CallApiManager* client = MainManager::Exists() ? MainManager::Instance().callApiManager.Get() : nullptr;
    if (!client) Fail("the game has no server client");
    fill(client->apiCallData);
    client->Chain();
    const platform::Http* http = Services::Get().http;
    for (int frame = 0; frame < 2 || (http && http->Running() > 0); ++frame) {
      if (frame >= 30 * 60) Fail("the server did not answer " + client->apiCallData.apiType);
      Frame();
    }
  }

  void Point(glm::vec2 direction) {
    Joystick* stick = GetWorld().FindObjectOfType<Joystick>();
    if (!stick) return;
    using Phase = platform::PointerEvent::Phase;
    const glm::vec2 centre = RectTransform::Of(stick->Owner()).ScreenCenter();
    if (!held_) app_->Input().Push(platform::PointerEvent{Phase::Down, 1, centre});
    held_ = true;
    app_->Input().Push(platform::PointerEvent{Phase::Move, 1, centre + glm::vec2{direction.x, -direction.y} * 160.f});
  }

  platform::VirtualClock clock_;
  AppOptions options_;
  std::unique_ptr<App> app_;
  Ref<UI_WeaponSelect> cards_;
  std::vector<Ref<Character>> team_;
  bool held_ = false;
};

struct CrowdFigure {
  double floor = 0, battle = 0;
  int drawCalls = 0;
};

CrowdFigure MeasureCrowd(int enemies, bool countDraws) {
  CrowdFigure figure;
  figure.floor = FloorStep(enemies, kPickUps);
  Game game(game_mode::kMission, content::kFirstStageMap, 1);
  game.ArmTheTeam();
  game.PickUps(kPickUps);
  game.Crowd(enemies);
  figure.battle = game.StepAndFrame();
  game.ExpectField(enemies, kPickUps);
  if (countDraws) {
    game.GetApp().Screenshot();
    figure.drawCalls = game.GetApp().Offscreen().Batches();
  }
  std::printf("crowd %d: floor %.3f ms, battle %.3f ms (%.2fx)%s\n", enemies, figure.floor, figure.battle,
              figure.battle / figure.floor, countDraws ? fmt::format(", {} draw calls", figure.drawCalls).c_str() : "");
  return figure;
}

/// The bot's stage 1-1 to its end, or 15 minutes; the frames of its rushes against their median.
double MeasureSpike() {
  Game game(game_mode::kMission, content::kFirstStageMap, 2);
  std::vector<double> rush;
  for (int frame = 0; frame < 60 * 60 * 15; ++frame) {
    LevelMainGame* battle = LevelMainGame::Current();
    if (!battle || battle->endBGM || battle->isWin) break;
    const bool rushing = battle->isNowRush;
    const auto start = Clock::now();
    game.BotFrame(frame);
    if (rushing) rush.push_back(Milliseconds(start));
  }
  if (rush.empty()) Fail("the bot's stage had no rush");
  const double median = Median(rush), p99 = Percentile(rush, 0.99);
  std::printf("rushes: %zu frames, median %.3f ms, 99th percentile %.3f ms\n", rush.size(), median, p99);
  return median > 0 ? p99 / median : 0;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

struct Ageing {
  double ratio = 0, residentMb = 0;
};

/// The endless mode played by the bot for `minutes`, with the standard crowd timed after one minute and at the end.
Ageing MeasureAgeing(int minutes) {
  Game game(game_mode::kInfinite, kInfiniteMap, 3);
  game.ArmTheTeam();
  auto crowdNow = [&] {
    const bool stopped = game.manager->isStopSpawn;
    game.LetGo();
    game.ClearCrowd();
    game.Crowd(150);
    const double step = game.StepAndFrame();
    game.ExpectField(150, 0);
    game.ClearCrowd();
    game.manager->isStopSpawn = stopped;
    return step;
  };
  int frame = 0;
  auto play = [&](int untilMinute) {
    for (; frame < untilMinute * 60 * 60; ++frame) game.BotFrame(frame);
  };
  play(1);
  const double early = crowdNow();
  play(std::max(minutes, 1));
  const double late = crowdNow();
  Ageing ageing{early > 0 ? late / early : 0, ResidentMegabytes()};
  std::printf("endless: crowd after 1 min %.3f ms, after %d min %.3f ms; %.0f MB resident\n", early, minutes, late,
              ageing.residentMb);
  return ageing;
}

int Bench(int argc, char** argv) {
  int minutes = 30;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::max(1, std::atoi(argv[i + 1]));
    // One crowd alone, for a profiler.
    if (std::strcmp(argv[i], "--crowd") == 0) {
      MeasureCrowd(std::max(1, std::atoi(argv[i + 1])), false);
      return 0;
    }
  }
  const CrowdFigure small = MeasureCrowd(150, true);
  const CrowdFigure large = MeasureCrowd(1600, false);
  const double spike = MeasureSpike();
  const Ageing ageing = MeasureAgeing(minutes);
  std::printf(
      "{\"crowd_150\": %.2f, \"crowd_1600\": %.2f, \"spike\": %.2f, \"ageing\": %.2f, \"draw_calls\": %d, "
      "\"peak_mb\": %.0f}\n",
      small.battle / small.floor, large.battle / large.floor, spike, ageing.ratio, small.drawCalls, ageing.residentMb);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Bench(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "battle-bench: %s\n", error.what());
    return 1;
  }
}
