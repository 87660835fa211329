#pragma once

#include <string>
#include <vector>

#include "core/PersistentSingleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace ember {

/// Plays all sound: short effects on a growing pool of sources, the lobby theme or one random battle track after
/// another on the music source, narration clips by name, and one looping effect. The music and effect switches
/// of the settings mute and unmute it. Clips are names in the sound bank.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
  Ref<AudioSource> effectSound;
  Ref<AudioSource> bgmSound;
  Ref<AudioSource> narrationSound;
  Ref<AudioSource> effectLoopSound;
  std::vector<Ref<AudioSource>> effectPool;

  std::string clickSound = "ui_click";
  std::string bgmSoundMain = "music_lobby";
  std::vector<std::string> bgmSoundGameList = {"music_battle"};
  std::string introSound = "music_intro";
  std::string levelupSound = "level_up", winSound = "win_fanfare", gameoverSound = "lose_sting", getSound = "coin",
              monsterRushSound = "boss_warning", boss_AppearSound = "boss_warning", boss_DeadSound = "explosion",
              hitSound = "hit", monKillSound = "enemy_death", kingSound = "story_king_voice",
              conversationSound = "story_voice", kingFootSound = "story_king_step", footSound;
  std::vector<std::string> narration;

  bool isEffectOn = true;
  bool isBgmOn = true;
  bool isNowGame = false;
  float basicBgmVolume = 1;
  /// The falling music volume of a cross-fade, and the seconds a fade from full volume takes.
  float bgSmoothSwitchVolume = 1;
  float timeToSwitch = 1;
  std::string switchToClip;
  RoutineHandle SpecialNarrationCor, SpecialNarrationCor2, SmoothSwitchMusicCor;

  void PlayEffectSound(const std::string& clip) { PlayEffectSound(clip, 0.5f); }
  void PlayEffectSound(const std::string& clip, float volume);
  void Instance_ClickSound() { PlayEffectSound(clickSound); }
  void Instance_EffectSound(const std::string& clip) { PlayEffectSound(clip); }
  /// Plays the clip on a copy of the effect source of its own, outside the pool, for a caller that wants to
  /// hold the sound; none without a clip.
  AudioSource* Instance_EffectSoundOut(const std::string& clip);
  /// Adds one idle source to the pool ahead of need.
  void EffectSound_ObjectPooling();
  /// A free pooled source; the pool grows when every source plays.
  AudioSource& GetAudio();

  void PlayMainBGM();
  void PlayGameBGM();
  void PlayIntroGameBGM();
  void StopBGM();
  void MuteBGM2() { SetBgm(false); }
  void PlayMuteBGM2() { SetBgm(true); }
  void MuteEffect() { SetEffects(false); }
  void PlayMuteEffect() { SetEffects(true); }
  void PlayLoopEffectSound();
  void StopLoopEffectSound();
  void PlayNarration(const std::string& name);
  void StopNarration();
  /// The named clip, then the two safety-check follow-ups, each when the one before has ended.
  void PlaySpecialNarrationSoundList(const std::string& name);
  /// The first named clip, then the second.
  void PlaySpecialNarrationSoundList2(const std::string& name1, const std::string& name2);
  /// Switches the music at once, or, without `interrupt`, after fading the current track out.
  void PlayBgmSwitchMusic(const std::string& clip, bool interrupt);
  void SetVolumeBGM(float volume);
  void SetVolumeEffect(float volume);
  void SetVolumeNarration(float volume) { narrationSound->SetVolume(volume); }
  float GetVolumeBGM() const { return bgmSound->volume; }
  float GetVolumeNarration() const { return narrationSound->volume; }
  float GetVolumeEffect() const { return effectPool.empty() || !effectPool[0] ? 0 : effectPool[0]->volume; }
  void StartSoundManager();

  void OnCreate() override;
  void OnFrame() override;

private:
  AudioSource& MakeSource(const char* name, bool music);
  /// A new source with the effect source's settings, its mute state included.
  AudioSource& CopyEffectSource(Object& parent, const std::string& name);
  AudioSource& AddToPool();
  Routine NarrationSequence(std::vector<std::string> clips);
  Routine SmoothSwitchMusic();
  void PlayMusic(const std::string& clip, bool loop);
  void SetBgm(bool on);
  void SetEffects(bool on);
};

}  // namespace ember
