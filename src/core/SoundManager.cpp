/*
 * Routes sounds to audio sources: effects take an idle source from the pool, while music,
 * narration and the looping effect each have one source of their own. The mute switches are kept
 * as flags as well as set on the sources, so that a source made or reused later can follow them.
 * `OnCreate` has to run first, since most methods use those sources without a check. Narration
 * sequences and music fades are routines, whose handles let a new one stop the one before.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "platform/Log.h"

namespace ember {

// Reuses a child of that name and its source when they exist, so their settings survive apart from
// the music flag; otherwise it makes what is lacking.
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

AudioSource& SoundManager::CopyEffectSource(Object& parent, const std::string& name) {
  AudioSource& made = parent.Child(name).Add<AudioSource>();
  made.volume = effectSound->volume;
  made.muted = !isEffectOn;
  return made;
}

AudioSource& SoundManager::AddToPool() {
  Object* pool = Owner().Find("EffectPool");
  Object& parent = pool ? *pool : Owner().Child("EffectPool");
  AudioSource& made = CopyEffectSource(parent, fmt::format("Effect{}", effectPool.size()));
  effectPool.emplace_back(&made);
  return made;
}

AudioSource& SoundManager::GetAudio() {
  // Sources that have been destroyed leave the pool first, so the loop below can use each one
  // without a check.
  std::erase_if(effectPool, [](const Ref<AudioSource>& source) { return !source; });
  for (const Ref<AudioSource>& source : effectPool) {
    if (!source->IsPlaying()) return *source;
  }
  return AddToPool();
}

void SoundManager::EffectSound_ObjectPooling() { AddToPool(); }

AudioSource* SoundManager::Instance_EffectSoundOut(const std::string& clip) {
  if (clip.empty()) return nullptr;
  // This source is not added to the pool, so `GetAudio` never hands it to another sound while the
  // caller holds it.
  AudioSource& source = CopyEffectSource(Owner(), "EffectSoundOut");
  source.Play(clip);
  return &source;
}

void SoundManager::StartSoundManager() { platform::Log::Debug("StartSoundManager"); }

void SoundManager::PlayEffectSound(const std::string& clip, float volume) {
  if (clip.empty()) return;
  AudioSource& source = GetAudio();
  // A pooled source still has the volume of its last sound, so volume and mute state are set again
  // before each play.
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
  // Stops `OnFrame` from following the theme with a battle track.
  isNowGame = false;
}

void SoundManager::PlayGameBGM() {
  if (bgmSoundGameList.empty()) return;
  const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(bgmSoundGameList.size()));
  // Played without looping, so that the track ends and `OnFrame`, finding the source idle, picks
  // the next one. The same track may come up again.
  PlayMusic(bgmSoundGameList[pick], false);
  isNowGame = true;
}

// The first battle track has precedence; the intro sound is used only when the list is empty.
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
  // An unknown name still ends the current narration, and then nothing plays.
  StopNarration();
  for (const std::string& clip : narration) {
    if (clip == name) return narrationSound->Play(clip);
  }
}

void SoundManager::StopNarration() {
  // The routine is stopped before the source; otherwise it would take the silence for the end of a
  // clip and play the next one.
  Stop(SpecialNarrationCor);
  if (narrationSound->IsPlaying()) narrationSound->Stop();
}

void SoundManager::PlaySpecialNarrationSoundList(const std::string& name) {
  Stop(SpecialNarrationCor);
  SpecialNarrationCor = Start(NarrationSequence({name, "AfterMoving1_SafetyCheck", "AfterMoving2_SafetyCheck"}));
}

void SoundManager::PlaySpecialNarrationSoundList2(const std::string& name1, const std::string& name2) {
  Stop(SpecialNarrationCor2);
  SpecialNarrationCor2 = Start(NarrationSequence({name1, name2}));
}

// The clips are taken by value because the routine outlives the call that starts it and needs its
// own copy between waits.
Routine SoundManager::NarrationSequence(std::vector<std::string> clips) {
  // Clips the designers did not give are heard as silence, and the sequence goes on.
  for (std::string& clip : clips)
    if (std::find(narration.begin(), narration.end(), clip) == narration.end()) clip.clear();
  if (narrationSound->IsPlaying()) narrationSound->Stop();
  for (const std::string& clip : clips) {
    if (!clip.empty()) narrationSound->Play(clip);
    Ref<AudioSource> source = narrationSound;
    co_await Until([source] { return !source || !source->IsPlaying(); });
  }
}

void SoundManager::PlayBgmSwitchMusic(const std::string& clip, bool interrupt) {
  if (interrupt) {
    bgSmoothSwitchVolume = basicBgmVolume;
    // A fade leaves the source at volume 0, so the basic volume is restored before the new clip
    // starts.
    bgmSound->SetVolume(basicBgmVolume);
    bgmSound->Play(clip);
    return;
  }
  switchToClip = clip;
  Stop(SmoothSwitchMusicCor);
  SmoothSwitchMusicCor = Start(SmoothSwitchMusic());
}

Routine SoundManager::SmoothSwitchMusic() {
  // Starting from the present volume lets a fade that replaces another go on from the level
  // already reached.
  bgSmoothSwitchVolume = bgmSound->volume;
  while (bgSmoothSwitchVolume > 0) {
    co_await EndOfFrame();
    // With a delta of 0.02 and a switch time of 2 seconds, each frame takes off 0.01, so full
    // volume fades in about 100 frames and half volume in about 50. A switch time of zero or less
    // drops the whole volume in one frame and avoids the division.
    const float fall = timeToSwitch > 0 ? GetWorld().GetTime().delta / timeToSwitch : bgSmoothSwitchVolume;
    bgSmoothSwitchVolume = std::max(0.0f, bgSmoothSwitchVolume - fall);
    bgmSound->SetVolume(bgSmoothSwitchVolume);
  }
  PlayBgmSwitchMusic(switchToClip, true);
}

void SoundManager::SetVolumeEffect(float volume) {
  for (const Ref<AudioSource>& source : effectPool)
    if (source) source->SetVolume(volume);
}

void SoundManager::SetVolumeBGM(float volume) {
  // Remembered as the level to which the music returns after a fade.
  basicBgmVolume = volume;
  bgmSound->SetVolume(volume);
}

}  // namespace ember
