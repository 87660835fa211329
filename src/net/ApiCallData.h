#pragma once

#include <string>

namespace ember::api {

/// The one shared request record: callers write the operation's name and parameters, then start the request.
/// Every value travels as text, numbers in decimal. A field keeps its value until someone overwrites it, and
/// each operation sends only its own fields.
struct ApiCallData {
  std::string apiType, actionType, charSeq, currentAttackType, charAttackType, itemCode, itemSeq, charItemSeq,
      bonusCode, opt1, opt2, opt3, opt4, opt5, opt6, combatData, pageNum, pageSize, skillCode, charType, value, type,
      senderName, box, listType, targetUserSeq, winLose, slavetype, value1, value2, value3, value4, value5, value6,
      slaveCount, gameCode, position, level, itemGrade, itemRolePart, scrollSeq, itemOption, itemSkill, itemName,
      itemContent, itemDropCount, secureCode, stage, stageLevel, winlose, gameTime, gameResource, gameData, reward,
      boardType, seq, title, tempPassword, deviceId, row, column, url, comment, email, status, clanWarMainSeq,
      clanWarMainRound, clanSeq, searchValue, name, limitLevel, badge, description, todayMessage, clantSeq, userSeq,
      orderBy;
};

static_assert(sizeof(ApiCallData) == 77 * sizeof(std::string));

}  // namespace ember::api
