#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/MainManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"

namespace ember {

/// A hero screen's world: the real root manager, the game's assets and a scripted server.
struct HeroScreenFixture : testing::Test {
  World world;
  testing_net::FakeTransport transport;
  platform::Files files{std::filesystem::temp_directory_path(), platform::Files::FindAssets()};

  /// Points the services at this fixture, and at what `more` adds, and makes the root manager with its children.
  MainManager& StartRoot(const std::function<void(Services&)>& more = {}) {
    Services::Get() = Services{};
    Services::Get().files = &files;
    if (more) more(Services::Get());
    MainManager::transportOverride = &transport;
    MainManager& mm = MainManager::Instance();
    if (!mm.childChildMainManager) mm.InitMainManager();
    return mm;
  }
  /// The lobby's canvas and the pop-up layer on it; a test raises the layer over the screens it builds.
  struct Layers {
    Object& canvas;
    Object& popups;
  };
  Layers LobbyCanvas() {
    Object& canvas = world.Create("LobbyCanvas");
    canvas.Add<Canvas>();
    Object& popups = canvas.Child("Popups");
    RectTransform::Of(popups).Stretch();
    return {canvas, popups};
  }
  void TearDown() override {
    MainManager::ForceClose();
    MainManager::transportOverride = nullptr;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick();
  }
};

}  // namespace ember
