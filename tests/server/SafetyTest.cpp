/*
 * Sends malformed, misdirected and simultaneous requests to a running server and checks what they
 * leave behind, then does the same for damaged, foreign, read-only, full and abruptly abandoned
 * database files. The request tests go through ServerFixture and HTTP; the file tests open
 * GameDatabase or plain SQLite connections themselves. Whatever would change or end the whole test
 * process, such as dropped rights, a file size limit or SIGKILL, happens in a forked child. The
 * parent then judges by the child's exit status or by the database it left.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "ServerFixture.h"
#include "server/ApiRouter.h"
#include "server/GameDatabase.h"

namespace ember::server {
namespace {

using nlohmann::json;

// Lets a test compare a player's state before and after with a single equality check.
class Safety : public ServerFixture {
protected:
  // Everything a request could change about a player, read back through the API.
  json Snapshot(const TestPlayer& player) {
    // The braces build a JSON array of the five replies. The fixture's clock moves only by hand,
    // so two snapshots do not differ merely because time went by between them.
    return json{Post("GetUserInfo", json::object(), player),
                Post("SetRelicItemAction", {{"actionType", 1}, {"itemSeq", 0}}, player),
                Post("GetBoardList", {{"boardType", 1}, {"pageNum", 1}, {"pageSize", 100}, {"seq", 0}}, player),
                Post("GetQuestList", {{"actionType", 1}}, player),
                Post("SetPSTAction", {{"actionType", 11}, {"targetUserSeq", 0}, {"row", 1}, {"column", "1"}}, player)};
  }
};

// The requests below all carry the second player's token, while some name a relic, hero or mail of
// the first. Comparing both snapshots at the end catches a change on either side.
TEST_F(Safety, HostileRequestsAreRefusedAndChangeNothing) {
  const TestPlayer victim = Login();
  SetGold(victim, 5000);
  // The listing that follows takes its first relic with at(0), which throws on an empty list, so
  // this request has to come before it.
  Post("SetRelicItemAction", {{"actionType", 9}, {"itemSeq", 0}}, victim);
  const std::string victimRelic = Post("SetRelicItemAction", {{"actionType", 1}, {"itemSeq", 0}}, victim)
                                      .at("relicItemList")
                                      .at(0)
                                      .at("itemSeq")
                                      .dump();
  const std::string victimHero = UserInfo(victim).at("characterInfoList").at(0).at("charSeq").dump();
  // The mail's seq is already a text and is spliced into the bodies as it is; the relic and hero
  // numbers are JSON integers and need dump() to become digits.
  const std::string victimMail =
      Post("GetBoardList", {{"boardType", 1}, {"pageNum", 1}, {"pageSize", 100}, {"seq", 0}}, victim)
          .at("listInfo")
          .at(0)
          .at("seq");

  const TestPlayer player = Login();
  SetGold(player, 3000);
  const json before = Snapshot(player);
  const json victimBefore = Snapshot(victim);

  // Bodies are raw text because a JSON library would not write out broken syntax or invalid UTF-8.
  struct Case {
    const char* operation;
    std::string body;
  };
  // The cases run from broken syntax and wrong types through bad ranges to other players' items
  // and unknown actions. In the third, the byte c3 opens a two-byte UTF-8 character that 28 cannot
  // continue. Both 1e20 and 99999999999999999999 exceed the largest 64-bit integer, about 1.8e19,
  // so a reader that wraps or clamps them would show up here.
  const Case cases[] = {
      {"GetUserInfo", "{"},
      {"GetUserInfo", "[]"},
      {"SetCharacter", "{\"actionType\":7,\"charSeq\":0,\"charType\":0,\"value\":\"\xc3\x28\"}"},
      {"SetCharacter", R"({"actionType":7,"charSeq":0,"charType":0,"value":"a\u0007b"})"},
      {"SetGameResult",
       R"({"gameCode":12,"stage":0,"stageLevel":0,"winlose":2,"gameTime":0,"gameResource":-5,"gameData":""})"},
      {"SetGameResult",
       R"({"gameCode":12,"stage":0,"stageLevel":0,"winlose":2,"gameTime":0,"gameResource":"100","gameData":""})"},
      {"SetGameResult",
       R"({"gameCode":12,"stage":0,"stageLevel":0,"winlose":2,"gameTime":0,"gameResource":1e20,"gameData":""})"},
      {"SetGameResult",
       R"({"gameCode":12,"stage":0,"stageLevel":0,"winlose":2,"gameTime":0,"gameResource":99999999999999999999,"gameData":""})"},
      {"SetGameResult",
       R"({"gameCode":12,"stage":-1,"stageLevel":1,"winlose":1,"gameTime":0,"gameResource":0,"gameData":""})"},
      {"SetGameResult", R"({"gameCode":12,"stage":1,"stageLevel":1,"winlose":1,"gameTime":0,"gameData":""})"},
      {"SetGambleAction", R"({"actionType":"2","seq":0})"},
      {"SetGambleAction", R"({"actionType":2.5,"seq":0})"},
      {"SetGambleAction", R"({"actionType":3,"seq":1})"},
      {"SetRelicItemAction", R"({"actionType":7,"itemSeq":-1})"},
      {"SetRelicItemAction", R"({"actionType":2,"itemSeq":)" + victimRelic + "}"},
      {"SetRelicItemAction", R"({"actionType":7,"itemSeq":)" + victimRelic + "}"},
      {"SetAttackTeam",
       R"({"actionType":2,"charSeq":)" + victimHero + R"(,"currentAttackType":0,"charAttackType":"0000"})"},
      {"SetBoardAction", R"({"actionType":4,"boardType":1,"seq":)" + victimMail + R"(,"title":"0"})"},
      {"SetBoardAction", R"({"actionType":2,"boardType":1,"seq":)" + victimMail + R"(,"title":"0"})"},
      {"SetBoardAction", R"({"actionType":1,"boardType":3,"seq":0,"title":"\u0001"})"},
      {"SetBoardAction", R"({"actionType":1,"boardType":3,"seq":0,"title":")" + std::string(5000, 'x') + "\"}"},
      {"SetServerUpdate",
       R"({"actionType":4011,"value1":-423,"value2":0,"value3":0,"value4":0,"value5":"","value6":""})"},
      {"SetServerUpdate",
       R"({"actionType":4011,"value1":999,"value2":0,"value3":0,"value4":0,"value5":"","value6":""})"},
      {"SetServerUpdate",
       R"({"actionType":9001,"value1":0,"value2":0,"value3":0,"value4":0,"value5":"k\no","value6":""})"},
      {"SetServerUpdate", R"({"actionType":77,"value1":0,"value2":0,"value3":0,"value4":0,"value5":"","value6":""})"},
      {"SetReward", R"({"actionType":302,"value1":3,"value2":0,"value3":0,"value4":0})"},
      {"SetCharacter", R"({"actionType":1,"charSeq":0,"charType":60,"value":""})"},
      {"SetCharacter", R"({"actionType":8,"charSeq":0,"charType":2,"value":""})"},
      {"SetAccountAction", R"({"actionType":2,"tempPassword":"x","deviceId":"y"})"},
      {"NoSuchOperation", "{}"},
  };
  for (const auto& c : cases) {
    const json reply = PostText(c.operation, c.body, player.token);
    ASSERT_TRUE(reply.contains("result")) << c.operation << " " << c.body;
    EXPECT_NE(reply.at("result"), 0) << c.operation << " " << c.body;
  }
  // Kept out of the loop because this operation sends its result as a text: "0" never equals the
  // number 0, so the loop's check would pass even on success.
  const json rune =
      PostText("SetPSTAction", R"({"actionType":1,"targetUserSeq":0,"row":1,"column":"1 OR 1=1"})", player.token);
  EXPECT_NE(rune.at("result"), "0");
  EXPECT_EQ(PostText("GetUserInfo", "{}", "not-a-token").at("result"), -10002);
  EXPECT_EQ(PostText("GetUserInfo", "{}", "").at("result"), -10002);
  EXPECT_EQ(Snapshot(player), before);
  EXPECT_EQ(Snapshot(victim), victimBefore);
}

TEST_F(Safety, TextIsStoredVerbatimNeverAsSql) {
  const TestPlayer player = Login();
  // Pasted into a statement, the quotation mark would close the literal and the rest would run as
  // SQL. Reading the same text back and still getting user info shows that it was only data.
  const std::string text = "x'); DROP TABLE users; --";
  EXPECT_EQ(
      Post("SetBoardAction", {{"actionType", 1}, {"boardType", 3}, {"seq", 0}, {"title", text}}, player).at("result"),
      0);
  const json chat = Post("GetBoardList", {{"boardType", 3}, {"pageNum", 1}, {"pageSize", 100}, {"seq", 0}}, player);
  EXPECT_EQ(chat.at("listInfo").back().at("title"), text);
  EXPECT_EQ(UserInfo(player).at("result"), 0);
}

TEST_F(Safety, OversizedBodiesAreRefused) {
  const TestPlayer player = Login();
  httplib::Headers headers{{"Authorization", player.token}};
  // The body is valid JSON of 204,810 bytes, so its size is the only reason to refuse it. It is
  // posted directly because the HTTP status is wanted, which PostText does not return.
  const std::string huge = "{\"pad\":\"" + std::string(200 * 1024, 'x') + "\"}";
  const auto response = client->Post("/api/GetUserInfo", headers, huge, "application/json");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 413);
}

TEST_F(Safety, SecretsAreStoredOnlyAsHashes) {
  const TestPlayer player = Login();
  const std::string code =
      Post("SetAccountAction", {{"actionType", 1}, {"tempPassword", ""}, {"deviceId", ""}}, player).at("tempPassword");
  // Stopping the server first closes its database, so the files are read in their final state.
  server.reset();
  std::string bytes;
  // Every file in the folder is searched, which includes any journal SQLite may have left beside
  // the database.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    bytes += std::string(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(bytes.find(player.token), std::string::npos);
  EXPECT_EQ(bytes.find(player.uuid), std::string::npos);
  EXPECT_EQ(bytes.find(code), std::string::npos);
}

TEST_F(Safety, RacingPurchasesSpendEachCoinOnce) {
  const TestPlayer player = Login();
  SetGold(player, 10'000);
  // A new account already owns food, so the gain is measured from here.
  const int foodBefore = std::stoi(UserInfo(player).at("meatPoint").get<std::string>());
  std::atomic<int> bought = 0;
  std::vector<std::thread> buyers;
  for (int i = 0; i < 24; ++i) {
    buyers.emplace_back([&, port = server->Port()] {
      // Each thread has its own client, so that the requests can really overlap on separate
      // connections.
      httplib::Client own("127.0.0.1", port);
      httplib::Headers headers{{"Authorization", player.token}};
      const std::string body =
          R"({"actionType":4011,"value1":423,"value2":0,"value3":0,"value4":0,"value5":"","value6":""})";
      for (int attempt = 0; attempt < 2; ++attempt) {
        const auto response = own.Post("/api/SetServerUpdate", headers, body, "application/json");
        if (response && json::parse(response->body).at("result") == 0) ++bought;
      }
    });
  }
  for (auto& buyer : buyers) buyer.join();
  // There are 24 threads with 2 attempts each, so 48 tries, but 10,000 gold pays for only 10
  // purchases at 1000. Each adds 15 food, 150 in all. A gold check made apart from its deduction
  // could let an eleventh through.
  EXPECT_EQ(bought, 10);
  EXPECT_EQ(Gold(player), 0);
  EXPECT_EQ(std::stoi(UserInfo(player).at("meatPoint").get<std::string>()), foodBefore + 10 * 15);
}

// A file that cannot be opened gives an empty vector, as happens for a database that does not
// exist yet.
std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GameDatabaseFile, DamagedOrNewerFilesAreRefusedAndLeftAsFound) {
  ScratchFolder folder;
  const auto garbage = folder.path() / "garbage.db";
  {
    std::ofstream out(garbage, std::ios::binary);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 37));
  }
  const auto garbageBytes = ReadBytes(garbage);
  // The braces matter: with parentheses the statement would declare a variable named garbage
  // instead of opening the file.
  EXPECT_THROW(GameDatabase{garbage}, DatabaseError);
  EXPECT_EQ(ReadBytes(garbage), garbageBytes);

  const auto newer = folder.path() / "newer.db";
  { GameDatabase made(newer); }
  {
    SQLite::Database sql(newer.string(), SQLite::OPEN_READWRITE);
    sql.exec("UPDATE meta SET value = '99' WHERE key = 'schema_version'");
    // Moves the changed version from the write-ahead log into the main file, so that the bytes
    // read next contain it.
    sql.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  const auto newerBytes = ReadBytes(newer);
  try {
    GameDatabase refused(newer);
    ADD_FAILURE() << "a newer schema was opened";
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadBytes(newer), newerBytes);

  // A sound SQLite file that holds none of the game's tables must be refused as well.
  const auto foreign = folder.path() / "foreign.db";
  { SQLite::Database(foreign.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE t (x)"); }
  EXPECT_THROW(GameDatabase{foreign}, DatabaseError);
}

// A database in a folder the player cannot write (a read-only disk, another user's folder) or on a full disk is
// kept as it is and named as such, not as damaged: the player must not think the progress in it lost.
TEST(GameDatabaseFile, AReadOnlyOrFullFolderIsNamedAsSuchAndTheFileKept) {
  struct Case {
    const char* name;
    bool existing;                                              // a database from earlier runs, or a first start
    std::function<void(const std::filesystem::path&)> prepare;  // in the process that opens it
  };
  const Case cases[] = {
      {"read-only", true,
       [](const std::filesystem::path& folder) {
         using std::filesystem::perms;
         // Others keep the right to read and enter because a root child becomes another user
         // below. The group is changed before the user, since after setuid the process may no
         // longer change its group.
         std::filesystem::permissions(folder,
                                      perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
         // Permissions only bind a player who is not root.
         if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
       }},
      {"full", false,
       [](const std::filesystem::path&) {
         // With the signal ignored, a write beyond the limit fails with an error; by default the
         // signal would kill the child before it could report anything.
         std::signal(SIGXFSZ, SIG_IGN);
         // Reading the limits first keeps the hard limit, so only the soft one drops to 4096
         // bytes.
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = 4096;
         setrlimit(RLIMIT_FSIZE, &limit);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto database = folder.path() / "game.db";
    if (c.existing) {
      GameDatabase made(database);
    }
    const auto bytes = ReadBytes(database);
    // The child takes on the lost rights or the size limit, which would otherwise stay with the
    // tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      c.prepare(folder.path());
      try {
        GameDatabase refused(database);
        // _exit skips destructors, so the child does not delete the scratch folder that the parent
        // still needs.
        _exit(1);
      } catch (const DatabaseError& e) {
        const std::string message = e.what();
        _exit(message.find(c.name) != std::string::npos && message.find("damaged") == std::string::npos ? 0 : 2);
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Gives the owner write access again, without which ScratchFolder could not empty the folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: named otherwise, 3: could not drop root";
    if (c.existing) {
      EXPECT_EQ(ReadBytes(database), bytes);
    }
  }
}

// A request that fails on a full or unwritable database says so, so that the player is told to free the disk
// rather than that the server is gone; every other failure stays a server fault.
TEST(GameDatabaseFile, AFullOrUnwritableDatabaseIsAStorageFault) {
  ScratchFolder folder;
  const auto path = folder.path() / "game.db";
  { GameDatabase made(path); }
  // Work that throws nothing yields Ok, which no case expects, so a statement that unexpectedly
  // succeeds fails the test.
  const auto failure = [](const std::function<void()>& work) -> Result {
    try {
      work();
    } catch (const std::exception& e) {
      return FaultResult(e);
    }
    return Result::Ok;
  };
  SQLite::Database full(path.string(), SQLite::OPEN_READWRITE);
  // Capping the file at its present page count makes it full for this connection: the 100,000-byte
  // blob needs pages it cannot get.
  full.exec("PRAGMA max_page_count = " + std::to_string(full.execAndGet("PRAGMA page_count").getInt()));
  SQLite::Database readOnly(path.string(), SQLite::OPEN_READONLY);
  // The duplicate key is inserted through the same capped connection as the blob, so the kind of
  // error must decide the result, not the state of the database.
  const std::pair<Result, std::function<void()>> cases[] = {
      {Result::StorageFault,
       [&] { full.exec("CREATE TABLE filler (x); INSERT INTO filler VALUES (zeroblob(100000))"); }},
      {Result::StorageFault, [&] { readOnly.exec("DELETE FROM meta"); }},
      {Result::ServerFault, [&] { full.exec("INSERT INTO meta VALUES ('schema_version', 'again')"); }},
      {Result::ServerFault, [] { throw std::runtime_error("a fault of the server's own"); }},
  };
  for (const auto& [expected, work] : cases) EXPECT_EQ(failure(work), expected);
}

// The server runs in a child process that is killed while purchases stream in. Every purchase it answered
// must still be there, and each purchase is all there or not at all: gold and food move together.
TEST(KilledServer, LosesNoAnsweredChangeAndLeavesNoneHalfMade) {
  ScratchFolder folder;
  const auto database = folder.path() / "game.db";
  int portPipe[2];
  ASSERT_EQ(pipe(portPipe), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      GameServerConfig config;
      config.database = database;
      config.tables = TablesFolder();
      config.settings.passPhrase = "TRM4XQ7K";
      GameServer server(config);
      server.Start();
      const int port = server.Port();
      // The port is sent only after Start, so the parent's blocking read also waits until the
      // server is up.
      if (write(portPipe[1], &port, sizeof port) != sizeof port) _exit(1);
      while (true) pause();
    } catch (...) {
      _exit(1);
    }
  }
  close(portPipe[1]);  // so that a child that dies early ends the read below
  int port = 0;
  ASSERT_EQ(read(portPipe[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));

  httplib::Client client("127.0.0.1", port);
  const json login = json::parse(
      client.Post("/api/LoginPlayer", R"({"uuid":"","pushid":"","platform":"ANDROID"})", "application/json")->body);
  const std::string token = login.at("token");
  {
    SQLite::Database sql(database.string(), SQLite::OPEN_READWRITE);
    // The running server has the same file open, so this connection waits up to 5000 ms for a lock
    // instead of failing at once.
    sql.setBusyTimeout(5000);
    // The gold covers 1000 purchases, far more than the 40 awaited, and food starts at 0 so that
    // it counts purchases directly.
    sql.exec("UPDATE users SET gold = 1000000, food = 0");
  }
  std::atomic<int> answered = 0;
  std::atomic<bool> dead = false;
  std::thread buyer([&] {
    httplib::Client own("127.0.0.1", port);
    httplib::Headers headers{{"Authorization", token}};
    const std::string body =
        R"({"actionType":4011,"value1":423,"value2":0,"value3":0,"value4":0,"value5":"","value6":""})";
    while (!dead) {
      const auto response = own.Post("/api/SetServerUpdate", headers, body, "application/json");
      if (response && json::parse(response->body).at("result") == 0) ++answered;
    }
  });
  while (answered < 40) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The buyer is still posting, so the kill can land in the middle of a purchase. SIGKILL cannot
  // be caught, so the server gets no chance to finish or clean up.
  kill(child, SIGKILL);
  // Waiting for the child's end makes sure it no longer holds the database when it is reopened.
  waitpid(child, nullptr, 0);
  dead = true;
  buyer.join();

  GameDatabase reopened(database);  // also runs the integrity check
  SQLite::Statement row(reopened.Sql(), "SELECT gold, food FROM users WHERE id = 1");
  ASSERT_TRUE(row.executeStep());
  const int bought = (1000000 - row.getColumn(0).getInt()) / 1000;
  // The buyer sends one request at a time, so at most one purchase can be stored without its
  // answer arriving. With 957,000 gold left, 43 were bought, 42 or 43 were answered, and food must
  // be 645.
  EXPECT_TRUE(bought == answered || bought == answered + 1) << bought << " bought, " << answered << " answered";
  EXPECT_EQ(row.getColumn(1).getInt(), bought * 15) << "gold and food moved together";
  // The division above drops a remainder, so a partly deducted price would go unnoticed without
  // this check.
  EXPECT_EQ((1000000 - row.getColumn(0).getInt()) % 1000, 0);
}

}  // namespace
}  // namespace ember::server
