/*
 * Runs the real CallApiManager in a real World with the network, the screens and the team replaced
 * by recorders. A test starts a request with Call(), which lands in the transport's list, then
 * answers or fails it; the tick that follows lets the client notice, update the data containers
 * and possibly send more. What the client did is read back from the recorded requests, calls,
 * errors and containers. Time passes only through ticks, so waiting for a retry takes no real
 * seconds.
 */
#pragma once
#include <cstdlib>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CharmContainer.h"
#include "data/DataContainer.h"
#include "data/ImageContainer.h"
#include "data/RelicContainer.h"
#include "data/ShopContainer.h"
#include "data/TeamPassives.h"
#include "data/WeaponContainer.h"
#include "engine/scene/World.h"
#include "net/ApiTransport.h"
#include "net/CallApiManager.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"
#include "platform/Preferences.h"

namespace ember::testing_net {

/// Requests as the server would see them; the test answers them.
class FakeTransport : public ApiTransport {
public:
  struct Request {
    std::string method, url, body, authorization;
    // Shared with the client: the test writes the answer here, and the client reads it from the
    // same object.
    std::shared_ptr<HttpExchange> exchange;
  };
  // Kept in the order they were sent and not removed when answered, so tests can count them and
  // index old ones.
  std::vector<Request> requests;

  std::shared_ptr<HttpExchange> PostJson(const std::string& url, const std::string& body,
                                         const std::string& authorization) override {
    // Returns at once with an exchange that is not done; nothing is answered until the test does
    // it.
    requests.push_back({"POST", url, body, authorization, std::make_shared<HttpExchange>()});
    return requests.back().exchange;
  }
  std::shared_ptr<HttpExchange> Get(const std::string& url) override {
    requests.push_back({"GET", url, "", "", std::make_shared<HttpExchange>()});
    return requests.back().exchange;
  }
  /// The newest request that has no answer yet.
  Request& Open() {
    // Searches from the back, so with several requests open the latest is found. To answer an
    // older one, index requests directly. The reference points into the vector and is invalid once
    // another request is added.
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
      if (!it->exchange->done) return *it;
    }
    // Makes a test stop here when the client did not send the request it expected.
    throw std::logic_error("no open request");
  }
  // Only fills in the exchange and calls nobody; the client sees the result in a later tick.
  void Answer(Request& request, std::string text, api::HttpOutcome outcome = api::HttpOutcome::Success) {
    request.exchange->outcome = outcome;
    request.exchange->text = std::move(text);
    request.exchange->done = true;
  }
};

/// A device store in a file of its own, removed with the harness.
struct TemporaryPreferences {
  std::filesystem::path folder;
  // Must stay below folder, because its path is built from it and members are initialised in
  // declaration order.
  platform::Preferences store;
  TemporaryPreferences() : folder(FreshFolder()), store(folder / "preferences.json") {}
  ~TemporaryPreferences() {
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(folder, ignored);
  }
  /// A new empty folder every time, also across processes and runs that left theirs behind.
  static std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ember-prefs-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the buffer must be writable and the pattern must end
    // in them. It creates the folder itself, which leaves no gap in which another process could
    // take the name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
  }
};

/// Records what the client asked of the pop-ups, the title and the screens.
class Screens : public StartupScreens,
                public ScreenDirectory,
                public LobbyHooks,
                public MailScreen,
                public RelicScreen,
                public RuneScreen,
                public AchieveScreen,
                public TutorialScreen {
public:
  // One list for all the screens, so that the order between them can be checked too. Tests compare
  // these strings exactly; changing the wording of one means changing them.
  std::vector<std::string> calls;
  bool spinner = false;
  std::vector<int> errors;
  // When false, the six getters below return null, as if no lobby screen were loaded. The start-up
  // pop-ups keep working.
  bool hasLobbyScreens = true;

  void ShowSpinner(bool shown) override { spinner = shown; }
  void ErrorPopup(int code) override { errors.push_back(code); }
  void ShowUpdatePopup(const std::string& last, const std::string& app) override {
    calls.push_back("update " + last + " " + app);
  }
  void HideUpdatePopup() override { calls.push_back("hide update"); }
  void ShowMaintenancePopup() override { calls.push_back("maintenance"); }
  void LangCheck() override { calls.push_back("LangCheck"); }

  LobbyHooks* Lobby() override { return hasLobbyScreens ? this : nullptr; }
  MailScreen* Mail() override { return hasLobbyScreens ? this : nullptr; }
  RelicScreen* Relic() override { return hasLobbyScreens ? this : nullptr; }
  RuneScreen* Rune() override { return hasLobbyScreens ? this : nullptr; }
  AchieveScreen* Achieve() override { return hasLobbyScreens ? this : nullptr; }
  TutorialScreen* Tutorial() override { return hasLobbyScreens ? this : nullptr; }

  void YesTouch() override { calls.push_back("YesTouch"); }
  void ResetGold() override { calls.push_back("ResetGold"); }
  void ShowPopupMessage(int n) override { calls.push_back("message " + std::to_string(n)); }
  void HeroTableArrived() override { calls.push_back("hero table"); }

  api::MailListInfo openMail;
  bool mailOpen = false;
  // Hands out the mail only while mailOpen is set; null means that none is open. The client gets
  // the harness's own copy and may write to it.
  api::MailListInfo* CurrentMail() override { return mailOpen ? &openMail : nullptr; }
  void RefreshMailList() override { calls.push_back("RefreshMailList"); }

  void ClearEquipSlots() override { calls.push_back("ClearEquipSlots"); }
  void ShowOwnedRelics(const api::TotalUmulInfo&) override { calls.push_back("ShowOwnedRelics"); }
  void ClearPickFlags() override { calls.push_back("ClearPickFlags"); }
  void ShowDrawResult(const std::string& code, bool copy) override {
    calls.push_back((copy ? "draw copy " : "draw ") + code);
  }

  int selectedRune = 0;
  int backgroundFloor = 0;
  bool backgroundGrows = true;
  int SelectedRuneKey() const override { return selectedRune; }
  void BuildPages(const DataContainer&) override { calls.push_back("BuildPages"); }
  int BackgroundFloor() const override { return backgroundFloor; }
  void BackgroundUp() override {
    calls.push_back("BackgroundUp");
    // With backgroundGrows off, the call is still recorded but BackgroundFloor() keeps its value.
    if (backgroundGrows) ++backgroundFloor;
  }

  void StartOnTutorialTab() override { calls.push_back("achieve tutorial tab"); }
  void TutorialCall() override { calls.push_back("TutorialCall"); }
};

// Notes which passives the client applies and clears, and in what order. For samples only the
// number is kept, for relics only the key.
class Team : public TeamPassives {
public:
  std::vector<std::string> calls;
  void SetSamplePassives(std::span<const ServerRunInfo> infos) override {
    calls.push_back("samples " + std::to_string(infos.size()));
  }
  void ClearRunePassives() override { calls.push_back("clear runes"); }
  void ApplyRunePassive(int key) override { calls.push_back("rune " + std::to_string(key)); }
  void RemoveRelicPassives() override { calls.push_back("clear relics"); }
  void ApplyRelicPassive(int key, float, int) override { calls.push_back("relic " + std::to_string(key)); }
};

/// A world with the server client and everything it reaches, answered by the test.
struct ApiHarness {
  World world;
  FakeTransport transport;
  TemporaryPreferences temporaryStore;
  platform::Preferences& preferences = temporaryStore.store;
  ServerRecords records;
  DataContainer data;
  WeaponContainer weapons;
  CharmContainer charms;
  RelicContainer relics;
  ShopContainer shop;
  ImageContainer images;
  Team team;
  Screens screens;
  std::vector<std::string> log;
  ApiServices services;
  // Owned by the object in the world; the harness only points to it.
  CallApiManager* client = nullptr;

  ApiHarness() {
    // Filled by position, so the order must match the fields of ApiServices. Screens appears twice
    // because it serves as both the start-up pop-ups and the screen directory. The assignment
    // replaces the whole struct, so the callbacks have to be set after it.
    services = {&transport, &preferences, &records, &data, &weapons, &charms,
                &relics,    &shop,        &images,  &team, &screens, &screens};
    // The prefix lets a test see that a code went through this step.
    services.recipherSecureCode = [](const std::string& code) { return "re:" + code; };
    // A fixed clock keeps results independent of the machine's time.
    services.localWallSeconds = [] { return int64_t{0}; };
    services.log = [this](std::string_view line) { log.emplace_back(line); };
    client = &world.Create("ChildMainManager").Add<CallApiManager>();
    client->services = &services;
    client->sVer = "1.0.0";
  }

  /// Writes the shared record and starts the request, as a screen would.
  void Call(std::string apiType, std::string actionType = {}, std::string sender = {}) {
    // All three fields are written, so an omitted argument clears what an earlier call left. Other
    // fields of the record, such as boardType, keep what the test put there.
    client->apiCallData.apiType = std::move(apiType);
    client->apiCallData.actionType = std::move(actionType);
    client->apiCallData.senderName = std::move(sender);
    client->Chain();
  }
  void Answer(std::string text) {
    // Answers the newest open request and throws if there is none. Follow-up requests sent during
    // the tick are already in the list on return.
    transport.Answer(transport.Open(), std::move(text));
    world.Tick();
  }
  void Fail() {
    // A failed connection, as opposed to a reply with an error code in it: this is what makes the
    // client retry.
    transport.Answer(transport.Open(), "", api::HttpOutcome::ConnectionError);
    world.Tick();
  }
  void Seconds(float seconds) {
    // Sixty ticks make a second. Adding 0.5 rounds to the nearest frame, so a product just under a
    // whole number does not lose one: 2.9 gives 174 and 0.1 gives 6, together the 180 of three
    // seconds.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) world.Tick();
  }
  size_t OpenCount() const {
    size_t open = 0;
    for (const auto& request : transport.requests) open += request.exchange->done ? 0 : 1;
    return open;
  }
  // Needs at least one recorded request.
  const std::string& LastUrl() const { return transport.requests.back().url; }
};

}  // namespace ember::testing_net
