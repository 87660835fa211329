/*
 * Runs the quest phase from start to clear. StartQuest copies the chosen template through
 * QuestData, which records the copy in nowQuest and starts it; the panel and countdown follow. The
 * quest reports back through ClearQuest, which closes the panel, marks the phase done and switches
 * the copy off. nowQuest and isClearQuest both block another start.
 */
#include "quests/QuestManager.h"

#include <fmt/format.h>
#include <cmath>

#include "battle/BattleRun.h"
#include "battle/BattleScreens.h"
#include "battle/GameManager.h"
#include "engine/ui/Label.h"
#include "quests/QuestBase.h"

namespace ember {

int QuestManager::BossDamage(int stage, int level, const std::array<int, 5>& stageBoss) {
  // Stage 2, level 3 with multipliers 10 at index 0 and 4 at index 3 gives 2 * 15 + 3 * 4 = 42.
  return stage * (stageBoss[0] + 5) + level * stageBoss[3];
}

int QuestManager::BossHp(int stage, int level, const std::array<int, 5>& stageBoss) {
  // Stage 2, level 3 with 20 at index 2 gives 150 + 240 + 1000 = 1390.
  return level * 50 + stage * (stageBoss[2] + 100) + 1000;
}

void QuestManager::ComputeUnits() {
  // Worked out once, by whichever comes first, the first frame or a quest start, so a quest finds
  // its units ready either way. Later changes to the run do not alter them.
  if (unitsReady_) return;
  unitsReady_ = true;
  const BattleRun& run = BattleRun::Current();
  bossDamage = BossDamage(run.selectedStage, run.selectedStageLevel, run.stageBoss);
  bossHp = BossHp(run.selectedStage, run.selectedStageLevel, run.stageBoss);
}

void QuestManager::OnFirstFrame() {
  ComputeUnits();
  if (Object* arrow = indicator.Get()) arrow->SetActive(false);
  // Every quest is laid out round the place where the team starts the stage.
  if (GameManager* battle = GameManager::instance.Get())
    if (Object* centre = battle->currentCenterCharacter.Get()) SetPosition(centre->Position());
}

std::string QuestManager::TimerText(float seconds) {
  if (seconds <= 0) return "0:00";
  // Rounds to the nearest second, so 119.6 reads 2:00 and 65.2 reads 1:05, while 0.4 already reads
  // 0:00.
  const int n = int(std::nearbyint(seconds));
  return fmt::format("{}:{:02}", n / 60, n % 60);
}

void QuestManager::OnFrame() {
  if (!isNowQuest) return;
  // This countdown feeds the label and ends nothing itself; the 120 s clear comes from the quest's
  // own Wait routine.
  questTime -= GetWorld().GetTime().delta;
  if (Label* timer = questTimeText.Get()) timer->SetText(TimerText(questTime));
}

bool QuestManager::HasRunningQuest() const { return bool(nowQuest); }

bool QuestManager::IsRunningQuestWaiting() const { return nowQuest && nowQuest->isWaiting; }

void QuestManager::StartQuest(int questNum, int questValue) {
  // nowQuest still refers to the copy after a clear, until ResetQuest lets go of it.
  if (isClearQuest || nowQuest) return;
  if (questNum < 0 || questNum >= int(questList.size())) return;
  ComputeUnits();
  QuestData& entry = questList[size_t(questNum)];
  entry.questValue = questValue;
  // An entry without a quest to run is the stage without a quest: the phase clears as for number 0.
  if (!entry.StartQuest(*this)) {
    ClearQuest();
    return;
  }
  questTime = kQuestSeconds;
  if (Label* title = questName.Get()) title->SetText(questLangData.GetText(questNum));
  if (Label* timer = questTimeText.Get()) timer->SetText(TimerText(questTime));
  if (Object* panel = questInfo.Get()) panel->SetActive(true);
  isNowQuest = true;
}

void QuestManager::ClearQuest() {
  if (isClearQuest) return;
  // Raised before anything else, so a second report returns at once and the message and the
  // delayed call happen a single time.
  isClearQuest = true;
  if (Object* panel = questInfo.Get()) panel->SetActive(false);
  if (IngameHud* display = hud.Get()) {
    display->ShowQuestMessage(questLangData.GetText(kClearText));
    display->SetPhaseDone(IngameHud::Phase::Quest, true);
  }
  isNowQuest = false;
  if (QuestBase* quest = nowQuest.Get()) quest->Owner().SetActive(false);
  Ref<QuestManager> self = *this;
  // The call comes 3 s later, so it holds a reference to the manager and tests it instead of
  // relying on the manager still being there.
  Invoke("SpawnBoss", 3, [self] {
    if (self) self->SpawnBoss();
  });
}

void QuestManager::SpawnBoss() {
  if (IngameHud* display = hud.Get()) display->HideQuestMessage();
}

void QuestManager::ResetQuest() {
  // Lets go of the quest and drops both chase targets. isClearQuest keeps its value.
  nowQuest.Reset();
  isNowQuest = false;
  isFairyAlive = isFortNow = false;
  if (Object* panel = questInfo.Get()) panel->SetActive(false);
}

Object* QuestManager::ChaseTarget() const {
  // The fairy comes before the fort; if it is switched off, the fort is tried next, and nullptr
  // means there is nothing to chase.
  if (isFairyAlive)
    if (Object* fairy = movingFairy.Get(); fairy && fairy->ActiveInHierarchy()) return fairy;
  if (isFortNow)
    if (Object* fort = myFort.Get(); fort && fort->ActiveInHierarchy()) return fort;
  return nullptr;
}

bool QuestData::StartQuest(QuestManager& manager) {
  Object* source = questBase.Get();
  if (!source) return false;
  World& world = manager.GetWorld();
  Object& copy = world.Instantiate(*source, manager.Position());
  copy.SetActive(true);
  QuestBase* made = copy.Get<QuestBase>();
  if (!made) {
    // A template without a quest component leaves no copy behind, and false makes the manager
    // clear the phase.
    world.Destroy(copy);
    return false;
  }
  quest = *made;
  // Manager, variant and nowQuest are all set before StartQuest, because the quests read
  // questValue and dereference questManager there.
  made->questManager = manager;
  made->questValue = questValue;
  manager.nowQuest = *made;
  made->StartQuest();
  return true;
}

}  // namespace ember
