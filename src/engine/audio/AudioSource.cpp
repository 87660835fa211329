/*
 * Plays, stops and adjusts one sound through the current SoundBank, looked up afresh on each call.
 * An effect is tracked by the voice in own_, music by the owner handle kept in the bank, so each
 * method branches on `music`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundBank.h"

namespace ember {

void AudioSource::Play(std::string_view name) {
  clip = std::string(name);
  Play();
}

void AudioSource::Play() {
  SoundBank* bank = SoundBank::Current();
  // Comes before the checks, so an empty or unknown clip still ends what this source was playing.
  Stop();
  if (!bank || clip.empty()) return;
  const platform::PlayOptions options{.volume = volume, .muted = muted, .loop = loop};
  if (music) {
    const platform::Music track = bank->Track(clip);
    if (!track) return;
    bank->Mixer().PlayMusic(track, options);
    bank->SetMusicOwner(GetHandle());
    return;
  }
  const platform::Sound sound = bank->Effect(clip);
  if (sound) own_.voice = bank->Mixer().Play(sound, options);
}

void AudioSource::Stop() {
  SoundBank* bank = SoundBank::Current();
  if (!bank) return;
  if (music) {
    // Another source may have taken the stream since; its track must play on.
    if (bank->MusicOwner() == GetHandle()) {
      bank->Mixer().StopMusic();
      bank->SetMusicOwner({});
    }
    return;
  }
  if (own_.voice) bank->Mixer().Stop(own_.voice);
  own_.voice = {};
}

bool AudioSource::IsPlaying() const {
  SoundBank* bank = SoundBank::Current();
  if (!bank) return false;
  if (music) return bank->MusicOwner() == GetHandle() && bank->Mixer().IsMusicPlaying();
  return own_.voice && bank->Mixer().IsPlaying(own_.voice);
}

void AudioSource::SetMuted(bool mute) {
  // Stored even without a bank or a voice, since the next Play passes it to the mixer.
  muted = mute;
  SoundBank* bank = SoundBank::Current();
  if (!bank) return;
  if (music && bank->MusicOwner() == GetHandle()) bank->Mixer().SetMusicMuted(mute);
  if (!music && own_.voice) bank->Mixer().SetMuted(own_.voice, mute);
}

void AudioSource::SetVolume(float level) {
  volume = level;
  SoundBank* bank = SoundBank::Current();
  if (!bank) return;
  if (music && bank->MusicOwner() == GetHandle()) bank->Mixer().SetMusicVolume(level);
  if (!music && own_.voice) bank->Mixer().SetVolume(own_.voice, level);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace ember
