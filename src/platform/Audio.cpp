/*
 * Plays effects and music through SDL_mixer while keeping its own account, on the given clock, of
 * when each one ends. Loading puts clips and tracks in lists whose index is the handle; Play takes
 * a voice slot, notes its end time and, when there is a chunk, starts a mixer channel for it.
 * Playing queries ask only the clock, so they answer alike with sound or without. Update must run
 * regularly, since it hands back the channels of voices whose time is over.
 */
#include "platform/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/internal/QuietStderr.h"

namespace ember::platform {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr int kFirstChannels = 16;

// Scales 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, and anything above 1 is clamped to 128.
// Muting yields 0 without touching the caller's stored volume.
int MixerVolume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The length of a WAV file read without a mixer, for the case that not even a silent one could start.
double WavSeconds(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return 0;
  SDL_FreeWAV(buffer);
  // Bytes per second turn the data length into time: 44100 Hz, 2 channels and 16 bits make 176400,
  // so 352800 bytes last 2 seconds.
  double bytesPerSecond = spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0);
  return bytesPerSecond > 0 ? length / bytesPerSecond : 0;
}

}  // namespace

// Index 0 of clips, tracks and voices holds a blank entry, so a handle of zero never names a real
// one. Entries are only appended, which keeps handed-out indices valid.
struct Audio::State {
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    double seconds = 0;
  };
  struct Track {
    Mix_Music* music = nullptr;
    double seconds = 0;
  };
  // A voice keeps its record after losing its channel; a slot's generation changes with each
  // reuse, which makes older handles to it stale.
  struct Playing {
    std::uint32_t generation = 0;
    int channel = -1;  // the mixer channel while it is ours, else -1
    double ends = 0;
    float volume = 1;
    bool muted = false;
  };

  const Clock& clock;
  bool mixer = false;  // a mixer runs, on a device or on SDL's silent driver
  bool device = false;
  std::vector<Clip> clips{Clip{}};
  std::vector<Track> tracks{Track{}};
  std::vector<Playing> voices{Playing{}};
  std::vector<std::uint32_t> channelOwner;  // the voice slot on each channel, 0 for none
  std::uint32_t generations = 0;
  double musicEnds = 0;
  float musicVolume = 1;
  bool musicMuted = false;

  explicit State(const Clock& clock) : clock(clock) {}
  // Playback halts first, because the mixer must not be reading chunks or music while they are
  // freed; it closes only after that.
  ~State() {
    if (mixer) {
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
    }
    for (auto& clip : clips) {
      if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    for (auto& track : tracks) {
      if (track.music) Mix_FreeMusic(track.music);
    }
    if (mixer) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  double Now() const { return clock.Seconds(); }

  bool StartMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      // Undo the init on failure, so that the second attempt in Open starts SDL audio afresh and
      // picks its driver by the hint.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kFirstChannels);
    channelOwner.assign(kFirstChannels, 0);
    return true;
  }

  void Open() {
    // The sound libraries probed under SDL print their own complaints when there is no device; a
    // missing device is not an error here, so keep the terminal quiet while probing.
    QuietStderr quiet;
    if (StartMixer()) {
      device = std::string_view(SDL_GetCurrentAudioDriver()) != "dummy";
      mixer = true;
    } else {
      Log::Info("no sound device ({}); playing silently", SDL_GetError());
      // SDL's silent driver still decodes, so lengths and formats are the same as with sound.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      mixer = StartMixer();
      if (!mixer) Log::Info("no silent mixer either ({}); timing WAV clips only", SDL_GetError());
    }
  }

  // Null for no voice, an unknown slot, or a slot since reused: a handle with generation 5 no
  // longer matches once the slot holds 9.
  Playing* Find(Voice voice) {
    if (!voice || voice.slot >= voices.size() || voices[voice.slot].generation != voice.generation) return nullptr;
    return &voices[voice.slot];
  }

  // A voice past its end that still holds a channel is skipped until Update releases it, or
  // channelOwner would point at the slot's next user. Growing the list can move the voices, so
  // take references only afterwards.
  std::uint32_t FreeSlot(double now) {
    for (std::uint32_t slot = 1; slot < voices.size(); ++slot) {
      if (voices[slot].ends <= now && voices[slot].channel < 0) return slot;
    }
    voices.emplace_back();
    return static_cast<std::uint32_t>(voices.size() - 1);
  }

  void Release(Playing& voice) {
    if (voice.channel >= 0) {
      Mix_HaltChannel(voice.channel);
      channelOwner[static_cast<std::size_t>(voice.channel)] = 0;
      voice.channel = -1;
    }
  }

  int StartChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      // Every channel busy: the pool grows, as many as are heard at once.
      int count = Mix_AllocateChannels(-1) * 2;
      Mix_AllocateChannels(count);
      channelOwner.resize(static_cast<std::size_t>(count), 0);
      channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
  }
};

Audio::Audio(std::unique_ptr<State> state) : state_(std::move(state)) {}
Audio::~Audio() = default;

std::unique_ptr<Audio> Audio::Open(const Clock& clock) {
  auto state = std::make_unique<State>(clock);
  state->Open();
  return std::unique_ptr<Audio>(new Audio(std::move(state)));
}

bool Audio::HasDevice() const { return state_->device; }

Sound Audio::LoadSound(const std::filesystem::path& file) {
  State::Clip clip;
  if (state_->mixer) {
    clip.chunk = Mix_LoadWAV(file.c_str());
    if (!clip.chunk) {
      Log::Error("cannot load the sound {}: {}", file.string(), Mix_GetError());
      return {};
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Mix_LoadWAV has converted the samples to the mixer's output format, so alen is measured
    // against that format and not the file's.
    double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
    clip.seconds = bytesPerSecond > 0 ? clip.chunk->alen / bytesPerSecond : 0;
  } else {
    clip.seconds = WavSeconds(file);
  }
  state_->clips.push_back(clip);
  return {static_cast<std::uint32_t>(state_->clips.size() - 1)};
}

Music Audio::LoadMusic(const std::filesystem::path& file) {
  State::Track track;
  if (state_->mixer) {
    track.music = Mix_LoadMUS(file.c_str());
    if (!track.music) {
      Log::Error("cannot load the music {}: {}", file.string(), Mix_GetError());
      return {};
    }
    // Mix_MusicDuration gives a negative number when it cannot tell; that becomes 0.
    track.seconds = std::max(0.0, Mix_MusicDuration(track.music));
  } else {
    track.seconds = WavSeconds(file);
  }
  state_->tracks.push_back(track);
  return {static_cast<std::uint32_t>(state_->tracks.size() - 1)};
}

double Audio::Duration(Sound sound) const {
  return sound.id < state_->clips.size() ? state_->clips[sound.id].seconds : 0;
}

double Audio::Duration(Music music) const {
  return music.id < state_->tracks.size() ? state_->tracks[music.id].seconds : 0;
}

Voice Audio::Play(Sound sound, const PlayOptions& options) {
  if (!sound || sound.id >= state_->clips.size()) return {};
  const auto& clip = state_->clips[sound.id];
  double now = state_->Now();
  std::uint32_t slot = state_->FreeSlot(now);
  auto& voice = state_->voices[slot];
  // Generations count up from 1, since 0 means no voice. The end time is set even if no channel
  // starts.
  voice = {++state_->generations, -1, options.loop ? kForever : now + clip.seconds, options.volume, options.muted};
  if (clip.chunk) {
    int channel = state_->StartChannel(clip.chunk, options.loop);
    if (channel >= 0) {
      // The channel may still belong to a voice the clock says is playing; that one plays on unheard.
      auto& owner = state_->channelOwner[static_cast<std::size_t>(channel)];
      if (owner != 0) state_->voices[owner].channel = -1;
      owner = slot;
      voice.channel = channel;
      Mix_Volume(channel, MixerVolume(options.volume, options.muted));
    }
  }
  return {slot, voice.generation};
}

bool Audio::IsPlaying(Voice voice) const {
  auto* playing = state_->Find(voice);
  return playing && state_->Now() < playing->ends;
}

// Counts by the clock, muted and channel-less voices too, skipping the blank slot 0.
int Audio::PlayingCount() const {
  const double now = state_->Now();
  return int(std::count_if(state_->voices.begin() + 1, state_->voices.end(),
                           [now](const State::Playing& voice) { return now < voice.ends; }));
}

// Setting the end to 0 puts it in the past, so the slot can be reused at once, while the handle
// stays valid until then.
void Audio::Stop(Voice voice) {
  if (auto* playing = state_->Find(voice)) {
    state_->Release(*playing);
    playing->ends = 0;
  }
}

void Audio::SetVolume(Voice voice, float volume) {
  if (auto* playing = state_->Find(voice)) {
    playing->volume = volume;
    if (playing->channel >= 0) Mix_Volume(playing->channel, MixerVolume(volume, playing->muted));
  }
}

// The stored volume survives muting, so unmuting returns to the last value set, even one set while
// muted.
void Audio::SetMuted(Voice voice, bool muted) {
  if (auto* playing = state_->Find(voice)) {
    playing->muted = muted;
    if (playing->channel >= 0) Mix_Volume(playing->channel, MixerVolume(playing->volume, muted));
  }
}

// Stops the old music even when the new handle is none. For a valid track the options replace any
// music volume and muting set earlier.
void Audio::PlayMusic(Music music, const PlayOptions& options) {
  StopMusic();
  if (!music || music.id >= state_->tracks.size()) return;
  const auto& track = state_->tracks[music.id];
  state_->musicVolume = options.volume;
  state_->musicMuted = options.muted;
  state_->musicEnds = options.loop ? kForever : state_->Now() + track.seconds;
  if (track.music) {
    Mix_VolumeMusic(MixerVolume(options.volume, options.muted));
    // Music counts plays, so 1 is once, whereas Mix_PlayChannel counts repeats and uses 0 for
    // once.
    if (Mix_PlayMusic(track.music, options.loop ? -1 : 1) != 0) Log::Warning("cannot play music: {}", Mix_GetError());
  }
}

bool Audio::IsMusicPlaying() const { return state_->Now() < state_->musicEnds; }

void Audio::StopMusic() {
  if (state_->mixer) Mix_HaltMusic();
  state_->musicEnds = 0;
}

void Audio::SetMusicVolume(float volume) {
  state_->musicVolume = volume;
  if (state_->mixer) Mix_VolumeMusic(MixerVolume(volume, state_->musicMuted));
}

void Audio::SetMusicMuted(bool muted) {
  state_->musicMuted = muted;
  if (state_->mixer) Mix_VolumeMusic(MixerVolume(state_->musicVolume, muted));
}

void Audio::Update() {
  double now = state_->Now();
  for (auto& voice : state_->voices) {
    if (voice.channel >= 0 && now >= voice.ends) state_->Release(voice);
  }
  // Also cuts off a stream that the mixer would play past the track's noted length.
  if (state_->mixer && now >= state_->musicEnds && Mix_PlayingMusic()) Mix_HaltMusic();
}

}  // namespace ember::platform
