#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Drawing.h"
#include "data/LanguageData.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/UiProbe.h"
#include "platform/FramePixels.h"
#include "platform/Graphics.h"

namespace ember {

/// Draws a world off screen at half size and saves each view in the temporary folder's emberguard-looks, to be
/// looked at; a fault a player would see fails the test.
class ScreenShots {
public:
  explicit ScreenShots(World& world) : world_(world) { std::filesystem::create_directories(folder_); }
  ~ScreenShots() {
    if (Services::Get().graphics == graphics_.get()) Services::Get().graphics = nullptr;
  }
  ScreenShots(const ScreenShots&) = delete;
  ScreenShots& operator=(const ScreenShots&) = delete;

  /// Fails on each look fault in the world, then saves `name`.png.
  void Checked(const std::string& name) {
    for (const std::string& fault : UiProbe(world_).LookFaults()) ADD_FAILURE() << name << ": " << fault;
    Save(name);
  }
  /// Saves `name`.png without probing, for a view whose faults another shot already covers.
  void Save(const std::string& name) {
    drawing_.DrawFrame();
    EXPECT_TRUE(graphics_->ReadPixels().SavePng(folder_ / (name + ".png"))) << name;
  }

  /// Runs `shoot` in Korean ("ko") and in English ("en"), then leaves Korean on.
  static void InBothLanguages(const std::function<void(const std::string& tag)>& shoot) {
    for (int language : {0, 1}) {
      SetCurrentLanguage(language);
      shoot(language ? "en" : "ko");
    }
    SetCurrentLanguage(0);
  }

private:
  /// The drawing finds its graphics through the services from the start.
  static std::unique_ptr<platform::Graphics> Installed(std::unique_ptr<platform::Graphics> graphics) {
    Services::Get().graphics = graphics.get();
    return graphics;
  }

  World& world_;
  std::unique_ptr<platform::Graphics> graphics_ = Installed(platform::Graphics::Offscreen(540, 960));
  Drawing drawing_{world_, *graphics_};
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "emberguard-looks";
};

}  // namespace ember
