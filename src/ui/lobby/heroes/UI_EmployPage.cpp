/*
 * Runs the recruiting page: a first draw for a ticket or gold, a second for gold, then the
 * purchase of the last card. A click checks the funds, hides the buttons and calls Send, which
 * locks the page. StartFirstFaze and StartSecondFaze apply a reply and run the Gacha roulette,
 * while AfterBuy goes straight to FinalEffect; EndOfDraw then unlocks the page. MainManager's
 * employCount and employCharList hold the stage and the cards, so Open can restore a round left
 * halfway.
 */
#include "ui/lobby/heroes/UI_EmployPage.h"

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"
#include "ui/lobby/heroes/DrawBurst.h"
#include "ui/lobby/heroes/EmployRules.h"
#include "ui/lobby/heroes/LobbyCalls.h"

namespace ember {

namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

int Gold() { return ParseInt(MainManager::Instance().records().userInfo.goldPoint); }

// The ticket field is split at '|' and entry 1 is the count: "5|12" gives 12, and a field without
// a second entry gives 0.
int Tickets() {
  const std::vector<std::string> items = Split(MainManager::Instance().records().userInfo.itemTicket, '|');
  return items.size() > 1 ? ParseInt(items[1]) : 0;
}

}  // namespace

// The visible mark itself is the page's record of a gained card, so whatever shows or hides it
// also changes which cards are still in play. A card without a mark reads as not gained.
bool UI_EmployPage::Gained(size_t i) const {
  const auto& mark = gambleCandidateList[i].getObj;
  return mark && mark->ActiveSelf();
}

void UI_EmployPage::Open() {
  MainManager& mm = MainManager::Instance();
  Show(page, true);
  Show(effect, false);
  HideBtns();
  Show(selectOutlineObj, false);
  Show(skipBtn, false);
  // Stage 0 is a fresh round and stage 3 a finished one, so both start with blank cards; stages 1
  // and 2 still have cards to win and are restored.
  if (mm.employCount == 0 || mm.employCount == 3) {
    mm.ResetEmployCards();
    gachaCount = 0;
    for (size_t i = 0; i < gambleCandidateList.size(); ++i) ShowCard(i, "");
  } else {
    gachaCount = mm.employCount;
    for (size_t i = 0; i < gambleCandidateList.size(); ++i) {
      const MainManager::EmployCard& kept = mm.employCharList[i];
      // ShowCard hides the gained and new marks, so the kept ones are set after it.
      ShowCard(i, kept.charCode);
      Show(gambleCandidateList[i].getObj, kept.isGained);
      Show(gambleCandidateList[i].newImgObj, kept.isNew);
    }
  }
  ShowTicketCount(std::to_string(Tickets()));
  ShowBtns();
}

void UI_EmployPage::ShowCard(size_t i, const std::string& code) {
  GambleCandidate& card = gambleCandidateList[i];
  card.charCode = code;
  Show(card.getObj, false);
  Show(card.arrow, false);
  Show(card.newImgObj, false);
  const CharacterInfo* row = code.empty() ? nullptr : MainManager::Instance().dataContainer().FindCharacterInfo(code);
  if (card.charImg) card.charImg->sprite = row ? row->chrSprite + "_portrait" : "";
  if (card.charName) card.charName->SetText(row ? row->chrName : "");
  if (card.frame) {
    // An empty or unknown code gives tier 0 and with it the card back.
    const int tier = row ? ParseInt(row->tier) : 0;
    card.frame->sprite = tier >= 1 && tier <= 4 ? tierFrames[tier - 1] : "recruit_card_back";
  }
}

void UI_EmployPage::HideBtns() {
  for (const Ref<Object>& button : {startTicketBtn, startGoldBtn, moreBtn, buyBtn, backBtn}) Show(button, false);
  if (guideTxt) guideTxt->SetText("");
}

void UI_EmployPage::ShowBtns() {
  Show(backBtn, true);
  // The stage picks the buttons: 0 offers both starts, 1 the second draw, 2 the purchase, and 3
  // leaves only the way back.
  const int count = MainManager::Instance().employCount;
  Show(startTicketBtn, count == 0);
  Show(startGoldBtn, count == 0);
  Show(moreBtn, count == 1);
  Show(buyBtn, count == 2);
  if (guideTxt && text) guideTxt->SetText(count == 1 ? text(1) : count == 2 ? text(2) : "");
  if (count == 2) {
    for (size_t i = 0; i < gambleCandidateList.size(); ++i) {
      // The arrow marks the card that OnClick_BuyByGold will ask for, as both take the first one
      // not gained.
      if (!Gained(i)) {
        Show(gambleCandidateList[i].arrow, true);
        break;
      }
    }
  }
  if (count == 0) lobby::TutorialCallAt(5);
}

// Takes the three locks that EndOfDraw releases: awaitingReply, the touch block and the back
// button. A null sender leaves the request's senderName as it was.
void UI_EmployPage::Send(const char* action, const std::string& seq, const char* sender) {
  // From here to the end of the roulette the page is the only thing that listens.
  awaitingReply = true;
  if (blockTouches) blockTouches(true);
  if (BackButton* back = lobby::Back()) back->isBack = false;
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetGambleAction";
  request.actionType = action;
  request.seq = seq;
  if (sender) request.senderName = sender;
  lobby::Send(*this);
}

void UI_EmployPage::OnClick_StartByTicket() {
  lobby::ClickSound();
  if (awaitingReply) return;
  if (Tickets() <= 0) {
    lobby::ShowMessage(7);
    return;
  }
  HideBtns();
  Send("1", "0", nullptr);
}

void UI_EmployPage::OnClick_StartByGold() {
  lobby::ClickSound();
  if (awaitingReply) return;
  if (Gold() < employ::kGoldStart) {
    lobby::ShowMessage(6);
    return;
  }
  HideBtns();
  Send("2", "0", "haveToRefreshTuto");
}

void UI_EmployPage::OnClick_MoreByGold() {
  lobby::ClickSound();
  if (awaitingReply) return;
  if (Gold() < employ::kSecondCard) {
    lobby::ShowMessage(6);
    return;
  }
  std::vector<size_t> open;
  for (size_t i = 0; i < gambleCandidateList.size(); ++i) {
    if (!Gained(i)) open.push_back(i);
  }
  if (open.empty()) return;
  HideBtns();
  // The random card only fills the request; the winner shown is the one the reply marks in
  // StartSecondFaze.
  const size_t pick = open[size_t(Random::Shared().Range(0, int(open.size())))];
  Send("3", gambleCandidateList[pick].charCode, nullptr);
}

void UI_EmployPage::OnClick_BuyByGold() {
  lobby::ClickSound();
  if (awaitingReply) return;
  if (Gold() < employ::kLastCard) {
    lobby::ShowMessage(6);
    return;
  }
  for (size_t i = 0; i < gambleCandidateList.size(); ++i) {
    if (Gained(i)) continue;
    HideBtns();
    Send("4", gambleCandidateList[i].charCode, nullptr);
    return;
  }
}

void UI_EmployPage::OnClick_Back() {
  if (awaitingReply) return;
  if (onBack) onBack();
}

void UI_EmployPage::StartFirstFaze(const api::CharGambleResult& reply) {
  MainManager& mm = MainManager::Instance();
  gachaCount += 1;
  mm.employCount += 1;
  // -1 stands for no winner, in which case FinalEffect leaves the cards unmarked.
  currGambleCandidate = -1;
  const auto& owned = mm.dataContainer().pocketCharacters;
  for (size_t i = 0; i < reply.list.size() && i < gambleCandidateList.size(); ++i) {
    // The first field is the hero's code, and a third field of "1" marks the card won.
    const std::vector<std::string> fields = Split(reply.list[i].data, '|');
    const std::string code = fields.empty() ? "" : fields[0];
    ShowCard(i, code);
    mm.employCharList[i].charCode = code;
    bool isNew = true;
    // One owned hero with this code turns isNew false, and it stays false for the rest of the
    // loop.
    for (const api::CharInfoData& hero : owned) isNew = isNew && std::to_string(hero.charType) != code;
    Show(gambleCandidateList[i].newImgObj, isNew);
    mm.employCharList[i].isNew = isNew;
    if (fields.size() > 2 && fields[2] == "1") {
      currGambleCandidate = int(i);
      mm.employCharList[i].isGained = true;
      mm.lastGained = int(i);
    }
  }
  HideBtns();
  std::vector<size_t> inPlay;
  for (size_t i = 0; i < gambleCandidateList.size(); ++i) inPlay.push_back(i);
  // The roulette needs a card to stop on even without a winner, so -1 becomes position 0.
  Start(Gacha(inPlay, size_t(std::max(currGambleCandidate, 0)), gachaCount == 1), "Gacha");
}

void UI_EmployPage::StartSecondFaze(const api::CharGambleResult& reply) {
  MainManager& mm = MainManager::Instance();
  gachaCount += 1;
  mm.employCount += 1;
  for (size_t i = 0; i < reply.list.size() && i < gambleCandidateList.size(); ++i) {
    const std::vector<std::string> fields = Split(reply.list[i].data, '|');
    // If the reply marks the earlier winner too, Gained passes over it and only the new one is
    // taken.
    if (fields.size() > 2 && fields[2] == "1" && !Gained(i)) {
      currGambleCandidate = int(i);
      mm.employCharList[i].isGained = true;
      mm.lastGained = int(i);
    }
  }
  std::vector<size_t> inPlay;
  size_t won = 0;
  // The new winner's mark is not shown until FinalEffect, so it still counts as in play here. Of
  // three cards with 0 gained and 2 won, inPlay is {1, 2} and won is 1, a position in inPlay and
  // not a card index.
  for (size_t i = 0; i < gambleCandidateList.size(); ++i) {
    if (Gained(i)) continue;
    if (int(i) == currGambleCandidate) won = inPlay.size();
    inPlay.push_back(i);
  }
  Start(Gacha(inPlay, won, false), "Gacha");
}

// Needs no reply: the card is the first one not gained, the same choice OnClick_BuyByGold made for
// the request. With no choice left, no roulette runs.
void UI_EmployPage::AfterBuy() {
  MainManager& mm = MainManager::Instance();
  gachaCount += 1;
  mm.employCount += 1;
  for (size_t i = 0; i < gambleCandidateList.size(); ++i) {
    if (Gained(i)) continue;
    mm.employCharList[i].isGained = true;
    currGambleCandidate = int(i);
    Show(gambleCandidateList[i].arrow, false);
    break;
  }
  FinalEffect();
}

// inPlay is taken by value because the coroutine goes on after the caller's vector is gone.
Routine UI_EmployPage::Gacha(std::vector<size_t> inPlay, size_t wonIndex, bool firstDraw) {
  rolling = true;
  if (firstDraw) co_await Seconds(employ::kFirstDrawWait);
  Show(selectOutlineObj, true);
  Show(skipBtn, true);
  const std::vector<float> steps = employ::RouletteSteps(int(inPlay.size()), int(wonIndex));
  for (size_t p = 0; p < steps.size(); ++p) {
    if (selectOutlineObj) {
      // The position wraps round the cards in play: with two left, steps 0, 1 and 2 light the
      // first, the second and the first again.
      const GambleCandidate& card = gambleCandidateList[inPlay[p % inPlay.size()]];
      RectTransform::Of(*selectOutlineObj).SetParent(*card.candidateObj, false);
    }
    if (SoundManager::Exists()) SoundManager::Instance().PlayEffectSound(gachaSound, 0.35f);
    co_await Seconds(steps[p]);
  }
  FinalEffect();
}

void UI_EmployPage::SkipGacha() {
  if (!rolling) return;
  // The routine is stopped first, or it would reach its end and run FinalEffect a second time.
  Stop("Gacha");
  FinalEffect();
}

void UI_EmployPage::FinalEffect() {
  rolling = false;
  Show(skipBtn, false);
  if (currGambleCandidate >= 0 && size_t(currGambleCandidate) < gambleCandidateList.size()) {
    GambleCandidate& card = gambleCandidateList[size_t(currGambleCandidate)];
    Show(selectOutlineObj, true);
    if (selectOutlineObj) RectTransform::Of(*selectOutlineObj).SetParent(*card.candidateObj, false);
    // From here on Gained is true for this card, which ShowBtns relies on when EndOfDraw has it
    // look for the next open one.
    Show(card.getObj, true);
    if (effect) RectTransform::Of(*effect).SetScreenPosition(RectTransform::Of(*card.candidateObj).ScreenCenter());
  }
  if (effectBurst) {
    effectBurst->sound = endSound;
    effectBurst->Play();
  } else {
    Show(effect, true);
  }
  EndOfDraw();
}

void UI_EmployPage::EndOfDraw() {
  // employCount was raised when the result was applied, so these are already the next stage's
  // buttons.
  ShowBtns();
  if (gachaCount == 1) lobby::TutorialCallAt(6);
  awaitingReply = false;
  if (blockTouches) blockTouches(false);
  if (BackButton* back = lobby::Back()) back->isBack = true;
}

void UI_EmployPage::ClickButton_Card(size_t card) {
  // Cards open the hero pop-up only while no request or roulette is running.
  if (card >= gambleCandidateList.size() || awaitingReply || rolling) return;
  const std::string& code = gambleCandidateList[card].charCode;
  if (code.empty() || !openHero) return;
  openHero(code);  // the pop-up plays the click
}

void UI_EmployPage::ShowTicketCount(const std::string& count) {
  if (text_TicketCount) text_TicketCount->SetText(count);
}

}  // namespace ember
