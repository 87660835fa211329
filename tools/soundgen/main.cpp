// soundgen: synthesizes the game's effects and tunes from the recipes in this folder and writes them
// as 16-bit mono WAV under assets/audio, with a manifest of every name.
//
//   soundgen <audio folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Effects.h"
#include "Music.h"
#include "QuestEffects.h"

// Returns 2 for wrong usage and 1 when anything throws. The manifest is written last, so an
// exception while rendering or writing a sound leaves it untouched.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: soundgen <audio folder>\n", stderr);
    return 2;
  }
  namespace fs = std::filesystem;
  try {
    const fs::path root = argv[1];
    // Opening a file for writing doesn't create its folder, so both must exist before the first
    // WriteWav.
    fs::create_directories(root / "sfx");
    fs::create_directories(root / "music");
    // The ordered kind keeps insertion order, so the manifest lists effects first and then music.
    nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
    std::vector<soundgen::Effect> effects = soundgen::MakeEffects();
    for (auto& effect : soundgen::MakeQuestEffects()) effects.push_back(std::move(effect));
    for (const auto& effect : effects) {
      std::string file = "sfx/" + effect.name + ".wav";
      soundgen::WriteWav((root / file).string(), effect.samples);
      // The name is both file name and key, so it must be unique among the effects.
      sounds[effect.name] = {
          {"file", file}, {"loop", false}, {"seconds", static_cast<double>(effect.samples.size()) / soundgen::kRate}};
    }
    for (const auto& song : soundgen::Songs()) {
      soundgen::Buffer samples = soundgen::RenderSong(song);
      std::string file = "music/" + song.name + ".wav";
      soundgen::WriteWav((root / file).string(), samples);
      // Only the key carries the "music_" prefix: lobby is listed as "music_lobby" but stored as
      // music/lobby.wav.
      sounds["music_" + song.name] = {
          {"file", file}, {"loop", true}, {"seconds", static_cast<double>(samples.size()) / soundgen::kRate}};
    }
    std::ofstream(root / "manifest.json") << nlohmann::ordered_json{{"version", 1}, {"sounds", sounds}}.dump(1) << '\n';
    std::printf("wrote %zu sounds to %s\n", sounds.size(), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
