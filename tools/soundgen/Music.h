#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

/// A looping tune written as text: a chord per bar, a melody line in eighth notes, and drum bars in
/// sixteenths. Bass and arpeggio are drawn from the chords, so a tune is a few lines to write.
struct Song {
  std::string name;
  double tempo;                     // beats per minute, four beats a bar
  std::vector<std::string> chords;  // one per bar: "C", "Am", "F#m", "Bb"
  std::string melody;               // eighth-note steps: "E5", "-" holds, "." rests; "|" is ignored
  std::string bass;                 // eight steps a bar: R root, F fifth, O octave, "." rest
  std::string arpeggio;             // eight steps a bar: 1 3 5 chord tones, 8 the octave, "." rest
  std::vector<std::string> drums;   // sixteen steps a bar, cycled: K kick, S snare, H hat, X kick and hat
  double leadVolume = 0.32, bassVolume = 0.42, arpVolume = 0.12, drumVolume = 0.6, padVolume = 0.05;
  double leadDuty = 0.25;
};

/// Renders `song` as a seamless loop: notes that ring past the end are folded onto the start.
Buffer RenderSong(const Song& song);

/// The game's tunes: lobby, battle and intro.
std::vector<Song> Songs();

}  // namespace soundgen
