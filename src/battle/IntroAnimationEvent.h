#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class IntroGameSystem;
class Timeline;

/// The intro's three cut-scenes, each a timeline in the cut-scene scene. When that scene starts it registers
/// with the intro run and plays the first; the run starts the second and the third, and learns from the end
/// flags when each is over.
class IntroAnimationEvent : public Behaviour<IntroAnimationEvent> {
public:
  enum class playAnim { PlayAnim1 = 0, PlayAnim2 = 1, PlayAnim3 = 2 };

  /// Shown while a cut-scene plays: the stage the cut-scenes are drawn on.
  Ref<Object> camera;
  std::array<Ref<Timeline>, 3> timelines;
  bool isEndAnimation1 = false, isEndAnimation2 = false, isEndAnimation3 = false;
  playAnim playAnimation = playAnim::PlayAnim1;
  Ref<IntroGameSystem> introGameSystem;

  void OnFirstFrame() override;

  void StartAnimation1() { StartAnimation(0); }
  void StartAnimation2() { StartAnimation(1); }
  void StartAnimation3() { StartAnimation(2); }
  void EndAnimation1();
  void EndAnimation2();
  void EndAnimation3();

private:
  void StartAnimation(size_t index);
  void IntroControls(bool shown);
};

/// A speaker in a cut-scene: its voice when it comes on and at the timeline's word events, and the king's
/// heavy steps. The camera's own speaker says nothing.
class IntroSpeech : public Behaviour<IntroSpeech> {
public:
  bool isBoss = false;
  bool isCamera = false;
  std::string conversationSound = "story_voice", kingSound = "story_king_voice", kingFootSound = "story_king_step";

  void OnCreate() override;
  void OnEnable() override { PlayConversationStart(); }
  void PlayConversationStart();
  void PlayKingFootStart();
  void PlayConversationEnd() {}
  void PlayMonsterFootStart() {}
};

}  // namespace ember
