/*
 * Maps names to sound files and loads them on demand. The constructor fills files_ from the folder
 * and then the manifest; Effect and Track try their own cache, then Find, then the mixer. Open
 * banks are chained through previous_, a plain pointer, so they must close in the reverse order of
 * opening.
 */
#include "engine/audio/SoundBank.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace ember {
namespace {
SoundBank* current = nullptr;
}  // namespace

SoundBank::SoundBank(platform::Audio& audio, const std::filesystem::path& folder) : audio_(audio), previous_(current) {
  current = this;
  std::error_code error;
  // The error_code form does not throw, so a missing folder leaves a bank that knows no names.
  if (!std::filesystem::is_directory(folder, error)) {
    platform::Log::Warning("no audio folder at {}", folder.string());
    return;
  }
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    const auto extension = item.path().extension();
    if (!item.is_regular_file() || (extension != ".wav" && extension != ".ogg")) continue;
    files_.emplace(std::filesystem::relative(item.path(), folder).replace_extension().generic_string(), item.path());
    // emplace keeps an earlier entry: with "a/hit.wav" and "b/hit.wav", "hit" means whichever the
    // walk met first, while the full paths stay distinct.
    files_.emplace(item.path().stem().string(), item.path());
  }
  // Read last, because its entries overwrite names found by the walk.
  if (std::filesystem::exists(folder / "manifest.json")) ReadManifest(folder / "manifest.json");
}

void SoundBank::ReadManifest(const std::filesystem::path& file) {
  // A failure part way keeps the entries already read.
  try {
    const auto manifest = nlohmann::json::parse(std::ifstream(file));
    for (const auto& [name, item] : manifest.at("sounds").items())
      files_[name] = file.parent_path() / item.at("file").get<std::string>();
  } catch (const std::exception& error) {
    platform::Log::Error("{}: {}", file.string(), error.what());
  }
}

SoundBank::~SoundBank() {
  if (current == this) current = previous_;
}

SoundBank* SoundBank::Current() { return current; }

bool SoundBank::Has(std::string_view name) const { return files_.count(std::string(name)) > 0; }

const std::filesystem::path* SoundBank::Find(std::string_view name) {
  auto found = files_.find(std::string(name));
  if (found != files_.end()) return &found->second;
  // The empty Sound marks the name as reported: emplace succeeds only the first time, so the
  // warning is not repeated.
  if (!name.empty() && effects_.emplace(std::string(name), platform::Sound{}).second)
    platform::Log::Warning("no sound named {}", name);
  return nullptr;
}

platform::Sound SoundBank::Effect(std::string_view name) {
  if (auto loaded = effects_.find(std::string(name)); loaded != effects_.end()) return loaded->second;
  const std::filesystem::path* file = Find(name);
  if (!file) return {};
  platform::Sound sound = audio_.LoadSound(*file);
  // An empty result is kept too, so the file is not tried again.
  effects_.emplace(std::string(name), sound);
  return sound;
}

platform::Music SoundBank::Track(std::string_view name) {
  if (auto loaded = tracks_.find(std::string(name)); loaded != tracks_.end()) return loaded->second;
  const std::filesystem::path* file = Find(name);
  if (!file) return {};
  platform::Music music = audio_.LoadMusic(*file);
  tracks_.emplace(std::string(name), music);
  return music;
}

platform::Voice SoundBank::PlayEffect(std::string_view name, float volume, bool muted) {
  const platform::Sound sound = Effect(name);
  if (!sound) return {};
  return audio_.Play(sound, {.volume = volume, .muted = muted});
}

}  // namespace ember
