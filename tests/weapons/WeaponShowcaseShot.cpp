#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Headless.h"
#include "content/enemies/EnemyShowcaseScene.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/TempFolder.h"
#include "weapons/WeaponManager.h"

namespace ember {
namespace {

/// Each new card weapon alone on the showcase hero at level 5, left to fire into the crowd for a few seconds:
/// weapon_<name>_1.png to _3.png in the test's folder, to judge its look by eye. It must run without an engine error.
TEST(WeaponShowcase, EachWeaponFiresCleanAndLeavesAScreenshot) {
  for (const char* name :
       {"dual_pistols", "card_fan",       "boomerang",   "fireball",   "chain_lightning", "rhino_stampede",
        "spin_shield",  "guided_missile", "icicle_ring", "tsunami",    "reaper_scythe",   "cross_blade",
        "laser",        "poison_area",    "blizzard",    "black_hole", "light_sword",     "meteor",
        "ice_pick",     "meteor_shower",  "sam_launcher"}) {
    Errors::Reset();
    platform::VirtualClock clock;
    platform::TempFolder folder;
    AppOptions options = test::Headless(3, folder.Path());
    App app(options, clock);
    app.GetWorld().RegisterScene(91, "WeaponShowcase", [name](World& world) {
      content::BuildEnemyShowcaseScene(world);
      auto* arsenal = world.FindObjectOfType<WeaponManager>();
      auto* catalogue = world.FindObjectOfType<content::WeaponCatalogue>();
      if (!arsenal || !catalogue) return;
      for (const Ref<WeaponBase>& shown : arsenal->weapons)
        if (shown) shown->Owner().SetActive(false);
      WeaponData& data = *catalogue->Find(name);
      if (WeaponBase* weapon = arsenal->AddWeapon(data, data.upgrades[0].get())) weapon->Upgrade(*data.upgrades[4]);
    });
    app.Frame();
    app.GetWorld().LoadScene(91);
    for (int frame = 0; frame < 60 * 3; ++frame) app.Frame();
    for (int shot = 1; shot <= 3; ++shot) {  // a few moments apart, so that one catches a shot in the air
      for (int frame = 0; frame < 20; ++frame) app.Frame();
      const platform::FramePixels image = app.Screenshot();
      EXPECT_TRUE(image.SavePng(std::string("weapon_") + name + "_" + std::to_string(shot) + ".png"));
    }
    EXPECT_EQ(Errors::Count(), 0) << name;
  }
}

}  // namespace
}  // namespace ember
