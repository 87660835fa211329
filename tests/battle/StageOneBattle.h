#pragma once
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/Headless.h"
#include "content/battle/BattleScene.h"
#include "platform/Clock.h"

namespace ember::test {

/// A headless game on `data` whose server never answers, put straight into stage 1's battle in place of the
/// start-up road. Its first frames are the caller's to run.
inline std::unique_ptr<App> StageOneBattle(const platform::Clock& clock, const std::filesystem::path& data, int seed) {
  AppOptions options = Headless(seed, data);
  options.server = "http://127.0.0.1:1/api/";
  auto app = std::make_unique<App>(options, clock);
  content::LoadBattle(app->GetWorld(), 1);
  return app;
}

}  // namespace ember::test
