/*
 * Plays the game against a running server, from the first scene to the lobby, once with replies
 * delayed by several amounts and once with the server going away and coming back. The fixture
 * supplies the server, the HTTP side, the world and the stored preferences. Play runs the game
 * until a condition holds, and its result is asserted because later lines rely on that state.
 */
#include <unistd.h>

#include "core/MainManager.h"
#include "core/Popups.h"
#include "engine/Services.h"
#include "net/RealServerGame.h"

namespace ember {
namespace {

using RealServerTest = testing_net::RealServerGame;

// Adds the delay parameter to the shared fixture; the retry test uses the plain fixture and so
// runs just once.
class RealServer : public RealServerTest, public ::testing::WithParamInterface<int> {};

TEST_P(RealServer, ANewPlayerReachesTheLobbyWithEveryTable) {
  StartServer(0);
  http.DelayReplies(GetParam());
  Services::Get().serverAddress = server->ApiAddress();
  world.LoadScene(0);
  ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "03.Main"; }, 120));
  // The runes may still be missing when the lobby scene is already active, so they get a wait of
  // their own.
  ASSERT_TRUE(Play([&] { return !MainManager::Instance().dataContainer().runeInfoList.empty(); }, 60));
  MainManager& mm = MainManager::Instance();
  EXPECT_EQ(Client().iLoadingCountNow, 7);
  EXPECT_FALSE(mm.dataContainer().characterInfoList.empty());
  EXPECT_FALSE(mm.tables->weaponContainer.weaponInfoList.empty());
  EXPECT_FALSE(mm.tables->shopContainer.productList.empty());
  EXPECT_FALSE(mm.tables->charmContainer.charmInfoList.empty());
  EXPECT_FALSE(mm.tables->relicContainer.relicDataList.empty());
  EXPECT_FALSE(Client().sSecureCode.empty());
  EXPECT_LE(std::abs(mm.records().iNowTimeGapSec), 2);  // one machine, one clock
  EXPECT_FALSE(store.store.GetString("uuid").empty());
  EXPECT_FALSE(mm.popupServerError->shown);
  EXPECT_EQ(Errors::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Latencies, RealServer, ::testing::Values(0, 5, 90));

TEST_F(RealServerTest, SevenRetriesWhileTheServerIsDownThenItsReturnIsHeard) {
  // A free port with nobody listening yet.
  StartServer(0);
  // Both are copied now, because the server object is gone after the reset. The same port is used
  // again later, so the address the client holds stays right.
  const int port = server->Port();
  const std::string address = server->ApiAddress();
  server->Stop();
  server.reset();
  Services::Get().serverAddress = address;
  world.LoadScene(0);
  ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "02.Title"; }, 5));
  ASSERT_TRUE(Play([&] { return Client().iReConnectTry == 3; }, 30));
  EXPECT_TRUE(MainManager::Instance().popLoading->Owner().ActiveSelf());

  // Back before the last retry: the chain goes on as if nothing happened.
  StartServer(port);
  ASSERT_TRUE(Play([&] { return world.ActiveSceneName() == "03.Main"; }, 120));
  EXPECT_FALSE(MainManager::Instance().popupServerError->shown);
  EXPECT_FALSE(MainManager::Instance().popLoading->Owner().ActiveSelf());

  // Down again for good, once the lobby's own requests are answered: seven retries three seconds apart, then
  // the fatal pop-up.
  ASSERT_TRUE(Play([&] { return !MainManager::Instance().dataContainer().runeInfoList.empty(); }, 60));
  // A lobby request cut off by the stop could fail as well and blur which request the retries
  // belong to.
  ASSERT_TRUE(Play([&] { return http.Running() == 0; }, 10));
  server->Stop();
  Client().apiCallData.apiType = "GetUserInfo";
  Client().apiCallData.senderName = "AfterPurchase";
  Client().Chain();
  ASSERT_TRUE(Play([&] { return Client().iReConnectTry == 7; }, 30));
  // Reaching the seventh try is not yet the failure: the pop-up appears only later, and by then
  // the count is back at zero.
  EXPECT_FALSE(MainManager::Instance().popupServerError->shown);
  ASSERT_TRUE(Play([&] { return MainManager::Instance().popupServerError->shown; }, 10));
  EXPECT_THAT(MainManager::Instance().popupServerError->message, ::testing::EndsWith("\n(-123456)"));
  EXPECT_EQ(Client().iReConnectTry, 0);
}

}  // namespace
}  // namespace ember
