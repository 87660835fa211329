#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ember {

namespace platform {
class Preferences;
}

class ApiTransport;
class CharmContainer;
class DataContainer;
class ImageContainer;
class RelicContainer;
class ScreenDirectory;
class ShopContainer;
class StartupScreens;
class TeamPassives;
class WeaponContainer;
struct ServerRecords;

/// Everything the server client reaches besides its own record: the HTTP transport, the device store, the
/// records and tables its replies fill, and the screens they refresh. The root manager wires it.
struct ApiServices {
  ApiTransport* transport = nullptr;
  platform::Preferences* preferences = nullptr;
  ServerRecords* records = nullptr;
  DataContainer* data = nullptr;
  WeaponContainer* weapons = nullptr;
  CharmContainer* charms = nullptr;
  RelicContainer* relics = nullptr;
  ShopContainer* shop = nullptr;
  ImageContainer* images = nullptr;
  TeamPassives* team = nullptr;
  StartupScreens* startup = nullptr;
  ScreenDirectory* screens = nullptr;
  /// Deciphers the login reply's secure code with the first pass phrase and enciphers it again with the second;
  /// the empty text when it cannot.
  std::function<std::string(const std::string& code)> recipherSecureCode;
  /// The device's local wall clock, in seconds since 1970-01-01 00:00 of that clock.
  std::function<int64_t()> localWallSeconds;
  /// The debug log. It never receives the session token, the account id, the login reply or a save code.
  std::function<void(std::string_view)> log;
};

}  // namespace ember
