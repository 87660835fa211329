#include "app/App.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/Drawing.h"
#include "app/Version.h"
#include "content/Scenes.h"
#include "core/BackButton.h"
#include "core/MainManager.h"
#include "data/BackupFile.h"
#include "data/ContentFiles.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEvents.h"
#include "engine/util/Errors.h"
#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/PlatformError.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Viewport.h"
#include "platform/Window.h"
#include "server/GameServer.h"

namespace ember {

// Members are declared in the order they are needed, so that they are torn down in reverse.
struct App::Parts {
  AppOptions options;
  const platform::Clock& wallClock;
  platform::Files files;
  std::unique_ptr<platform::FolderLock> folderLock;  // released last
  platform::Settings settings;
  std::unique_ptr<server::GameServer> localServer;  // when no other server is named
  std::string serverAddress;
  std::unique_ptr<platform::Preferences> preferences;
  platform::Http http;
  platform::VirtualClock frameClock;  // moves with the frames, so sound timing never outruns the game
  std::unique_ptr<platform::Audio> audio;
  std::unique_ptr<platform::Ads> ads;
  std::unique_ptr<platform::Clipboard> clipboard;
  platform::Links links;
  platform::DeviceInfo device;
  std::unique_ptr<platform::Graphics> offscreen;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Graphics> windowGraphics;  // dropped before the window
  platform::Input input;
  std::unique_ptr<SoundBank> sounds;
  std::unique_ptr<World> world;
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<UiEvents> ui;
  std::optional<platform::Rect> textArea;  ///< where the window takes text now, if it does
  std::unique_ptr<Drawing> windowDrawing;
  std::unique_ptr<Drawing> offscreenDrawing;
  bool backPressed = false;  // the back key went down since the last frame
  bool shutDown = false;

  ~Parts() {
    // Drawings and modules hold on to the world; the world's components may reach them as they go.
    windowDrawing.reset();
    offscreenDrawing.reset();
    world.reset();
    ui.reset();
    physics.reset();
    sounds.reset();
  }

  Parts(const AppOptions& given, const platform::Clock& clock)
      : options(given),
        wallClock(clock),
        files(platform::Files::DataFolder(given.dataDir), platform::Files::FindAssets()) {}
};

namespace {

void OpenLog(const platform::Files& files, bool verbose) {
  std::error_code error;
  std::filesystem::create_directories(files.Data(), error);
  std::filesystem::permissions(files.Data(), std::filesystem::perms::owner_all, error);
  platform::Log::Open(files.Data(), verbose);
  Errors::SetSink([](const std::string& message) { platform::Log::Error("engine: {}", message); });
}

/// Every picture and sound the manifests name, and every designers' file, must be there: a game with holes in
/// its files would go on with blank screens, empty tables and silence, so it stops at once and says what is
/// missing. The check reads and writes nothing else.
void CheckAssetsComplete(const platform::Files& files) {
  std::vector<std::string> missing;
  for (std::string_view file : ContentFiles::Shipped()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(files.Asset(file), error)) missing.emplace_back(file);
  }
  for (const auto& [folder, list] : {std::pair{"art", "assets"}, std::pair{"audio", "sounds"}}) {
    const std::filesystem::path manifest = files.Asset(folder) / "manifest.json";
    const std::optional<std::string> text = platform::Files::Read(manifest);
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object() || !json.contains(list) || !json[list].is_object()) {
      missing.push_back(fmt::format("{}/manifest.json", folder));
      continue;
    }
    for (const auto& [name, entry] : json[list].items()) {
      const std::string file = entry.is_object() ? entry.value("file", std::string()) : std::string();
      std::error_code error;
      if (!std::filesystem::is_regular_file(files.Asset(folder) / file, error)) {
        missing.push_back(fmt::format("{}/{}", folder, file.empty() ? name : file));
      }
    }
  }
  if (missing.empty()) return;
  throw platform::PlatformError(
      fmt::format("the game's files in {} are incomplete: {} missing or unreadable ({}{}); "
                  "install the game again",
                  files.Assets().string(), missing.size(), missing.front(), missing.size() > 1 ? ", ..." : ""));
}

/// A preference file that was lost, or set aside as damaged, would cost the player the account on the game's own
/// server, and the next lobby would write the new account's id over the backup. The backup file holds the id
/// the lobby last saw, so it is taken back from there first. Only for the own server: the id is the account's
/// whole credential and must not go to another.
void RecoverAccountId(platform::Preferences& store, const std::filesystem::path& dataFolder) {
  if (store.HasKey(prefs::kUuid)) return;
  const std::optional<std::string> kept = platform::Files::Read(dataFolder / BackupFile::kFileName);
  if (!kept || kept->empty()) return;
  store.SetString(prefs::kUuid, *kept);
  platform::Log::Warning("the account id was taken back from {}", BackupFile::kFileName);
}

/// The local server's time is the game's wall clock, so that scripted runs see the same days.
class WallServerClock final : public server::ServerClock {
public:
  explicit WallServerClock(const platform::Clock& clock) : clock_(clock) {}
  std::int64_t NowMicros() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(clock_.Now().time_since_epoch()).count();
  }

private:
  const platform::Clock& clock_;
};

std::unique_ptr<server::GameServer> StartLocalServer(const platform::Files& files, uint64_t seed,
                                                     const platform::Clock& wallClock) {
  server::GameServerConfig config;
  config.database = files.Data() / "emberguard.db";
  config.tables = files.Asset("tables");
  config.settings = server::ReadSettingsFile(files.Asset("settings/server.conf"));
  config.clock = std::make_shared<WallServerClock>(wallClock);
  if (seed) config.random = std::make_shared<server::SeededRandom>(seed);  // scripted runs repeat
  auto local = std::make_unique<server::GameServer>(std::move(config));
  try {
    local->Start();
  } catch (const std::exception& error) {
    throw platform::PlatformError(fmt::format("the game's own server cannot start: {}", error.what()));
  }
  platform::Log::Info("local server at {}", local->ApiAddress());
  return local;
}

/// The back key reaches the game's one back key handler every frame: held while the key is held, and for one
/// frame after a press too short to be seen held.
void FeedBackKey(App::Parts& p) {
  const bool held = std::exchange(p.backPressed, false) || p.input.IsHeld(platform::Key::Back);
  if (!MainManager::Exists()) return;
  Ref<BackButton> key = MainManager::Instance().backButton;
  if (key) p.world->RunGuarded("back key", [&] { key->KeyState(held); });
}

}  // namespace

App::App(const AppOptions& options, const platform::Clock& wallClock)
    : parts_(std::make_unique<Parts>(options, wallClock)) {
  Parts& p = *parts_;
  CheckAssetsComplete(p.files);
  if (!options.headless) {
    // Before the log, which a second copy would otherwise start writing into. Headless runs are the test
    // tool's, which gives each run a folder of its own.
    std::error_code error;
    std::filesystem::create_directories(p.files.Data(), error);
    p.folderLock = std::make_unique<platform::FolderLock>(p.files.Data());
  }
  OpenLog(p.files, options.verbose);
  platform::Log::Info("Emberguard {} starting; data in {}", kVersion, p.files.Data().string());
  if (const int stale = platform::Files::RemoveStaleTemporaries(p.files.Data()))
    platform::Log::Info("removed {} unfinished temporary file(s) of an earlier run", stale);
  p.settings = platform::Settings::Load(p.files.Asset("settings/emberguard.conf"), p.files.Data() / "emberguard.conf");
  if (options.server) {
    p.serverAddress = *options.server;
  } else {
    p.localServer = StartLocalServer(p.files, options.seed, wallClock);
    p.serverAddress = p.localServer->ApiAddress();
  }
  // The local server's port changes at every start; its account stays under one name.
  const std::string preferenceKey = options.server ? p.serverAddress : std::string("local");
  p.preferences =
      std::make_unique<platform::Preferences>(platform::Preferences::FileFor(p.files.Data(), preferenceKey));
  if (!options.server) RecoverAccountId(*p.preferences, p.files.Data());
  if (!options.headless) {
    // First, so that a missing display ends the start with one line before anything else is opened.
    p.window = platform::Window::Open({"Emberguard", p.files.Asset("art/title/app_icon.svg")});
    p.windowGraphics = platform::Graphics::ForWindow(*p.window);
  }
  p.audio = platform::Audio::Open(p.frameClock);
  p.ads = std::make_unique<platform::Ads>(p.frameClock, p.settings.Get("ads.app_id"),
                                          p.settings.Get("ads.rewarded_unit_id"),
                                          p.settings.GetNumber("ads.panel_seconds", 5));
  p.clipboard = options.headless ? platform::Clipboard::InMemory() : platform::Clipboard::System();
  p.device = platform::DeviceInfo::Read();
  if (!options.language.empty()) p.device.language = options.language;
  p.offscreen = platform::Graphics::Offscreen(int(platform::Viewport::kReferenceSize.x) / 2,
                                              int(platform::Viewport::kReferenceSize.y) / 2);

  Services& services = Services::Get();
  services = {};
  services.files = &p.files;
  services.settings = &p.settings;
  services.preferences = p.preferences.get();
  services.http = &p.http;
  services.audio = p.audio.get();
  services.ads = p.ads.get();
  services.clipboard = p.clipboard.get();
  services.links = &p.links;
  services.graphics = p.windowGraphics ? p.windowGraphics.get() : p.offscreen.get();
  services.window = p.window.get();
  services.wallClock = &p.wallClock;
  services.device = &p.device;
  services.serverAddress = p.serverAddress;
  services.ownServer = !options.server;

  p.sounds = std::make_unique<SoundBank>(*p.audio, p.files.Asset("audio"));
  p.world = std::make_unique<World>();
  const uint64_t seed = options.seed ? options.seed : uint64_t(wallClock.Seconds() * 1000);
  p.world->GetRandom().Seed(seed);
  p.physics = std::make_unique<PhysicsWorld>(*p.world);
  p.ui = std::make_unique<UiEvents>(*p.world);
  p.ui->Attach(p.input);
  p.ui->onBack.Add([&p] { p.backPressed = true; });
  p.world->AddHook(World::Phase::BeforeFrame, [&p] { FeedBackKey(p); });
  if (p.windowGraphics) p.windowDrawing = std::make_unique<Drawing>(*p.world, *p.windowGraphics);
  p.offscreenDrawing = std::make_unique<Drawing>(*p.world, *p.offscreen);
  MainManager::appVersion = std::string(kVersion);
  content::RegisterScenes(*p.world);
  content::LoadFirstScene(*p.world);
}

App::~App() {
  Shutdown();
  // The services point into the parts; once those are gone nothing may reach them through a stale pointer.
  const bool ours = Services::Get().files == &parts_->files;
  parts_.reset();
  if (ours) Services::Get() = {};
}

void App::Shutdown() {
  Parts& p = *parts_;
  if (p.shutDown) return;
  p.shutDown = true;
  p.world->Quit();
  if (!p.preferences->Save()) platform::Log::Warning("preferences could not be saved");
  platform::Log::Info("Emberguard stopping");
}

World& App::GetWorld() { return *parts_->world; }

LiveCounts App::CountLive() {
  Parts& p = *parts_;
  return {.objects = p.world->ObjectCount(),
          .callbacks = p.world->CallbackCount(),
          .routines = p.world->RoutineCount(),
          .delayedCalls = p.world->DelayedCallCount(),
          .bodies = p.physics->BodyCount(),
          .requests = p.http.Running(),
          .voices = p.audio->PlayingCount(),
          .clips = p.sounds->LoadedCount(),
          .pictures = p.offscreenDrawing->PictureCount()};
}
platform::Graphics& App::Offscreen() { return *parts_->offscreen; }

platform::Input& App::Input() { return parts_->input; }

void App::Frame() {
  Parts& p = *parts_;
  p.http.Poll();
  p.world->Tick();
  p.frameClock.Advance(Time::kFrame);
  p.audio->Update();
  p.input.EndFrame();
}

platform::FramePixels App::Screenshot() {
  Parts& p = *parts_;
  p.offscreenDrawing->DrawFrame();
  auto image = p.offscreen->ReadPixels();
  p.offscreen->EndFrame();
  return image;
}

void App::FollowTextInput(platform::Window& window) {
  Parts& p = *parts_;
  const std::optional<platform::Rect> area = p.ui->TextArea();
  if (area == p.textArea) return;
  if (area)
    window.StartTextInput(*area);
  else
    window.StopTextInput();
  p.textArea = area;
}

int App::RunWindowed() {
  Parts& p = *parts_;
  if (!p.window) throw platform::PlatformError("the game was started without a window");
  platform::Window& window = *p.window;
  platform::Graphics& graphics = *p.windowGraphics;
  platform::Input& input = p.input;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double owed = 0;
  // The log says when each scene first reaches the screen and when the picture stood still for long, so a
  // slow start or a freezing scene change shows in it with its time.
  constexpr double kLongHoldSeconds = 0.1;
  auto presented = last;
  std::string onScreen;
  while (!input.QuitRequested() && !p.world->QuitRequested()) {
    window.Pump(input);
    const auto now = Clock::now();
    owed += std::chrono::duration<double>(now - last).count();
    last = now;
    // A stall is not made up for: at most a few frames at once, so the game slows instead of skipping.
    owed = std::min(owed, 4.0 * Time::kFrame);
    bool ran = false;
    while (owed >= Time::kFrame) {
      owed -= Time::kFrame;
      Frame();
      ran = true;
    }
    if (ran) {
      FollowTextInput(window);
      p.windowDrawing->DrawFrame();
      graphics.EndFrame();
      p.preferences->Save();  // cheap when nothing changed, and nothing is lost on a kill
      const auto shown = Clock::now();
      const double held = std::chrono::duration<double>(shown - presented).count();
      presented = shown;
      std::string scene = p.world->ActiveSceneName();
      if (held > kLongHoldSeconds)
        platform::Log::Info("the picture stood still for {:.0f} ms, from {} to {}", held * 1000, onScreen, scene);
      if (scene != onScreen) {
        onScreen = std::move(scene);
        platform::Log::Info("scene {} on screen", onScreen);
      }
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  Shutdown();
  return 0;
}

}  // namespace ember
