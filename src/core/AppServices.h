#pragma once

#include <string>

#include "platform/DeviceInfo.h"

namespace ember {

class ApiTransport;

namespace platform {
class Clock;
class Files;
class Http;
class Links;
class Preferences;
class Settings;
}  // namespace platform

/// What the app hands the game at start: the platform's HTTP client, device store, files, settings and clock,
/// and what it knows of the device.
struct AppServices {
  platform::Http* http = nullptr;
  platform::Preferences* preferences = nullptr;
  platform::Files* files = nullptr;
  platform::Settings* settings = nullptr;
  platform::Clock* clock = nullptr;
  platform::Links* links = nullptr;
  /// Replaces the HTTP client for the server client, as tests do.
  ApiTransport* transport = nullptr;
  platform::DeviceInfo device;
  /// The app's own version text, compared with the server's.
  std::string version = "1.0.0";
  /// Whether the intro run's scenes are registered; without them a new account goes straight to the lobby.
  bool hasIntro = false;
};

}  // namespace ember
