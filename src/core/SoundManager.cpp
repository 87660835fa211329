#include "core/SoundManager.h"

#include "engine/scene/World.h"

namespace ember {

AudioSource& SoundManager::MakeSource(const char* name, bool music) {
  Object* found = Owner().Find(name);
  Object& object = found ? *found : Owner().Child(name);
  AudioSource* source = object.Get<AudioSource>();
  if (!source) source = &object.Add<AudioSource>();
  source->music = music;
  return *source;
}

void SoundManager::OnCreate() {
  if (!effectSound) effectSound = &MakeSource("EffectSound", false);
  if (!bgmSound) bgmSound = &MakeSource("BgmSound", true);
  if (!narrationSound) narrationSound = &MakeSource("NarrationSound", false);
  if (!effectLoopSound) effectLoopSound = &MakeSource("EffectLoopSound", false);
}

AudioSource& SoundManager::GetAudio() {
  std::erase_if(effectPool, [](const Ref<AudioSource>& source) { return !source; });
  for (const Ref<AudioSource>& source : effectPool) {
    if (!source->IsPlaying()) return *source;
  }
  Object* pool = Owner().Find("EffectPool");
  Object& parent = pool ? *pool : Owner().Child("EffectPool");
  AudioSource& made = parent.Child(fmt::format("Effect{}", effectPool.size())).Add<AudioSource>();
  made.muted = !isEffectOn;
  effectPool.emplace_back(&made);
  return made;
}

void SoundManager::PlayEffectSound(const std::string& clip, float volume) {
  if (clip.empty()) return;
  AudioSource& source = GetAudio();
  source.volume = volume;
  source.SetMuted(!isEffectOn);
  source.Play(clip);
}

void SoundManager::PlayMusic(const std::string& clip, bool loop) {
  StopBGM();
  bgmSound->loop = loop;
  bgmSound->SetMuted(!isBgmOn);
  bgmSound->Play(clip);
}

void SoundManager::PlayMainBGM() {
  PlayMusic(bgmSoundMain, true);
  isNowGame = false;
}

void SoundManager::PlayGameBGM() {
  if (bgmSoundGameList.empty()) return;
  const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(bgmSoundGameList.size()));
  PlayMusic(bgmSoundGameList[pick], false);
  isNowGame = true;
}

void SoundManager::PlayIntroGameBGM() { PlayMusic(bgmSoundGameList.empty() ? introSound : bgmSoundGameList[0], true); }

void SoundManager::StopBGM() {
  if (bgmSound && bgmSound->IsPlaying()) bgmSound->Stop();
}

void SoundManager::OnFrame() {
  // One battle track after another.
  if (isNowGame && bgmSound && !bgmSound->IsPlaying()) PlayGameBGM();
}

void SoundManager::SetBgm(bool on) {
  isBgmOn = on;
  bgmSound->SetMuted(!on);
}

void SoundManager::SetEffects(bool on) {
  isEffectOn = on;
  effectSound->SetMuted(!on);
  for (const Ref<AudioSource>& source : effectPool) {
    if (source) source->SetMuted(!on);
  }
}

void SoundManager::PlayLoopEffectSound() {
  StopLoopEffectSound();
  effectLoopSound->loop = true;
  effectLoopSound->Play(conversationSound);
}

void SoundManager::StopLoopEffectSound() {
  if (effectLoopSound->IsPlaying()) effectLoopSound->Stop();
}

void SoundManager::PlayNarration(const std::string& name) {
  StopNarration();
  for (const std::string& clip : narration) {
    if (clip == name) return narrationSound->Play(clip);
  }
}

void SoundManager::StopNarration() {
  if (narrationSound->IsPlaying()) narrationSound->Stop();
}

void SoundManager::SetVolumeBGM(float volume) {
  basicBgmVolume = volume;
  bgmSound->SetVolume(volume);
}

}  // namespace ember
