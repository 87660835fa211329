#include "Runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "Accounts.h"
#include "Probe.h"
#include "Steering.h"
#include "app/App.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/DPS.h"
#include "battle/GameManager.h"
#include "battle/GetItem.h"
#include "battle/HolderDPS.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "battle/QuestWindow.h"
#include "battle/StageEventManager.h"
#include "battle/StageTime.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/Popups.h"
#include "enemies/Enemy.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/util/Errors.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"
#include "net/CallApiManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/FramePixels.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "quests/QuestIndicator.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_WeaponSelect.h"
#include "ui/lobby/Stage_Btn.h"
#include "ui/lobby/Stage_Page.h"
#include "weapons/WeaponBase.h"

namespace ember::playtest {
namespace {

/// A line that did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr double kFrame = 1.0 / 60.0;
/// The name by which a script expects the fatal error pop-up.
constexpr std::string_view kFatalPopup = "PopupServerError";
/// The name by which a script waits for every table of the login and the lobby's entry.
constexpr std::string_view kGameTables = "GameTables";
// Scripted runs start on the same day, so that dates and cool-downs repeat.
constexpr int64_t kStartSeconds = 1798761600;  // 2027-01-01 00:00:00 UTC

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-play-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  return pattern;
}

float Number(const std::string& word) {
  const float value = ParseFloat(word, NAN);
  if (std::isnan(value)) throw Failure(fmt::format("'{}' is not a number", word));
  return value;
}

}  // namespace

struct Runner::Session {
  platform::VirtualClock clock{platform::Clock::TimePoint(std::chrono::seconds(kStartSeconds))};
  std::filesystem::path data;
  bool ownsData = false;
  std::unique_ptr<App> app;
  Random monkeyRandom;
  int errorsSeen = 0;
  /// Once a line names the fatal pop-up, its showing is what the script waits for, not a failure.
  bool fatalExpected = false;

  Session(const RunOptions& options, AccountKind account) : monkeyRandom(options.seed * 7919 + 1), options_(options) {
    if (options.startSeconds) clock.Set(platform::Clock::TimePoint(std::chrono::seconds(*options.startSeconds)));
    ownsData = !options.dataDir;
    data = ownsData ? FreshFolder() : *options.dataDir;
    if (account == AccountKind::Maxed) {
      // Made on the game's own server before the game starts; another server keeps its own players.
      if (options.server) throw Failure("a maxed account is made on the game's own server only");
      MakeAccount(data, platform::Files::FindAssets(), account, options.seed, kStartSeconds);
    }
    Start();
  }
  /// Quits the game as a player would and starts it again on the same data folder, clock and server.
  void Restart() {
    app->Shutdown();
    app.reset();
    Start();
  }
  void Reseed(uint64_t seed) { options_.seed = seed; }
  ~Session() {
    app.reset();
    std::error_code ignored;
    if (ownsData) std::filesystem::remove_all(data, ignored);
  }

  World& GetWorld() { return app->GetWorld(); }

private:
  void Start() {
    AppOptions appOptions;
    appOptions.headless = true;
    appOptions.dataDir = data;
    appOptions.server = options_.server;
    appOptions.seed = options_.seed;
    appOptions.language = options_.language;
    app = std::make_unique<App>(appOptions, clock);
    Services::Get().http->SetLockstep(true);
    Services::Get().http->DelayReplies(options_.latency);
    Errors::Reset();
    platform::Log::ResetErrorCount();
    errorsSeen = 0;
  }
  RunOptions options_;

public:
  Probe Look() { return Probe(GetWorld()); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(kFrame);
      app->Frame();
      CheckErrors();
      CheckFatal();
    }
  }
  /// The fatal pop-up ends the game for a player; a run that meets it unasked has failed.
  const PopupServerError* Fatal() {
    World& world = GetWorld();
    const auto* popup = world.FindObjectOfType<PopupServerError>(true);
    return popup && popup->shown ? popup : nullptr;
  }
  void CheckFatal() {
    if (fatalExpected) return;
    if (const PopupServerError* popup = Fatal()) {
      std::string message = popup->message;
      std::replace(message.begin(), message.end(), '\n', ' ');
      throw Failure(fmt::format("the fatal error pop-up showed: \"{}\"", message));
    }
  }
  void CheckErrors() {
    const int errors = Errors::Count() + platform::Log::ErrorCount();
    if (errors > errorsSeen) {
      errorsSeen = errors;
      throw Failure("the game logged an error (see the log in the data folder)");
    }
  }
  void Push(const platform::InputEvent& event) { app->Input().Push(event); }
};

Runner::Runner(RunOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}
Runner::~Runner() = default;

namespace {

using Session = Runner::Session;

/// The tables that have not come yet. The login chain goes through the weapons, and the tables after it come
/// one after another (heroes, shop, charms, relics), as do the lobby's relics, quests and runes: each chain
/// goes on only when a reply was handled, so its last table stands for those before it.
std::vector<std::string> TablesMissing() {
  std::vector<std::string> missing;
  if (!MainManager::Exists()) return {"the login"};
  MainManager& root = MainManager::Instance();
  const CallApiManager* api = root.callApiManager.Get();
  if (!api || api->iLoadingCountNow < api->iLoadingStepNum) missing.push_back("the login chain");
  const DataContainer& data = root.dataContainer();
  if (data.characterInfoList.empty()) missing.push_back("heroes");
  if (root.tables->shopContainer.productList.empty()) missing.push_back("shop");
  if (root.tables->relicContainer.relicDataList.empty()) missing.push_back("charms and relics");
  // The runes are asked for once the quests are in; with nothing left in flight their reply is handled too.
  const platform::Http* http = Services::Get().http;
  if (root.records().questList.totalAchieveList.listInfo.empty() || (http && http->Running() > 0))
    missing.push_back("the lobby's relics, quests and runes");
  return missing;
}

bool Shows(Session& session, const Command& command, size_t word) {
  Probe probe = session.Look();
  const std::string& what = command.words.at(word);
  if (!command.quoted.at(word) && what == kFatalPopup) return session.Fatal() != nullptr;
  if (!command.quoted.at(word) && what == kGameTables) return TablesMissing().empty();
  return command.quoted.at(word) ? probe.ShowsText(what) : probe.ShowsObjectOrScene(what);
}

void WaitForTables(Session& session, int seconds) {
  for (int frame = 0; !TablesMissing().empty(); ++frame) {
    if (frame >= seconds * 60) throw Failure("the lobby's tables did not come");
    session.Frames(1);
  }
}

/// Sends one request through the game's own client, as a screen of the game would, and waits for its reply.
void Report(Session& session, const std::function<void(CallApiManager::ApiCallData&)>& fill) {
  CallApiManager* client = MainManager::Instance().callApiManager.Get();
  if (!client) throw Failure("the game has no server client");
  fill(client->apiCallData);
  client->Chain();
  const platform::Http* http = Services::Get().http;
  for (int frame = 0; frame < 2 || (http && http->Running() > 0); ++frame) {
    if (frame >= 30 * 60) throw Failure(fmt::format("the server did not answer {}", client->apiCallData.apiType));
    session.Frames(1);
  }
}

/// A fresh data folder already is a new player, who meets the intro story and the guide. A veteran is one who
/// played the intro, left the guide and won the first three levels of stage 1, which lifts them past level 3
/// and opens every lobby screen: each is reported through the game's own client, as the game reports it, and
/// the game starts again to show the player as the server now has them.
void Account(Session& session, const Command& command) {
  const std::string& kind = command.words[0];
  if (kind == "fresh") return;
  if (kind == "veteran") {
    World& world = session.GetWorld();
    // A new account leaves the title for the intro, or the lobby once the intro was played.
    for (int frame = 0; world.ActiveSceneName() != "04.MainGame" && !TablesMissing().empty(); ++frame) {
      if (frame >= 90 * 60) throw Failure("the title did not let the player in");
      session.Frames(1);
    }
    Report(session, [](CallApiManager::ApiCallData& record) {
      record.apiType = "SetGameResult";
      record.gameCode = "31";
      record.stage = record.stageLevel = record.winlose = record.gameTime = record.gameResource = "0";
      record.gameData = "";
    });
    Report(session, [](CallApiManager::ApiCallData& record) {
      record.apiType = "SetServerUpdate";
      record.actionType = "11";
      record.value1 = record.value2 = record.value3 = record.value4 = "0";
      record.value5 = record.value6 = "";
    });
    for (const char* level : {"1", "2", "3"})
      Report(session, [level](CallApiManager::ApiCallData& record) {
        record.apiType = "SetGameResult";
        record.gameCode = "12";
        record.stage = "1";
        record.stageLevel = level;
        record.winlose = "1";
        record.gameTime = "300";
        record.gameResource = "0";
        record.gameData = "";
      });
    session.Restart();
    session.Frames(1);
    WaitForTables(session, 90);
    return;
  }
  if (kind == "maxed") return;  // made before the game started
  throw Failure(fmt::format("'{}' is not an account (fresh, veteran or maxed)", kind));
}

/// The account of the first line; a script without one plays a new player.
AccountKind AccountOf(const Script& script) {
  if (script.commands.empty() || script.commands.front().verb != "account") return AccountKind::Fresh;
  const std::string& kind = script.commands.front().words[0];
  if (const auto known = AccountKindOf(kind)) return *known;
  throw Failure(fmt::format("'{}' is not an account (fresh, veteran or maxed)", kind));
}

/// Whether the stage map lets the player start this sub-level, as its button does. Pages and buttons count
/// from 0.
bool CanPlay(World& world, int stage, int level) {
  for (const Stage_Btn* button : world.FindObjectsOfType<Stage_Btn>(true)) {
    const Stage_Page* page = button->stage_Page_Parent.Get();
    if (page && page->stageNum == stage - 1 && button->subStageNum == level - 1) return button->isCanPlay;
  }
  return false;
}

/// Goes from the lobby into a battle the way the home screen does: it sets the mode and calls the mode's start
/// operation, and waits for the battle. A start that the lobby refuses fails the line with the lobby's message.
void Enter(Session& session, const Command& command) {
  World& world = session.GetWorld();
  LevelMain* lobby = world.FindObjectOfType<LevelMain>();
  if (world.ActiveSceneName() != "03.Main" || !lobby) throw Failure("a battle is entered from the lobby");
  DataContainer& data = MainManager::Instance().dataContainer();
  const std::string& mode = command.words[0];
  if (mode == "stage") {
    if (command.words.size() < 3) throw Failure("enter takes 'stage <stage> <level>'");
    const int stage = int(Number(command.words[1])), level = int(Number(command.words[2]));
    // A measurement may put a player into a sub-level they have not reached, to see how far from it they are;
    // the lobby then starts it as its map would.
    const bool unopened = command.words.size() > 3 && command.words[3] == "unopened";
    if (command.words.size() > 3 && !unopened) throw Failure("enter stage takes 'unopened' after the level");
    // The map marks its buttons once every page and the player's record are in, as a player waits to see.
    for (int frame = 0; !CanPlay(world, unopened ? 1 : stage, unopened ? 1 : level); ++frame) {
      if (frame >= 600) throw Failure(fmt::format("stage {}-{} is not open to this player yet", stage, level));
      session.Frames(1);
    }
    data.gameMode = GameMode::MissionMode;
    data.SetSelectedStage(stage, level);
    lobby->StartMissoin();
  } else if (mode == "infinite") {
    // As the home screen's button: the mode changes only when the start will go ahead.
    if (data.userFood >= 1 && !data.GetAttackTeam()[0].empty()) data.gameMode = GameMode::InfiniteMode;
    lobby->StartInfiniteMode();
  } else if (mode == "cow") {
    // No screen leads to the cow and opponent modes: the mode is set as a debug start would, then the lobby's
    // own start runs.
    data.gameMode = GameMode::CowMode;
    lobby->StartCowMode();
  } else if (mode == "opponent") {
    data.gameMode = GameMode::PvpMode;
    lobby->StartPvpMode();
  } else {
    throw Failure("enter takes 'stage <stage> <level> [unopened]', 'infinite', 'opponent' or 'cow'");
  }
  for (int frame = 0; world.ActiveSceneName() != "04.MainGame"; ++frame) {
    if (lobby->popupShown) throw Failure(fmt::format("the lobby refused: \"{}\"", lobby->popupMessage));
    if (frame >= 600) throw Failure("the battle did not load");
    session.Frames(1);
  }
}

Probe::Control Pressable(Session& session, const Command& command) {
  Probe probe = session.Look();
  Probe::Control control;
  if (!probe.FindControl(command.words[0], command.quoted[0], control))
    throw Failure(fmt::format("no visible control {}", command.words[0]));
  const std::string why = probe.WhyNotPressable(control);
  if (!why.empty()) throw Failure(fmt::format("cannot press {}: {}", command.words[0], why));
  return control;
}

void Tap(Session& session, const Command& command) {
  const auto control = Pressable(session, command);
  using Phase = platform::PointerEvent::Phase;
  session.Push(platform::PointerEvent{Phase::Down, 0, control.center});
  session.Frames(1);
  session.Push(platform::PointerEvent{Phase::Up, 0, control.center});
  session.Frames(1);
}

void Drag(Session& session, const Command& command) {
  const auto control = Pressable(session, command);
  const glm::vec2 by{Number(command.words[1]), Number(command.words[2])};
  using Phase = platform::PointerEvent::Phase;
  constexpr int kSteps = 12;
  session.Push(platform::PointerEvent{Phase::Down, 0, control.center});
  session.Frames(1);
  for (int step = 1; step <= kSteps; ++step) {
    session.Push(platform::PointerEvent{Phase::Move, 0, control.center + by * (float(step) / kSteps)});
    session.Frames(1);
  }
  session.Push(platform::PointerEvent{Phase::Up, 0, control.center + by});
  session.Frames(1);
}

void Key(Session& session, platform::Key key) {
  session.Push(platform::KeyEvent{key, true, false});
  session.Frames(1);
  session.Push(platform::KeyEvent{key, false, false});
  session.Frames(1);
}

// The stick is held by a second finger, so that taps can go on meanwhile.
void Stick(Session& session, const Command& command) {
  const glm::vec2 direction{Number(command.words[0]), Number(command.words[1])};
  Joystick* stick = session.GetWorld().FindObjectOfType<Joystick>();
  if (!stick) throw Failure("there is no joystick on screen");
  using Phase = platform::PointerEvent::Phase;
  const glm::vec2 center = RectTransform::Of(stick->Owner()).ScreenCenter();
  constexpr int64_t kFinger = 1;
  if (stick->IsHeld()) {
    session.Push(platform::PointerEvent{Phase::Up, kFinger, center});
    session.Frames(1);
  }
  if (direction == glm::vec2{0, 0}) return;
  session.Push(platform::PointerEvent{Phase::Down, kFinger, center});
  session.Frames(1);
  const glm::vec2 screenward{direction.x, -direction.y};  // the screen's y grows downwards
  session.Push(platform::PointerEvent{Phase::Move, kFinger, center + screenward * stick->radius * 1.5f});
  session.Frames(1);
}

/// The finger that holds the stick while the bot plays: pressed on the stick's centre, then moved to point.
class StickFinger {
public:
  explicit StickFinger(Session& session) : session_(session) {}
  /// Points the stick; a zero direction lets go. Pushes events for the next frame.
  void Point(glm::vec2 direction) {
    Joystick* stick = session_.GetWorld().FindObjectOfType<Joystick>();
    using Phase = platform::PointerEvent::Phase;
    if (!stick || direction == glm::vec2{0, 0}) {
      Release();
      return;
    }
    const glm::vec2 center = RectTransform::Of(stick->Owner()).ScreenCenter();
    if (!down_ || !stick->IsHeld()) {
      if (down_) session_.Push(platform::PointerEvent{Phase::Up, kFinger, at_});
      session_.Push(platform::PointerEvent{Phase::Down, kFinger, center});
      down_ = true;
    }
    at_ = center + glm::vec2{direction.x, -direction.y} * stick->radius * 1.5f;  // the screen's y grows downwards
    session_.Push(platform::PointerEvent{Phase::Move, kFinger, at_});
  }
  void Release() {
    if (down_) session_.Push(platform::PointerEvent{platform::PointerEvent::Phase::Up, kFinger, at_});
    down_ = false;
  }

private:
  static constexpr int64_t kFinger = 1;
  Session& session_;
  bool down_ = false;
  glm::vec2 at_{0, 0};
};

/// Where the enemies of one side of the split stand: the bosses, or all the others. A boss is one the game
/// calls so, or one that would take the leader's blows by the dozen (the intro's, which cannot fall).
std::vector<glm::vec2> PositionsOf(const std::vector<Enemy*>& enemies, bool bosses, int leaderAttack) {
  std::vector<glm::vec2> positions;
  for (const Enemy* enemy : enemies) {
    const bool boss = enemy->enemyTypeState == Enemy::EnemyType::Boss || enemy->stats.hp > 24 * leaderAttack;
    if (boss == bosses) positions.push_back(enemy->Owner().Position());
  }
  return positions;
}

/// The stage clock of the battle, or 0 when there is none.
float BattleTime() {
  LevelMainGame* battle = LevelMainGame::Current();
  const StageEventManager* events = battle ? battle->stageEventManager.Get() : nullptr;
  const StageTime* clock = events ? events->stageTime.Get() : nullptr;
  if (!clock) return 0;
  return BattleRun::Current().gameMode == game_mode::kInfinite ? clock->infiniteTime : clock->time;
}

/// The bot: steers by the stick alone (or, told to stand still, never touches it), takes the first card of
/// every offer, and stops at the result screen or when the time is up. Prints how the battle stands, with the
/// team's level, the kills and the stage times at which the cards were offered, which is what balancing a
/// stage needs to know.
void Autoplay(Session& session, const Command& command, std::ostream& out) {
  World& world = session.GetWorld();
  if (!LevelMainGame::Current()) throw Failure("autoplay plays a battle: enter one first");
  const bool still = command.words.size() > 1;
  if (still && command.words[1] != "still") throw Failure("autoplay takes seconds and, to stand still, 'still'");
  const int frames = int(std::lround(Number(command.words[0]) * 60));
  constexpr int kSteerEvery = 6;
  StickFinger finger(session);
  int cardWait = 0;
  bool offerSeen = false;
  std::vector<float> offers;
  float middleBossDown = -1;
  // The screens live as long as the battle: found once, not searched for every frame.
  Ref<UI_GameResult> result = world.FindObjectOfType<UI_GameResult>();
  Ref<UI_WeaponSelect> cards = world.FindObjectOfType<UI_WeaponSelect>();
  for (int frame = 0; frame < frames; ++frame) {
    LevelMainGame* battle = LevelMainGame::Current();
    if (!battle) break;
    if (result && result->IsOpen()) break;
    if (middleBossDown < 0 && battle->isMiddleBossClear) middleBossDown = BattleTime();
    const bool offerOpen = cards && cards->IsOpen();
    if (offerOpen && !offerSeen) offers.push_back(BattleTime());
    offerSeen = offerOpen;
    if (offerOpen) {
      finger.Release();
      Probe::Control card;
      Probe probe = session.Look();
      if (probe.FindControl("Card1", false, card) && probe.WhyNotPressable(card).empty()) {
        using Phase = platform::PointerEvent::Phase;
        session.Push(platform::PointerEvent{Phase::Down, 0, card.center});
        session.Frames(1);
        session.Push(platform::PointerEvent{Phase::Up, 0, card.center});
        cardWait = 0;
      } else if (++cardWait > 600) {
        throw Failure("the cards were offered but none could be pressed for 10 s");
      }
    } else if (!still && frame % kSteerEvery == 0 && battle->playerMove) {
      const std::vector<Enemy*> all = world.FindObjectsOfType<Enemy>();
      const Character* leader = battle->character.Get();
      const DPS* sheet = leader ? leader->Sheet() : nullptr;
      const int attack = std::max(1, sheet ? sheet->DPS_AllAttackPoint() : 1);
      const std::vector<glm::vec2> enemies = PositionsOf(all, false, attack), bosses = PositionsOf(all, true, attack);
      std::vector<glm::vec2> pickUps;
      for (const GetItem* item : world.FindObjectsOfType<GetItem>()) pickUps.push_back(item->Owner().Position());
      // The quest's goal targets are the ones an arrow points to: those to break first, as a player goes for
      // the enemy fort rather than standing by their own, then those to guard.
      std::vector<glm::vec2> goals, guarded;
      for (const QuestIndicator* arrow : world.FindObjectsOfType<QuestIndicator>())
        (arrow->Owner().Get<Enemy>() ? goals : guarded).push_back(arrow->Position());
      if (goals.empty()) goals = guarded;
      Steering steering;
      steering.team = battle->playerMove->Owner().Position();
      steering.home = battle->safeZone ? battle->safeZone->Position() : glm::vec2{0, 0};
      if (leader && leader->maxHp > 0) steering.health = float(leader->currentHp) / float(leader->maxHp);
      steering.enemies = enemies;
      steering.bosses = bosses;
      steering.pickUps = pickUps;
      steering.goals = goals;
      finger.Point(steering.Direction());
    }
    session.Frames(1);
  }
  finger.Release();
  session.Frames(1);
  LevelMainGame* battle = LevelMainGame::Current();
  const char* outcome = !battle ? "running" : battle->isWin ? "win" : battle->isGameOver ? "loss" : "running";
  const GameManager* registry = GameManager::instance.Get();
  const Level* level = registry ? registry->Owner().Get<Level>() : nullptr;
  std::string when;
  for (float time : offers) when += fmt::format(" {:.0f}", time);
  out << fmt::format("outcome: {} at {:.1f} s, level {}, {} kills\n", outcome, BattleTime(), level ? level->level : 0,
                     registry ? registry->slainedEnemyValue : 0);
  if (middleBossDown >= 0) out << fmt::format("middle boss down at {:.0f} s\n", middleBossDown);
  out << "cards at (s):" << (when.empty() ? " none" : when) << "\n";
}

/// Starts a quest in the running battle at once, as the timeline does after its announcement.
void StartQuest(const Command& command) {
  LevelMainGame* battle = LevelMainGame::Current();
  QuestWindow* quests = battle ? battle->questManager.Get() : nullptr;
  if (!quests) throw Failure("quest starts a quest in a battle: enter one first");
  quests->StartQuest(int(std::lround(Number(command.words[0]))), int(std::lround(Number(command.words[1]))));
  if (!quests->HasRunningQuest()) throw Failure(fmt::format("quest {} did not start", command.words[0]));
}

void LookAround(Session& session, std::ostream& out) {
  Probe probe = session.Look();
  out << "scene: " << session.GetWorld().ActiveSceneName() << "\n";
  if (session.Fatal()) out << "  fatal error pop-up\n";
  for (const std::string& text : probe.Texts()) out << "  text: \"" << text << "\"\n";
  for (const auto& control : probe.Controls())
    out << "  control: " << control.name << (control.interactable ? "" : " (disabled)") << "\n";
  for (const std::string& fault : UiProbe(session.GetWorld()).LookFaults()) out << "  look fault: " << fault << "\n";
}

/// The numbers the battle plays with, member by member: the stat sheet of its position (the heroes, their
/// perks, the runes and the relics summed) and its weapons' cool-downs.
void Stats(Session& session, std::ostream& out) {
  GameManager* battle = session.GetWorld().FindObjectOfType<GameManager>();
  if (!LevelMainGame::Current() || !battle || !battle->holderDPS) throw Failure("stats are read in a battle");
  for (size_t i = 0; i < battle->teamMembers.size(); ++i) {
    Object* member = battle->teamMembers[i].Get();
    const Character* character = member ? member->Get<Character>() : nullptr;
    if (!character || !member->ActiveInHierarchy() || i >= battle->holderDPS->dps_Members.size()) continue;
    const DPS& sheet = battle->holderDPS->SheetAt(int(i));
    out << fmt::format("member {}: hp {}, attack {}, defense {}, critical {:.3f}, skill cool-down {:.3f}\n", i + 1,
                       character->maxHp, sheet.DPS_AllAttackPoint(), sheet.DPS_Defense(), sheet.allCriticalHitPercent,
                       sheet.DPS_AttackCoolTime());
    for (const WeaponBase* weapon : member->GetAllInChildren<WeaponBase>()) {
      const std::string name = weapon->weaponData ? weapon->weaponData->Name : "?";
      out << fmt::format("  weapon {}: cool-down {:.3f}\n", name, weapon->GetCooldownTime());
    }
  }
}

/// What the game holds alive after drawing the frame once, to compare a session's start with its end; then the
/// caches, which fill up to the assets the session has met and stop there.
void Census(Session& session, std::ostream& out) {
  session.app->Screenshot();
  const LiveCounts live = session.app->CountLive();
  out << fmt::format(
      "live: {} objects, {} callbacks, {} routines, {} delayed calls, {} bodies, {} requests, {} voices\n",
      live.objects, live.callbacks, live.routines, live.delayedCalls, live.bodies, live.requests, live.voices);
  out << fmt::format("cached: {} clips, {} pictures\n", live.clips, live.pictures);
}

void Shot(Session& session, const Command& command) {
  const std::filesystem::path file = command.words[0];
  std::error_code ignored;  // a folder that cannot be made shows as the write's failure below
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (!session.app->Screenshot().SavePng(file)) throw Failure(fmt::format("cannot write {}", command.words[0]));
}

// Random taps, drags and back presses; never the confirmation of a quit.
void Monkey(Session& session, const Command& command) {
  const int actions = int(Number(command.words[0]));
  for (int i = 0; i < actions; ++i) {
    Probe probe = session.Look();
    std::vector<Probe::Control> controls;
    for (auto& control : probe.Controls())
      if (control.name.find("Quit") == std::string::npos && control.name.find("Exit") == std::string::npos &&
          probe.WhyNotPressable(control).empty())
        controls.push_back(control);
    const int roll = session.monkeyRandom.Range(0, 10);
    using Phase = platform::PointerEvent::Phase;
    if (roll == 0 || controls.empty()) {
      Key(session, platform::Key::Back);
    } else {
      const auto& control = controls[size_t(session.monkeyRandom.Range(0, int(controls.size())))];
      session.Push(platform::PointerEvent{Phase::Down, 0, control.center});
      session.Frames(1);
      if (roll == 1) {
        const glm::vec2 by{session.monkeyRandom.Range(-300.0f, 300.0f), session.monkeyRandom.Range(-300.0f, 300.0f)};
        session.Push(platform::PointerEvent{Phase::Move, 0, control.center + by});
        session.Frames(1);
      }
      session.Push(platform::PointerEvent{Phase::Up, 0, control.center});
      session.Frames(1);
    }
    session.Frames(session.monkeyRandom.Range(5, 40));
  }
}

/// Whether the lobby's home page is in front: its tab is the current one and nothing covers the top bar.
bool HomeShown(Session& session) {
  if (session.GetWorld().ActiveSceneName() != "03.Main" || session.Fatal()) return false;
  Probe probe = session.Look();
  Probe::Control tab, profile;
  return probe.FindControl("MainHome", false, tab) && !tab.interactable &&
         probe.FindControl("Profile", false, profile) && probe.WhyNotPressable(profile).empty();
}

/// Goes back to the lobby's home page from wherever the game stands, by what a player sees: in a battle the
/// first card of an offer, the result screen's way out, the pause screen's Lobby or the pause button; in the
/// lobby the home tab and the close buttons; the back key when nothing of these is offered. A state that does
/// not let the player out within the time fails the line and prints what the screen shows.
void Home(Session& session, const Command& command, std::ostream& out) {
  const int frames = int(std::lround((command.words.empty() ? 60 : Number(command.words[0])) * 60));
  // Ways out by the names of their controls, the most direct first.
  static const std::vector<std::string> kWaysOut = {"Card1", "Complete", "Lobby", "MainHome",
                                                    "Close", "Cancel",   "No",    "Pause"};
  int attempt = 0;
  for (int frame = 0; !HomeShown(session); frame += 30, ++attempt) {
    if (frame >= frames) {
      LookAround(session, out);
      throw Failure(fmt::format("the home page was not reached within {} s", frames / 60));
    }
    Probe probe = session.Look();
    const std::vector<Probe::Control> controls = probe.Controls();
    Probe::Control way;
    bool found = false;
    // Every third attempt is the back key, so that a screen offering only an unhelpful button still gets it.
    for (size_t name = 0; name < kWaysOut.size() && !found && attempt % 3 != 2; ++name) {
      for (const Probe::Control& control : controls) {
        if (control.name == kWaysOut[name] && probe.WhyNotPressable(control).empty()) {
          way = control;
          found = true;
          break;
        }
      }
    }
    if (found) {
      using Phase = platform::PointerEvent::Phase;
      session.Push(platform::PointerEvent{Phase::Down, 0, way.center});
      session.Frames(1);
      session.Push(platform::PointerEvent{Phase::Up, 0, way.center});
      session.Frames(1);
    } else {
      Key(session, platform::Key::Back);
    }
    session.Frames(28);
  }
}

void Execute(Session& session, const Command& command, std::ostream& out) {
  const std::string& verb = command.verb;
  if ((verb == "until" || verb == "expect") && !command.quoted[0] && command.words[0] == kFatalPopup)
    session.fatalExpected = true;
  if (verb == "account") {
    Account(session, command);
  } else if (verb == "enter") {
    Enter(session, command);
  } else if (verb == "wait") {
    session.Frames(int(std::lround(Number(command.words[0]) * 60)));
  } else if (verb == "until") {
    const float seconds = command.words.size() > 1 ? Number(command.words[1]) : 30;
    const int frames = int(std::lround(seconds * 60));
    for (int frame = 0; !Shows(session, command, 0); ++frame) {
      if (frame >= frames) {
        std::string why;
        if (!command.quoted[0] && command.words[0] == kGameTables)
          for (const std::string& table : TablesMissing()) why += (why.empty() ? " (missing: " : ", ") + table;
        throw Failure(
            fmt::format("{} did not show within {} s{}", command.words[0], seconds, why.empty() ? "" : why + ")"));
      }
      session.Frames(1);
    }
  } else if (verb == "expect") {
    if (!Shows(session, command, 0)) throw Failure(fmt::format("{} is not shown", command.words[0]));
  } else if (verb == "absent") {
    if (Shows(session, command, 0)) throw Failure(fmt::format("{} is shown", command.words[0]));
  } else if (verb == "reads") {
    if (!session.Look().Reads(command.words[0], command.words[1]))
      throw Failure(fmt::format("{} does not read \"{}\"", command.words[0], command.words[1]));
  } else if (verb == "disabled") {
    Probe::Control control;
    if (!session.Look().FindControl(command.words[0], command.quoted[0], control))
      throw Failure(fmt::format("no visible control {}", command.words[0]));
    if (control.interactable) throw Failure(fmt::format("{} can be pressed", command.words[0]));
  } else if (verb == "tap") {
    Tap(session, command);
  } else if (verb == "drag") {
    Drag(session, command);
  } else if (verb == "type") {
    std::string text;
    for (const std::string& word : command.words) text += (text.empty() ? "" : " ") + word;
    session.Push(platform::TextEvent{text});
    session.Frames(1);
  } else if (verb == "back") {
    Key(session, platform::Key::Back);
  } else if (verb == "stick") {
    Stick(session, command);
  } else if (verb == "look") {
    LookAround(session, out);
  } else if (verb == "shot") {
    Shot(session, command);
  } else if (verb == "autoplay") {
    Autoplay(session, command, out);
  } else if (verb == "monkey") {
    Monkey(session, command);
  } else if (verb == "census") {
    Census(session, out);
  } else if (verb == "home") {
    Home(session, command, out);
  } else if (verb == "stats") {
    Stats(session, out);
  } else if (verb == "restart") {
    session.Restart();
    session.Frames(1);  // the first scene is built at the end of the first frame
  } else if (verb == "quest") {
    StartQuest(command);
    session.Frames(1);
  } else {
    throw Failure(fmt::format("'{}' needs parts of the game that this build does not have yet", verb));
  }
}

}  // namespace

int Runner::Run(const Script& script) {
  session_.reset();
  try {
    session_ = std::make_unique<Session>(options_, AccountOf(script));
  } catch (const Failure& failure) {
    out_ << fmt::format("line 1: {}: {}\n", script.commands.front().source, failure.what());
    return 1;
  }
  try {
    session_->Frames(1);  // the first scene is built at the end of the first frame
  } catch (const Failure& failure) {
    out_ << "start: " << failure.what() << "\n";
    return 1;
  }
  return Continue(script);
}

int Runner::Continue(const Script& script) {
  if (!session_) return Run(script);
  for (const Command& command : script.commands) {
    try {
      Execute(*session_, command, out_);
    } catch (const Failure& failure) {
      out_ << fmt::format("line {}: {}: {}\n", command.line, command.source, failure.what());
      return 1;
    }
  }
  return 0;
}

bool Runner::Request(const std::function<void(api::ApiCallData&)>& fill) {
  if (!session_) {
    out_ << "request: no game is running\n";
    return false;
  }
  try {
    Report(*session_, fill);
    return true;
  } catch (const Failure& failure) {
    out_ << "request: " << failure.what() << "\n";
    return false;
  }
}

std::filesystem::path Runner::DataFolder() const { return session_ ? session_->data : std::filesystem::path(); }

void Runner::Reseed(uint64_t seed) {
  options_.seed = seed;
  if (session_) session_->Reseed(seed);
}

}  // namespace ember::playtest
