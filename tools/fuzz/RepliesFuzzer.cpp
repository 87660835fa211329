// Answers one request of the server client with the fuzz text: the reply readers and every reply handler,
// with the request as the game sends it. A reply that does not read may end its own handling, but nothing
// may reach the engine's error count, which is what a player would meet as a broken screen.

#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "engine/util/Errors.h"
#include "net/ApiHarness.h"
#include "net/ReplyReader.h"
#include "net/ReplyRecords.h"

namespace ember::fuzz {
namespace {

constexpr std::string_view kOperations[] = {
    "LoginPlayer",        "GetUserInfo",     "GetUserInfoTarget", "GetGlobalDefine", "GetCommonList",
    "SetServerUpdate",    "SetGambleAction", "SetAttackTeam",     "SetCharacter",    "SetGameResult",
    "SetAccountAction",   "SetSNSAction",    "SetReward",         "GetBoardList",    "SetBoardAction",
    "SetRelicItemAction", "GetQuestList",    "SetPSTAction",      "CheckServer",     "CheckSeverAppVersion"};
constexpr std::string_view kActions[] = {"", "1", "2", "3", "4", "7", "8", "9", "11", "21", "31", "32", "33"};
constexpr std::string_view kSenders[] = {"",
                                         "LoginProcess",
                                         "LoadMainScene",
                                         "TitleGetQuestList",
                                         "AchieveReward",
                                         "AfterEmploy",
                                         "AfterGameResult",
                                         "AfterMailReceive",
                                         "AfterPurchase",
                                         "PurchaseChar",
                                         "PurchaseCharWithTuto",
                                         "UpgradeChar",
                                         "TeamSetting",
                                         "UserBlockReport",
                                         "haveToRefreshTuto",
                                         "RankPop",
                                         "SetSamplePassive",
                                         "AskQuestsAgain"};

// Reads the text as one record type and drops the result. Only UnreadableReply is absorbed;
// another exception passes through and fails the run.
template <class Record>
void TryRead(std::string_view text) {
  try {
    api::ReadReply<Record>(text);
  } catch (const api::UnreadableReply&) {
  }
}

// Tries the same text on each of these record types, whatever operation was picked, so one input
// exercises all these readers. A new reply record has to be added here to be covered.
void ReadAsEveryRecord(std::string_view text) {
  TryRead<api::CharInfoData>(text);
  TryRead<api::LoginPlayerClass>(text);
  TryRead<api::GetAppVersion>(text);
  TryRead<api::UserInfoClass>(text);
  TryRead<api::UserInfoTarget>(text);
  TryRead<api::GlobalDefineReply>(text);
  TryRead<api::SetCharacterReturn>(text);
  TryRead<api::SetBoardAct>(text);
  TryRead<api::CommonListData>(text);
  TryRead<api::SetServerUpdate>(text);
  TryRead<api::QuestListRe>(text);
  TryRead<api::MailList>(text);
  TryRead<api::CharGambleResult>(text);
  TryRead<api::saveResult>(text);
  TryRead<api::RuneData>(text);
  TryRead<api::SetSnsAlarm>(text);
  TryRead<api::TotalUmulInfo>(text);
  TryRead<api::TotalAchieveList>(text);
}

// Takes the input in a fixed order: operation, action, sender, one byte of flags, then everything
// left as the reply. Changing that order gives saved inputs another meaning.
void Answer(FuzzInput& input) {
  const std::string_view operation = input.Pick(kOperations);
  const std::string_view action = input.Pick(kActions);
  const std::string_view sender = input.Pick(kSenders);
  const std::uint8_t flags = input.Byte();
  const std::string reply(input.Rest());
  // Runs before the client exists, so a failure in a reader shows up apart from any handler.
  ReadAsEveryRecord(reply);

  // Built anew for each input, so no screen or client state carries over from the last one.
  testing_net::ApiHarness api;
  // The three low bits are independent switches. Flags of 5 give lobby screens, a closed mailbox
  // and board type "2"; flags of 2 give no lobby screens, an open mailbox and board type "1".
  api.screens.hasLobbyScreens = (flags & 1) != 0;
  api.screens.mailOpen = (flags & 2) != 0;
  api.client->apiCallData.boardType = (flags & 4) != 0 ? "2" : "1";
  // The two version checks are routines of the client that are started directly; the other
  // operations go through Call with their action and sender.
  if (operation == "CheckServer") {
    api.client->Start(api.client->CheckServer());
  } else if (operation == "CheckSeverAppVersion") {
    api.client->Start(api.client->CheckSeverAppVersion());
  } else {
    api.Call(std::string(operation), std::string(action), std::string(sender));
  }
  // The count is shared by the whole process. Clearing it after the request was sent and before
  // the reply arrives means that the check below sees only errors raised while replies are
  // handled.
  Errors::Reset();
  api.Answer(reply);
  // Whatever the reply chained is answered with the same text once, so that follow-ups see it too.
  if (api.OpenCount() > 0) api.Answer(reply);
  // Looked at after both rounds of answers, so an error in a chained follow-up counts as well. The
  // message names operation, action and sender; an empty one leaves its place between the slashes
  // blank.
  if (Errors::Count() != 0) {
    std::fprintf(stderr, "%.*s/%.*s/%.*s raised an engine error\n", static_cast<int>(operation.size()),
                 operation.data(), static_cast<int>(action.size()), action.data(), static_cast<int>(sender.size()),
                 sender.data());
    std::abort();
  }
}

}  // namespace
}  // namespace ember::fuzz

// Nothing is caught here, so an exception that gets out of the client's handling ends the run as a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ember::fuzz::FuzzInput input(data, size);
  ember::fuzz::Answer(input);
  return 0;
}
