#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ember::platform {

class Clock;

/// A loaded effect or music clip. Zero is none.
struct Sound {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};
struct Music {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// One effect being played. It stays valid after the effect ends; it then simply reports not playing.
struct Voice {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // zero: no voice
  explicit operator bool() const { return generation != 0; }
};

struct PlayOptions {
  float volume = 1;
  bool muted = false;
  bool loop = false;
};

/// Effects on a growing pool of channels and one music stream, from WAV or OGG files. Whether a sound is
/// playing follows its clip's length on the given clock, also when muted and without a sound device,
/// so that the game behaves the same everywhere. No sound device means silence, never an error.
class Audio {
public:
  /// `clock` is the engine's: it must outlive the Audio.
  static std::unique_ptr<Audio> Open(const Clock& clock);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// True when the sound is heard: a real device, not the silent stand-in.
  bool HasDevice() const;

  /// Returns none (and logs) when the file cannot be read.
  Sound LoadSound(const std::filesystem::path& file);
  Music LoadMusic(const std::filesystem::path& file);
  /// Seconds; 0 for none or when unknown.
  double Duration(Sound sound) const;
  double Duration(Music music) const;

  Voice Play(Sound sound, const PlayOptions& options = {});
  bool IsPlaying(Voice voice) const;
  /// Effects heard now, loops included.
  int PlayingCount() const;
  void Stop(Voice voice);
  void SetVolume(Voice voice, float volume);
  void SetMuted(Voice voice, bool muted);

  /// Replaces the music that plays, if any.
  void PlayMusic(Music music, const PlayOptions& options = {});
  bool IsMusicPlaying() const;
  void StopMusic();
  void SetMusicVolume(float volume);
  void SetMusicMuted(bool muted);

  /// Once a frame: silences what the clock says has ended, so the mixer never runs ahead of the game.
  void Update();

  struct State;

private:
  explicit Audio(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace ember::platform
