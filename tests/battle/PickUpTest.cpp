/*
 * Tests the pick-up pool, what collecting a pick-up does, and the ring of damage numbers. The
 * fixture wires a small battle by hand: a stat sheet, a leader with Coins, a controller that
 * counts them and a pool that copies a template. A test places a pick-up through the pool and
 * collects it through Collectable, then reads the coin count or whether the entry is free again.
 * The message test builds its own world, as it needs none of this.
 */
#include <gtest/gtest.h>

#include "battle/Character.h"
#include "battle/Coins.h"
#include "battle/GameManager.h"
#include "battle/GetItem.h"
#include "battle/HolderDPS.h"
#include "battle/LevelMainGame.h"
#include "battle/MessageSystem.h"
#include "battle/PickUp.h"
#include "battle/PickUpEffects.h"
#include "battle/PickUpItemType.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"

namespace ember {
namespace {

/// A battle with a leader whose gold bonus is +50 %, and a pool of pick-ups with a coin and an empty kind.
class PickUpTest : public ::testing::Test {
protected:
  World world;
  GameManager* battle = nullptr;
  LevelMainGame* controller = nullptr;
  PickUpHolder* pool = nullptr;

  void SetUp() override {
    Errors::Reset();
    auto& holder = world.Create("HolderDPS").Add<HolderDPS>();
    // The bonus sits in slot 0, the sheet of the leader created below. One coin is therefore worth
    // 1.5 before truncation.
    holder.SheetAt(0).plus_GetGoldPer = 0.5f;
    battle = &world.Create("GameManager").Add<GameManager>();
    controller = &world.Create("LevelMainGame").Add<LevelMainGame>();
    Object& leader = world.Create("PlayerCharacter_1");
    leader.Add<Character>().coins = leader.Add<Coins>();
    battle->currentCenterCharacter = leader;

    Object& templates = world.Create("Templates");
    // The inactive parent keeps the templates themselves out of play. They serve only as something
    // to copy.
    templates.SetActive(false);
    Object& root = templates.Child("PickUp");
    auto& kinds = root.Add<PickUpItemType>();
    Object& coin = root.Child("coin");
    coin.Add<GetItem>().ItemNameState = GetItem::ItemState::Coin;
    coin.Add<PickUp>();
    coin.Add<CoinPickUp>().count = 1;
    Object& empty = root.Child("empty");
    empty.Add<GetItem>().ItemNameState = GetItem::ItemState::None;
    empty.Add<PickUp>();
    // The kinds are linked to their children here, and the pool gets its template below, both
    // before the tick, so that the copies are made from a finished template.
    kinds.coin = coin;
    kinds.empty = empty;
    pool = &world.Create("Pool").Add<PickUpHolder>();
    pool->pickUp = root;
    // Lets the components start. After it the pool holds its ten entries, which the first test
    // relies on.
    world.Tick();
  }
  // Fails a test that logged an error since SetUp, even if its own checks passed.
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }

  // A placed entry has one child for each kind. The kind it was placed as selects the child whose
  // PickUp can be collected.
  PickUp& Collectable(PickUpItemType& placed) { return *placed.ChildOf(placed.E_ItemContentsType)->Get<PickUp>(); }
};

TEST_F(PickUpTest, ThePoolTakesItsLastFreeEntryAndGrowsByOneWhenAllAreOut) {
  ASSERT_EQ(pool->pickUpPool.size(), 10u);
  PickUpItemType& first = pool->UsePickUpObject({1, 2}, PickUpItemType::ItemContentsType::Coin);
  // The search runs from the back: of the free entries 0 to 9, number 9 goes out first.
  EXPECT_EQ(&first, pool->pickUpPool[9].Get());
  EXPECT_EQ(first.Owner().Position(), glm::vec2(1, 2));
  // Nine of these ten calls use up entries 8 to 0. The tenth finds nothing free and adds entry 10.
  for (int i = 0; i < 10; ++i) pool->UsePickUpObject({0, 0}, PickUpItemType::ItemContentsType::Coin);
  EXPECT_EQ(pool->pickUpPool.size(), 11u);
  // Collecting frees entry 9 while the other ten stay out, so the next request must return this
  // same object and leave the size at 11.
  Collectable(first).GetPickUp();
  EXPECT_EQ(&pool->UsePickUpObject({0, 0}, PickUpItemType::ItemContentsType::Coin), &first);
  EXPECT_EQ(pool->pickUpPool.size(), 11u);
}

TEST_F(PickUpTest, CoinsTakeTheLeadersGoldBonusTruncated) {
  PickUpItemType& placed = pool->UsePickUpObject({0, 0}, PickUpItemType::ItemContentsType::Coin);
  Collectable(placed).GetPickUp();
  EXPECT_EQ(controller->coinCount, 1);  // 1.5 coins count as 1
  battle->currentCenterCharacter->Get<Coins>()->Add(50);
  // 50 coins with the bonus make 75, on top of the 1 already counted.
  EXPECT_EQ(controller->coinCount, 76);
  // Being inactive is what marks an entry as free for the pool.
  EXPECT_FALSE(placed.Owner().ActiveSelf());
}

TEST_F(PickUpTest, APickUpWithoutAnEffectIsCollectedAndFreed) {
  PickUpItemType& placed = pool->UsePickUpObject({0, 0}, PickUpItemType::ItemContentsType::Empty);
  Collectable(placed).GetPickUp();
  // The empty kind has no effect component, yet its entry must still go back to the pool.
  // Otherwise each one would take up a place for good.
  EXPECT_FALSE(placed.Owner().ActiveSelf());
  EXPECT_EQ(controller->coinCount, 0);
}

TEST_F(PickUpTest, AMagnetPullsOnlyWhatWasPlacedSinceTheLastOne) {
  PickUpItemType& early = pool->UsePickUpObject({0, 0}, PickUpItemType::ItemContentsType::Coin);
  MagnetPickUpObject magnet;
  magnet.OnPickUp(*battle->currentCenterCharacter->Get<Character>());
  GetItem& earlyItem = *early.coin->Get<GetItem>();
  EXPECT_TRUE(earlyItem.getMagnet);
  // Cleared by hand so that a second pull on the same item would show. The item is still lying
  // there, so only its age can keep the next magnet off it.
  earlyItem.getMagnet = false;
  PickUpItemType& late = pool->UsePickUpObject({0, 0}, PickUpItemType::ItemContentsType::Coin);
  magnet.OnPickUp(*battle->currentCenterCharacter->Get<Character>());
  EXPECT_FALSE(earlyItem.getMagnet);
  EXPECT_TRUE(late.coin->Get<GetItem>()->getMagnet);
}

TEST(MessageSystemTest, TheRingTakesTheNextNumberWhateverItShows) {
  World world;
  Errors::Reset();
  Object& templates = world.Create("Templates");
  templates.SetActive(false);
  Object& number = templates.Child("Number");
  auto& life = number.Add<DamageMessage>();
  // The life timer sits on the label's root and the text on a child. The pool stores the texts, so
  // the last check has to climb back up to the timer.
  life.text = number.Child("Text").Add<WorldText>();
  auto& messages = world.Create("Messages").Add<MessageSystem>();
  messages.damageMessage = number;
  world.Tick();
  ASSERT_EQ(messages.messagePool.size(), 10u);
  // Twelve hits on ten labels: hits 10 and 11 wrap round to labels 0 and 1, and label 2 still
  // shows hit 2. Even hits count as an enemy's and odd ones as a member's, so label 0 ends with
  // the passed colour and label 1 with the team's.
  for (int hit = 0; hit < 12; ++hit)
    messages.PostMessage(std::to_string(hit), {0, 0}, platform::Color{0, 1, 0, 1}, hit % 2 == 0, false);
  EXPECT_EQ(messages.messagePool[0]->text, "10");
  EXPECT_EQ(messages.messagePool[1]->text, "11");
  EXPECT_EQ(messages.messagePool[2]->text, "2");
  EXPECT_EQ(messages.messagePool[0]->color, platform::Color(0, 1, 0, 1));  // an enemy's, in the passed colour
  EXPECT_EQ(messages.messagePool[1]->color, MessageSystem::kTeamDamage);   // a member's is always red
  // The label taken over keeps the time left from its first use: it hides two seconds after that.
  for (int frame = 0; frame < 125; ++frame) world.Tick();
  EXPECT_FALSE(messages.messagePool[0]->Owner().GetInParent<DamageMessage>(true)->Owner().ActiveSelf());
  EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace ember
