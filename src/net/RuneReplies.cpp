#include "data/DataContainer.h"
#include "data/PackedList.h"
#include "data/TeamPassives.h"
#include "net/CallApiManager.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"

namespace ember {

namespace {

void OnRuneList(CallApiManager& client, const api::RuneData& reply) {
  ApiServices& s = client.Services();
  RuneScreen* rune = s.screens->Rune();
  DataContainer& data = *s.data;
  if (reply.myPSTPoint) {
    const int points = packed::Int(*reply.myPSTPoint);
    data.SetRuneInfo(reply);
    data.runePoints = points;
    if (!(rune && rune->IsRuneSet()) && s.team) data.ChrApplayRunPassive(*s.team);
    client.Log("호출했음");
  }
  if (!rune) return;
  rune->ShowPoints(data.runePoints);
  if (rune->IsRuneSet()) {
    rune->AfterEnableRune();
  } else {
    rune->BuildPages(data);
    client.startGame = true;
  }
  // One step per activated floor; a background that does not grow ends the loop all the same.
  for (int steps = 0; steps < data.runeInfoListlength && rune->BackgroundFloor() < data.runeInfoListlength; ++steps) {
    rune->BackgroundUp();
  }
}

}  // namespace

void RuneReplies::RequestList(CallApiManager& client) {
  api::ApiCallData& next = client.apiCallData;
  next.apiType = "SetPSTAction";
  next.actionType = "11";
  next.targetUserSeq = "0";
  next.row = "1";
  next.column = "1";
  client.Chain();
}

void RuneReplies::Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::RuneData>(text);
  // The rune reply's result is text; anything but "0" is dropped, and the retry counter stays.
  ApiServices& s = client.Services();
  if (reply.result != "0") {
    if (RuneScreen* rune = s.screens->Rune(); rune && sent.actionType == "1") rune->ActivationRefused();
    return;
  }
  if (sent.actionType == "1") {
    // Only an activation the server accepted adds its passive.
    if (RuneScreen* rune = s.screens->Rune(); rune && s.team) s.team->ApplyRunePassive(rune->SelectedRuneKey());
    RequestList(client);
  }
  if (sent.actionType == "1" || sent.actionType == "11") OnRuneList(client, reply);
}

}  // namespace ember
