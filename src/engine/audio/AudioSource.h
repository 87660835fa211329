#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Audio.h"

namespace ember {

/// A player of one sound at a time on its object: an effect from the bank, or, as the music source, the
/// game's one music stream. Whether it plays follows the clip's length, also when muted or with no sound
/// device, so the game treats sound the same everywhere. Switching it off stops it.
class AudioSource : public Behaviour<AudioSource> {
public:
  std::string clip;  // a name in the bank
  float volume = 1;
  bool muted = false;
  bool loop = false;
  bool music = false;  // plays on the music stream instead of an effect channel
  bool playOnEnable = false;

  /// Plays `clip` from its start, replacing what this source played.
  void Play();
  void Play(std::string_view name);
  void Stop();
  bool IsPlaying() const;
  void SetMuted(bool mute);
  void SetVolume(float level);

  void OnEnable() override;
  void OnDisable() override;

private:
  /// A copy of a playing source starts silent: the voice stays with the original.
  struct OwnVoice {
    platform::Voice voice;
    OwnVoice() = default;
    OwnVoice(const OwnVoice&) {}
    OwnVoice& operator=(const OwnVoice&) { return *this; }
  };
  OwnVoice own_;
};

}  // namespace ember
