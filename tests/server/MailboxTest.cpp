#include "ServerFixture.h"
#include "server/Accounts.h"
#include "server/GameDatabase.h"
#include "server/Mailbox.h"

namespace ember::server {
namespace {

// A full box makes room by dropping its oldest mails without waiting rewards; rewards are never lost to it.
TEST(Mailbox, HoldsAHundredAndKeepsWaitingRewards) {
  ScratchFolder folder;
  GameDatabase database(folder.path() / "mail.db");
  const GameTables tables = GameTables::Load(TablesFolder());
  SeededRandom random(3);
  const auto id = CreateAccount(database.Sql(), tables, random, 0, "device");
  Mailbox box(database.Sql(), id);
  for (int i = 0; i < 150; ++i) box.Send("notice", {}, i);
  for (int i = 0; i < 20; ++i) box.Send("gift", {{1, 10}}, 200 + i);
  box.Send("big", std::vector<ItemAmount>(15, ItemAmount{1, 1}), 300);

  const auto mails = box.List();
  EXPECT_EQ(mails.size(), 100u);
  int waiting = 0;
  for (const auto& mail : mails) waiting += mail.state == 1;
  EXPECT_EQ(waiting, 22) << "the welcome mail, twenty gifts and the big one";
  EXPECT_EQ(mails.front().kind, "big");
  EXPECT_EQ(mails.front().rewards.size(), Mailbox::kMaxRewards);
}

}  // namespace
}  // namespace ember::server
