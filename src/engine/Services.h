#pragma once
#include <string>

namespace ember::platform {
class Ads;
class Audio;
class Clipboard;
class Clock;
class Files;
class Graphics;
class Http;
class Links;
class Preferences;
class Settings;
class Window;
struct DeviceInfo;
}  // namespace ember::platform

namespace ember {

/// The outside world as the game reaches it: one of each, owned by the app, which fills this in at start.
/// Tests fill in what they use. A missing service is a null pointer, never a stand-in that pretends.
struct Services {
  platform::Files* files = nullptr;
  platform::Settings* settings = nullptr;
  platform::Preferences* preferences = nullptr;
  platform::Http* http = nullptr;
  platform::Audio* audio = nullptr;
  platform::Ads* ads = nullptr;
  platform::Clipboard* clipboard = nullptr;
  platform::Links* links = nullptr;
  platform::Graphics* graphics = nullptr;  // measures text even when nothing is shown
  platform::Window* window = nullptr;      // none when running without a window
  const platform::Clock* wallClock = nullptr;
  const platform::DeviceInfo* device = nullptr;
  std::string serverAddress;  // the base address that operations are appended to
  bool ownServer = false;     // the game's own server, whose database lies in the player's data folder

  static Services& Get();
};

}  // namespace ember
