#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/GameRecords.h"
#include "data/LanguageData.h"
#include "data/UmulData.h"
#include "net/ReplyRecords.h"

namespace ember {

class ImageContainer;
class TeamPassives;

/// The player's live state and the game tables the server sends, kept for the whole run: resources, stage
/// progress, the attack team, the owned heroes, the hero, ranking and rune tables and the server constants.
/// The title clears it, the lobby clears the stage ranking; most of the game reads and writes its fields.
///
/// The parsers read a whole list before they change anything, so a malformed row (PackedListError) leaves the
/// container as it was and ends only the handling of the reply that carried it.
class DataContainer {
public:
  int userLevel = 0;
  std::string userName;
  SpriteName userProfileImage;
  float userExperience = 0;
  int userGold = 0;
  int normalRelicTicket = 0;
  int legendRelicTicket = 0;
  int runePoints = 0;
  int userFood = 0;
  int userFoodMax = 0;
  int passDate = 0;
  bool passTicket = false;
  int stagePage = 0;
  int userStage = 0;
  int userStageLevel = 0;
  int selectedStage = 0;
  int selectedStageLevel = 0;
  std::string spot_0, spot_1, spot_2, spot_3, spot_4;
  FormationType formation = FormationType::Type1;
  std::string spot_0_CurrentLevel, spot_1_CurrentLevel, spot_2_CurrentLevel;
  int clearMission = 0;
  int userProfileCharIdx = -99;
  std::vector<api::CharInfoData> pocketCharacters;
  TotorialState totorialState = TotorialState::NotTutorialMode;
  LanguageData characterLangData;
  std::vector<CharacterInfo> characterInfoList;
  std::vector<RankInfo> rankInfoList;
  std::vector<RankInfo_Infinity> rankInfo_InfinityList;
  std::vector<RuneInfoList> runeInfoList;
  int runeInfoListlength = 0;
  std::vector<PlayerUpgrades> upgrades;
  GameMode gameMode = GameMode::MissionMode;
  GlobalDefine globalDefine;

  // Changes without bounds: the server's next record replaces them.
  void SetAddUserGold(int amount) { userGold += amount; }
  void SetMinusUserCoins(int amount) { userGold -= amount; }
  void SetAddUserRunePoints(int amount) { runePoints += amount; }
  void SetMinusUserRunePoints(int amount) { runePoints -= amount; }
  void SetAddUserFoodPointss(int amount) { userFood += amount; }
  void SetMinusUserFoodPoints(int amount) { userFood -= amount; }
  void SetMinusNormalRelicTicket(int amount) { normalRelicTicket -= amount; }
  void SetSelectedStage(int stage, int stageLevel) {
    selectedStage = stage;
    selectedStageLevel = stageLevel;
  }
  void SetFormationType(int type) { formation = static_cast<FormationType>(type); }

  /// The five positions' hero names, position 0 first.
  std::vector<std::string> GetAttackTeam() const;
  /// Positions 0 to 2 and their levels from the first three entries of each list; 3 and 4 stay.
  void SetAttackTeam(std::span<const std::string> teamList, std::span<const std::string> teamLevel);
  int GetUpgradeLevel(PlayerPersistentUpgrades upgrade) const;
  /// The first hero row whose number is `findNum` exactly ("07" is not "7").
  const CharacterInfo* FindCharacterInfo(std::string_view findNum) const;

  /// At the title: clears the player's state and tables, keeps the tickets, position levels, tutorial state,
  /// rune pages and upgrades.
  void ResetDataContainer();
  /// At each lobby start, so the stage ranking is fetched again.
  void SpecialResetDataContainer() { rankInfoList.clear(); }

  // Parsers of the server's packed lists.
  void LoadUserData(std::string_view name, std::string_view level, std::string_view gold, std::string_view food,
                    std::string_view foodMax, std::string_view stage, std::string_view stageLevel);
  /// Item 2 of the "|" ticket list is the normal relic tickets.
  void Set_RelicTicketCnt(std::string_view itemTicket);
  /// Stage multipliers from `data1`, sample passives from `data3`; `data2` is unused. The caller hands
  /// `globalDefine.serverRunInfos` on to the stat holder.
  void SetGlobalDefine(std::string_view data1, std::string_view data2, std::string_view data3);
  /// The hero table; pictures come from the image container's hero list. Names are then set from
  /// `characterLangData` in the current language.
  void SetCharacterInfo(std::span<const api::CommonList> rows, const ImageContainer& images);
  void SetCharNameLang();
  /// Action 1 the stage ranking, 2 the infinite ranking; any other action changes nothing. Returns whether a
  /// ranking was filled.
  bool SetRankingInfo(std::span<const api::CommonList> rows, int actionType);
  /// The rune pages: the activated keys in pages of nine.
  void SetRuneInfo(const api::RuneData& reply);
  /// Clears every team slot's rune passives and applies those of the rune pages, in order.
  void ChrApplayRunPassive(TeamPassives& team) const;
  /// Drops every team slot's relic passives and applies those of the equipped slots (`itemSlot` 1): the slot's
  /// own value, or with `isRemove` the relic's base value, plus its upgrade steps.
  static void ChrApplayRelicPassive(bool isRemove, std::span<const RelicSlot> slots, TeamPassives& team);
  /// One reward per quest row, in order.
  static std::vector<QuestReward> ParseReward(const api::QuestListRe& reply);
};

}  // namespace ember
