#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/GameRecords.h"
#include "net/ReplyRecords.h"

namespace ember {

/// Quests and achievements as the lobby shows them: the rewards by quest row, and the last quest list.
struct QuestList {
  std::vector<QuestReward> questReward;
  api::QuestListRe totalAchieveList;
};

/// The server's records of the current login that the screens read: the player, another player, relics,
/// quests, boards, the news tips and the collected mail rewards.
struct ServerRecords {
  api::UserInfoClass userInfo;
  api::UserInfoTarget userInfoT;
  api::TotalUmulInfo totalRelic;
  QuestList questList;
  std::string currTargetUserSeq;
  api::MailList mailList, newsList, chatList;
  api::CommonListData characterShopList;
  std::string currentVersion;
  std::string newsListLastSeq;
  std::vector<std::string> tipList;
  std::vector<std::string> mailGetAllKeys;
  std::map<std::string, int> dicMailAllGet;
  /// Server clock minus device clock, in whole seconds.
  int iNowTimeGapSec = 0;
  bool isAdViewMode = false;
};

}  // namespace ember
