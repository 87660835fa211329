#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "platform/Audio.h"

namespace ember {

class AudioSource;

/// The game's sounds by name: every WAV or OGG file under the audio folder is known by its file name without
/// extension ("hit") and by its path below the folder ("sfx/hit"), and by the names in the folder's
/// manifest.json ("music_lobby"). Each is loaded on first use and kept.
/// The app opens one over the platform's mixer; audio sources find it as the current bank, and without one
/// they stay silent.
class SoundBank {
public:
  explicit SoundBank(platform::Audio& audio, const std::filesystem::path& folder = "assets/audio");
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  /// The bank opened last and still open, or none.
  static SoundBank* Current();

  platform::Audio& Mixer() { return audio_; }
  bool Has(std::string_view name) const;
  /// Clips read so far: effects and music.
  size_t LoadedCount() const { return effects_.size() + tracks_.size(); }
  /// No sound for an unknown or unreadable name (logged once).
  platform::Sound Effect(std::string_view name);
  platform::Music Track(std::string_view name);
  /// Plays an effect that nobody needs to stop.
  platform::Voice PlayEffect(std::string_view name, float volume = 1, bool muted = false);

  /// The one music stream belongs to the source that started it last.
  void SetMusicOwner(Handle source) { musicOwner_ = source; }
  Handle MusicOwner() const { return musicOwner_; }

private:
  const std::filesystem::path* Find(std::string_view name);
  void ReadManifest(const std::filesystem::path& file);

  platform::Audio& audio_;
  SoundBank* previous_;
  std::unordered_map<std::string, std::filesystem::path> files_;
  std::unordered_map<std::string, platform::Sound> effects_;
  std::unordered_map<std::string, platform::Music> tracks_;
  Handle musicOwner_;
};

}  // namespace ember
