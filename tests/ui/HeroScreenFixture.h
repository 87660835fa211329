#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "core/MainManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"

namespace ember {

/// A hero screen's world: the real root manager, the game's assets and a scripted server.
struct HeroScreenFixture : testing::Test {
  World world;
  testing_net::FakeTransport transport;
  platform::Files files{std::filesystem::temp_directory_path(), platform::Files::FindAssets()};

  /// Points the services at this fixture and makes the root manager with its children.
  MainManager& StartRoot() {
    Services::Get() = Services{};
    Services::Get().files = &files;
    MainManager::transportOverride = &transport;
    MainManager& mm = MainManager::Instance();
    if (!mm.childChildMainManager) mm.InitMainManager();
    return mm;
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
