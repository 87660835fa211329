#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/ReplyScreens.h"

namespace ember {

/// The recruiting page: three face-down cards; a ticket or gold draw wins one by a roulette, a second gold
/// draw another, and the last card can then be bought. The set lives in the root, so it survives leaving the
/// page. From the moment a draw is sent until its roulette ends, touches are blocked: a paid draw cannot be
/// lost to a tab change, nor a second press find no card.
class DrawBurst;

class UI_EmployPage : public Behaviour<UI_EmployPage>, public EmployScreen {
public:
  struct GambleCandidate {
    Ref<Object> candidateObj, getObj, newImgObj, arrow;
    Ref<Image> charImg, frame;
    Ref<Label> charName;
    std::string charCode;
  };

  std::vector<GambleCandidate> gambleCandidateList;
  Ref<Object> page, selectOutlineObj, startTicketBtn, startGoldBtn, moreBtn, buyBtn, backBtn, skipBtn, effect;
  Ref<Label> guideTxt, text_TicketCount;
  /// The flash over the won card; `effect` is its object.
  Ref<DrawBurst> effectBurst;
  std::string gachaSound = "card_pick";
  std::string endSound = "chest_open";
  /// Opens the collection's pop-up for a hero number; false when the collection lacks it.
  std::function<bool(const std::string&)> openHero;
  std::string tierFrames[4];
  std::function<const std::string&(int)> text;
  /// The lobby's touch blocker; the skip button lies above it.
  std::function<void(bool)> blockTouches;
  std::function<void()> onBack;

  int gachaCount = 0;
  int currGambleCandidate = -1;
  bool awaitingReply = false;
  bool rolling = false;

  void Open();
  void OnClick_StartByTicket();
  void OnClick_StartByGold();
  void OnClick_MoreByGold();
  void OnClick_BuyByGold();
  void OnClick_Back();
  void SkipGacha();
  /// A card: the pop-up of its hero, once the card shows one.
  void ClickButton_Card(size_t card);

  void StartFirstFaze(const api::CharGambleResult& reply) override;
  void StartSecondFaze(const api::CharGambleResult& reply) override;
  void AfterBuy() override;
  void ShowTicketCount(const std::string& count) override;

private:
  void Send(const char* action, const std::string& seq, const char* sender);
  void ShowCard(size_t i, const std::string& code);
  void ShowBtns();
  void HideBtns();
  void FinalEffect();
  void EndOfDraw();
  Routine Gacha(std::vector<size_t> inPlay, size_t wonIndex, bool firstDraw);
  bool Gained(size_t i) const;
};

}  // namespace ember
