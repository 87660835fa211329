#include "core/ComeandgoBehaviour.h"
#include "core/DisableAuto.h"
#include "core/ObjectSlotList.h"

#include "engine/scene/World.h"

namespace ember {
namespace {

TEST(ObjectSlotList, TheFirstSlotOfANumberAnswers) {
  World world;
  Object& a = world.Create("a");
  Object& b = world.Create("b");
  ObjectSlotList& list = world.Create("list").Add<ObjectSlotList>();
  list.objectSlots = {{3, &a}, {3, &b}};
  list.Init_ObjectSlotList();
  list.Active_ObjectSlot(3, true);
  list.Active_ObjectSlot(9, true);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_EQ(list.Return_ObjectSlot(9), nullptr);
}

TEST(ComeandgoBehaviour, CrossesItsRangeInTenSeconds) {
  World world;
  Object& decoration = world.Create("bird");
  decoration.SetLocalPosition({-150, 0});
  decoration.Add<ComeandgoBehaviour>();
  for (int frame = 0; frame < 600; ++frame) world.Tick();
  EXPECT_NEAR(decoration.Position().x, 150, 0.6f);
}

TEST(DisableAuto, HidesItsObjectThreeSecondsAfterItShows) {
  World world;
  Object& flash = world.Create("flash");
  flash.Add<DisableAuto>();
  for (int frame = 0; frame < 170; ++frame) world.Tick();
  EXPECT_TRUE(flash.ActiveSelf());
  for (int frame = 0; frame < 20; ++frame) world.Tick();
  EXPECT_FALSE(flash.ActiveSelf());
}

}  // namespace
}  // namespace ember
