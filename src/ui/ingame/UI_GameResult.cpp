/*
 * Shows how a battle ended and turns the player's choice into a single report. The outcome text is
 * set first, then Start_UI_GameResult fills the labels and opens the screen; a win's figures may
 * arrive before or after that. Complete and the granted ad both lead to Finish, with a factor of 1
 * or 2, and reported_ lets only the first of them through. Won and lost are read back from the
 * text label, so rewards and report depend on that text being set.
 */
#include "ui/ingame/UI_GameResult.h"

#include "battle/GameManager.h"
#include "battle/StageData.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/util/Numbers.h"
#include "platform/Preferences.h"
#include "ui/ingame/UI_Ingame.h"

namespace ember {
namespace {
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetPressable(const Ref<Object>& object, bool pressable) {
  if (Button* button = object ? object->Get<Button>() : nullptr) button->SetInteractable(pressable);
}

/// The tutorial's first stages remember that they were cleared.
void StoreStageClear(const std::string& stageDataName) {
  // Names must match exactly: "Stage1_2 Data" stores ClearMission1_2, while a stage outside the
  // table stores nothing.
  static constexpr std::pair<const char*, const char*> kFirstStages[] = {
      {"Stage1_1 Data", "ClearMission1_1"}, {"Stage1_2 Data", "ClearMission1_2"}, {"Stage1_3 Data", "ClearMission1_3"}};
  platform::Preferences* store = Services::Get().preferences;
  if (!store) return;
  for (const auto& [stage, key] : kFirstStages)
    if (stageDataName == stage) store->SetString(key, "True");
}
}  // namespace

void UI_GameResult::Init_UI_GameResult() {
  winSelectedStage = winSelectedStageLevel = winTotalSeconds = 0;
  winGoldCount.clear();
  messageWin = "WIN";
  messageGameOver = "LOSE";
  // Finish returns at once while reported_ is set, so a further battle on this screen can report
  // only after this reset.
  outcomeKnown_ = reported_ = false;
  Enable_GameResult(false);
}

void UI_GameResult::Enable_GameResult(bool isOn) {
  // A won battle is neither paused nor resumed from here. In the other cases opening the screen
  // pauses the battle and closing it resumes it, which includes the closing done by
  // Init_UI_GameResult.
  if (host && !host->IsBattleWon()) {
    if (isOn) {
      host->PauseBattle();
    } else {
      host->ResumeBattle();
    }
  }
  for (const Ref<Object>& part : {all_GameResult, IgnorePanel, resultImage, button_2x, button_Complete})
    Show(part, isOn);
}

bool UI_GameResult::IsOpen() const { return all_GameResult && all_GameResult->ActiveSelf(); }

// Leaves outcomeKnown_ alone, because a win still needs its figures. If the buttons woke now, a
// press could report stage 0 and 0 seconds; SetWinReport wakes them instead.
void UI_GameResult::PrintTextResult_WIN() {
  if (textResult) textResult->SetText(messageWin);
}

void UI_GameResult::PrintTextResult_GameOver() {
  if (textResult) textResult->SetText(messageGameOver);
  // A loss waits for no figures, so the buttons can be pressed as soon as the screen opens.
  outcomeKnown_ = true;
  if (host) host->PlaySound(IngameHost::Sound::GameOver);
}

void UI_GameResult::SetWinReport(int totalSeconds, int stage, int stageLevel, const std::string& gold) {
  winTotalSeconds = totalSeconds;
  winSelectedStage = stage;
  winSelectedStageLevel = stageLevel;
  winGoldCount = gold;
  outcomeKnown_ = true;
  // The win's report may come after the screen opened: its buttons wake with it.
  if (all_GameResult && all_GameResult->ActiveSelf()) {
    SetPressable(button_Complete, !reported_);
    SetPressable(button_2x, !reported_);
  }
}

void UI_GameResult::Start_UI_GameResult() {
  if (host) host->StopMusic();
  UpdateSurvivalTime();
  UpdateReward();
  UpdateGold();
  UpdateEnemyValue();
  Enable_GameResult(true);
  // Until the outcome is in, a press would report a run that is not yet known.
  const bool infinite = host && host->GameMode() == game_mode::kInfinite;
  SetPressable(button_Complete, (outcomeKnown_ || infinite) && !reported_);
  SetPressable(button_2x, (outcomeKnown_ || infinite) && !reported_);
}

void UI_GameResult::UpdateSurvivalTime() {
  if (text_SurvivalTime && uI_Ingame) text_SurvivalTime->SetText(uI_Ingame->GetTimerText());
}

// While the label holds neither message, as may be the case in infinite mode, both rewards stay as
// they were.
void UI_GameResult::UpdateReward() {
  if (IsWon()) {
    Show(reward_Gold, true);
    Show(reward_Rune, true);
  } else if (IsLost()) {
    Show(reward_Gold, true);
    Show(reward_Rune, false);
  }
}

void UI_GameResult::UpdateGold() {
  if (text_Gold) text_Gold->SetText(std::to_string(host ? host->CoinCount() : 0));
}

void UI_GameResult::UpdateEnemyValue() {
  if (text_EnemiesKilled && GameManager::instance)
    text_EnemiesKilled->SetText(std::to_string(GameManager::instance->slainedEnemyValue));
}

void UI_GameResult::ClickButton_Complete() {
  if (reported_) return;
  if (host) host->PlaySound(IngameHost::Sound::Click);
  Finish(1);
}

// The press only asks for the ad and leaves reported_ unset, so Complete still works if the reward
// is never granted.
void UI_GameResult::ClickButton_AD2x() {
  if (reported_ || !host) return;
  host->PlaySound(IngameHost::Sound::Click);
  host->ShowRewardedAd(kDoubleCoinsAd, [screen = Ref<UI_GameResult>(*this)] { screen->Callback_AfterWatchAD_AD2X(); });
}

void UI_GameResult::Callback_AfterWatchAD_AD2X() { Finish(2); }

GameResultReport UI_GameResult::Report(int coins) const {
  GameResultReport report;
  if (host && host->GameMode() == game_mode::kInfinite) {
    report.gameCode = "22";
    report.winlose = "0";
    report.gameTime = std::to_string(RoundHalfEven(host->InfiniteTime()));
  } else {
    report.gameCode = "12";
    report.stage = std::to_string(winSelectedStage);
    report.stageLevel = std::to_string(winSelectedStageLevel);
    // Any text other than the win message is reported as a loss.
    report.winlose = IsWon() ? "1" : "2";
    report.gameTime = std::to_string(winTotalSeconds);
  }
  report.gameResource = std::to_string(coins);
  return report;
}

void UI_GameResult::Finish(int coinFactor) {
  // One report per battle: a second press, or an ad granted after Complete, would book the run again.
  if (reported_ || !host) return;
  // Set before the host is called, so that a call which leads back into Finish is turned away.
  reported_ = true;
  SetPressable(button_Complete, false);
  SetPressable(button_2x, false);
  // With 120 coins, Complete books 120 and the ad 240. The account and the report both get this
  // product, so they agree.
  const int coins = host->CoinCount() * coinFactor;
  host->ResumeBattle();
  host->AddGold(coins);
  // Comes after ResumeBattle, so that normal speed replaces whatever scale resuming has set.
  GetWorld().GetTime().scale = 1;
  const bool infinite = host->GameMode() == game_mode::kInfinite;
  if (!infinite && IsWon()) StoreStageClear(host->StageDataName());
  // Sending comes last because a host without a server client goes straight back to the lobby; the
  // gold and the stage's clear mark must be stored by then.
  host->SendGameResult(Report(coins));
}

}  // namespace ember
