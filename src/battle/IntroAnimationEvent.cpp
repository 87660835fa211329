/*
 * Plays the three cut-scenes and reports their ends through flags that the intro run polls. On the
 * first frame it links itself with the run, hooks an end handler to each timeline, hides them and
 * starts the chosen one. The handlers set the flags, and the first two also hide their timeline
 * and the stage. IntroSpeech registers named operations that play voices and footsteps.
 */
#include "battle/IntroAnimationEvent.h"

#include "battle/IntroGameSystem.h"
#include "battle/LevelMainGame.h"
#include "core/SoundManager.h"
#include "engine/animation/Operations.h"
#include "engine/animation/Timeline.h"
#include "platform/Log.h"

namespace ember {

void IntroAnimationEvent::OnFirstFrame() {
  if (LevelMainGame* battle = LevelMainGame::Current())
    if (IntroGameSystem* intro = battle->introGameSystem.Get()) {
      // The link goes both ways: the run needs it to read the end flags and start the later
      // cut-scenes, this side to reach the pause button's callback.
      introGameSystem = *intro;
      intro->introAnimationEvent = *this;
    }
  isEndAnimation1 = isEndAnimation2 = isEndAnimation3 = false;
  Ref<IntroAnimationEvent> self(this);
  void (IntroAnimationEvent::*ends[3])() = {&IntroAnimationEvent::EndAnimation1, &IntroAnimationEvent::EndAnimation2,
                                            &IntroAnimationEvent::EndAnimation3};
  // Handlers and timelines pair by index, so timelines[1] stopping calls EndAnimation2. An empty
  // slot gets no handler.
  for (size_t i = 0; i < timelines.size(); ++i) {
    if (!timelines[i]) continue;
    timelines[i]->OnStopped([self, end = ends[i]] {
      if (self) (self.Get()->*end)();
    });
    timelines[i]->Owner().SetActive(false);
  }
  // Has to follow the loop, which deactivates the timelines; started earlier, the chosen one would
  // be hidden again.
  StartAnimation(size_t(playAnimation));
}

void IntroAnimationEvent::IntroControls(bool shown) {
  if (introGameSystem && introGameSystem->showIntroControls) introGameSystem->showIntroControls(shown);
}

void IntroAnimationEvent::StartAnimation(size_t index) {
  if (camera) camera->SetActive(true);
  if (index < timelines.size() && timelines[index]) {
    timelines[index]->Owner().SetActive(true);
    timelines[index]->Play();
  }
  IntroControls(true);
}

void IntroAnimationEvent::EndAnimation1() {
  IntroControls(false);
  isEndAnimation1 = true;
  if (timelines[0]) timelines[0]->Owner().SetActive(false);
  if (camera) camera->SetActive(false);
  platform::Log::Debug("첫번째 애니메이션이 끝났습니다.");
}

void IntroAnimationEvent::EndAnimation2() {
  IntroControls(false);
  isEndAnimation2 = true;
  if (timelines[1]) timelines[1]->Owner().SetActive(false);
  if (camera) camera->SetActive(false);
  platform::Log::Debug("두번째 애니메이션이 끝났습니다.");
}

void IntroAnimationEvent::EndAnimation3() {
  // The last picture stays up until the run leaves for the lobby.
  isEndAnimation3 = true;
  platform::Log::Debug("세번째 애니메이션이 끝났습니다.");
  if (SoundManager::Exists()) SoundManager::Instance().StopLoopEffectSound();
}

void IntroSpeech::OnCreate() {
  // Operations are registered under these strings, which don't follow a method's renaming: they
  // must keep matching the names the timeline events use.
  Operations::Register<IntroSpeech>("PlayConversationStart", &IntroSpeech::PlayConversationStart);
  Operations::Register<IntroSpeech>("PlayKingFootStart", &IntroSpeech::PlayKingFootStart);
  Operations::Register<IntroSpeech>("PlayConversationEnd", &IntroSpeech::PlayConversationEnd);
  Operations::Register<IntroSpeech>("PlayMonsterFootStart", &IntroSpeech::PlayMonsterFootStart);
}

void IntroSpeech::PlayConversationStart() {
  if (isCamera || !SoundManager::Exists()) return;
  SoundManager::Instance().PlayEffectSound(isBoss ? kingSound : conversationSound);
}

void IntroSpeech::PlayKingFootStart() {
  if (SoundManager::Exists()) SoundManager::Instance().PlayEffectSound(kingFootSound);
}

}  // namespace ember
