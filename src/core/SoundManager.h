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
              hitSound = "hit", monKillSound = "enemy_death", kingSound, conversationSound, kingFootSound, footSound;
  std::vector<std::string> narration;

  bool isEffectOn = true;
  bool isBgmOn = true;
  bool isNowGame = false;
  float basicBgmVolume = 1;

  void PlayEffectSound(const std::string& clip) { PlayEffectSound(clip, 0.5f); }
  void PlayEffectSound(const std::string& clip, float volume);
  void Instance_ClickSound() { PlayEffectSound(clickSound); }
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
  void SetVolumeBGM(float volume);

  void OnCreate() override;
  void OnFrame() override;

private:
  AudioSource& MakeSource(const char* name, bool music);
  void PlayMusic(const std::string& clip, bool loop);
  void SetBgm(bool on);
  void SetEffects(bool on);
};

}  // namespace ember
