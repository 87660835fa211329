/*
 * Builds the community screens for a test and lets it play the server. The constructor puts its
 * own services and transport in place, starts the root, then builds the screens on a canvas; the
 * destructor takes these down again. A test acts on a screen, finds the resulting request by
 * operation name, and answers it, after which one frame runs.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content/screens/community/CommunityScreens.h"
#include "core/MainManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/ApiHarness.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"

namespace ember::testing_ui {

/// The community screens on a canvas of their own, with the real root, server client and reply handlers, and
/// a transport that the test answers.
struct CommunityWorld {
  testing_net::FakeTransport transport;
  // Stands before files, which is built from its folder. Members die in reverse order, so the
  // world goes while the files, store and transport still exist.
  testing_net::TemporaryPreferences store;
  platform::Files files{store.folder, platform::Files::FindAssets()};
  std::unique_ptr<platform::Clipboard> clipboard = platform::Clipboard::InMemory();
  World world;
  MainManager* mm = nullptr;
  Object* canvas = nullptr;
  content::CommunityScreens screens;

  CommunityWorld() {
    // Services are global, so whatever an earlier test left is cleared first.
    Services::Get() = Services{};
    Services::Get().files = &files;
    Services::Get().preferences = &store.store;
    Services::Get().clipboard = clipboard.get();
    // Put in place before the root is asked for and initialised, so that its requests come to this
    // transport.
    MainManager::transportOverride = &transport;
    mm = &MainManager::Instance();
    mm->InitMainManager();
    canvas = &world.Create("Canvas");
    canvas->Add<Canvas>();
    RectTransform::Of(*canvas).Stretch();
    Object& popups = canvas->Child("Popups");
    RectTransform::Of(popups).Stretch();
    screens = content::BuildCommunityScreens(*canvas, popups);
    world.Tick();
  }
  ~CommunityWorld() {
    MainManager::ForceClose();
    // The override is static and would otherwise point at a member of a destroyed fixture.
    MainManager::transportOverride = nullptr;
    Services::Get() = Services{};
  }

  /// The newest unanswered request to this operation; a copy, since the list grows as requests go out.
  testing_net::FakeTransport::Request Open(std::string_view apiType) {
    // Walks from the back to meet the newest request first. The name must end the address, so
    // "GetUserInfo" does not match a request to "GetUserInfoTarget".
    for (auto it = transport.requests.rbegin(); it != transport.requests.rend(); ++it) {
      if (!it->exchange->done && it->url.ends_with(apiType)) return *it;
    }
    throw std::logic_error("no open request to " + std::string(apiType));
  }
  bool HasOpen(std::string_view apiType) const {
    for (const auto& request : transport.requests) {
      if (!request.exchange->done && request.url.ends_with(apiType)) return true;
    }
    return false;
  }
  void Answer(testing_net::FakeTransport::Request request, std::string text) {
    transport.Answer(request, std::move(text));
    // One frame runs so that work the reply leaves for the next tick is done before the test
    // looks.
    world.Tick();
  }
  void Answer(std::string_view apiType, std::string text) { Answer(Open(apiType), std::move(text)); }
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame at 60 a second: a product of 5.9999 still gives 6
    // frames, where a plain cast would give 5.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) world.Tick();
  }
};

}  // namespace ember::testing_ui
