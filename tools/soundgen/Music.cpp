/*
 * RenderSong splits a Song's text into steps, takes each step's time from its place in the list,
 * and has Render add the tones to a buffer. The melody gets a buffer of its own so that the echo
 * repeats it alone; pad, bass, arpeggio and drums go straight into the output. FoldLoop and then
 * Normalise finish the whole mix. Songs holds the tunes as plain data, and nothing is kept between
 * calls.
 */
#include "Music.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Decibels below full scale: 5 puts the peak at 10^(-5/20), about 0.56.
constexpr double kMusicPeakDb = 5;

int PitchClass(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::invalid_argument(std::string("bad note letter ") + letter);
  }
}

// "E5", "F#4", "Bb3" to a note number.
int ParseNote(const std::string& text) {
  size_t at = 1;
  int pitch = PitchClass(text.at(0));
  if (text.size() > at && text[at] == '#') ++pitch, ++at;
  if (text.size() > at && text[at] == 'b') --pitch, ++at;
  // Octaves count from -1, so "F#4" gives 12 * (4 + 1) + 6 = 66. stoi throws if no octave number
  // follows the letter and its accidental.
  return 12 * (std::stoi(text.substr(at)) + 1) + pitch;
}

struct Chord {
  int root;  // pitch class
  bool minor;
};

// Marks it doesn't know are passed over, so "C7" plays as plain C major.
Chord ParseChord(const std::string& text) {
  Chord c{PitchClass(text.at(0)), false};
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '#') ++c.root;
    if (text[i] == 'b') --c.root;
    if (text[i] == 'm') c.minor = true;
  }
  // A flat on C gives -1 and a sharp on B gives 12; both wrap back into 0..11.
  c.root = (c.root + 12) % 12;
  return c;
}

// Bar lines become spaces, so they part tokens but don't check that a bar is full: one step too
// few moves every later note an eighth earlier.
std::vector<std::string> Steps(const std::string& line) {
  std::string spaced = line;
  for (char& c : spaced) {
    if (c == '|') c = ' ';
  }
  std::vector<std::string> steps;
  std::istringstream in(spaced);
  for (std::string token; in >> token;) steps.push_back(token);
  return steps;
}

void Kick(Buffer& b, double at, double volume) {
  Render(b, {.wave = Wave::kSine,
             .start = at,
             .length = 0.3,
             .freq = 140,
             .freqEnd = 42,
             .volume = volume,
             .attack = 0.001,
             .decay = 0.1});
}

// The fixed seed gives every snare hit the same noise; the hat uses another, so the two don't
// share one hiss.
void Snare(Buffer& b, double at, double volume) {
  Render(b,
         {.wave = Wave::kNoise,
          .start = at,
          .length = 0.2,
          .volume = volume * 0.55,
          .attack = 0.001,
          .decay = 0.06,
          .lowpass = 7000,
          .highpass = 900},
         7);
  Render(b, {.wave = Wave::kTriangle,
             .start = at,
             .length = 0.1,
             .freq = 200,
             .freqEnd = 150,
             .volume = volume * 0.4,
             .attack = 0.001,
             .decay = 0.04});
}

void Hat(Buffer& b, double at, double volume) {
  Render(b,
         {.wave = Wave::kNoise,
          .start = at,
          .length = 0.05,
          .volume = volume * 0.25,
          .attack = 0.001,
          .decay = 0.012,
          .highpass = 7000},
         3);
}

// Adds `repeats` fading copies of `b` onto itself, each `delay` seconds later.
void Echo(Buffer& b, double delay, double feedback, int repeats) {
  const size_t step = static_cast<size_t>(delay * kRate);
  const size_t original = b.size();
  // Makes room for the latest copy, whose last sample lands at original - 1 + step * repeats.
  b.resize(original + step * repeats, 0.0f);
  float gain = 1;
  for (int r = 1; r <= repeats; ++r) {
    gain *= static_cast<float>(feedback);
    for (size_t i = 0; i < original; ++i) b[i + step * r] += b[i] * gain;
  }
}

void Mix(Buffer& into, const Buffer& from) {
  if (into.size() < from.size()) into.resize(from.size(), 0.0f);
  for (size_t i = 0; i < from.size(); ++i) into[i] += from[i];
}

}  // namespace

Buffer RenderSong(const Song& song) {
  const double beat = 60.0 / song.tempo;
  const double eighth = beat / 2, sixteenth = beat / 4;
  // The chords alone set the loop's length: battle's 16 bars of 4 beats at 0.4 s make 25.6 s.
  // Whatever sounds later is folded back at the end.
  const double length = song.chords.size() * 4 * beat;
  Buffer out;

  // Melody: a soft pulse lead with an echo a dotted eighth behind; "-" extends the note before it.
  Buffer lead;
  std::vector<std::string> melody = Steps(song.melody);
  for (size_t i = 0; i < melody.size(); ++i) {
    // Holds are counted from the note they follow, so a "-" met here has already been played, or
    // follows a rest and stays silent.
    if (melody[i] == "-" || melody[i] == ".") continue;
    size_t held = 1;
    while (i + held < melody.size() && melody[i + held] == "-") ++held;
    // Stopping at 95% leaves a gap, so that a repeated pitch is heard as a new note. In battle,
    // "A4 -" lasts 2 * 0.2 * 0.95 = 0.38 s.
    double noteLength = held * eighth * 0.95;
    int note = ParseNote(melody[i]);
    // Only notes held for three steps or more get vibrato; on shorter ones it would hardly be
    // heard.
    Render(lead, {.wave = Wave::kSquare,
                  .start = i * eighth,
                  .length = noteLength,
                  .freq = NoteFrequency(note),
                  .volume = song.leadVolume,
                  .attack = 0.01,
                  .decay = 0.6,
                  .release = 0.05,
                  .duty = song.leadDuty,
                  .vibrato = held > 2 ? 0.12 : 0,
                  .lowpass = 3800});
    // The same note again as a quieter triangle, which has weak overtones and so fills out the
    // pulse's fundamental.
    Render(lead, {.wave = Wave::kTriangle,
                  .start = i * eighth,
                  .length = noteLength,
                  .freq = NoteFrequency(note),
                  .volume = song.leadVolume * 0.6,
                  .attack = 0.01,
                  .decay = 0.6,
                  .release = 0.05});
  }

  // Must come before the mix, or the other parts would echo too. The delay is one and a half
  // eighths, 0.3 s in battle.
  Echo(lead, eighth * 1.5, 0.3, 3);
  Mix(out, lead);

  // A quiet pad holds each bar's chord under everything.
  for (size_t bar = 0; bar < song.chords.size(); ++bar) {
    Chord chord = ParseChord(song.chords[bar]);
    // Root, third and fifth, counted from C3 at 48: "Am" gives 57, 60 and 64.
    for (int offset : {0, chord.minor ? 3 : 4, 7}) {
      // Each voice wavers at its own rate, 3 Hz for the root and 3.7 Hz for the fifth, so the
      // three drift against each other. Attack and release both lie inside the bar, so the pad
      // swells anew with each chord.
      Render(out, {.wave = Wave::kSaw,
                   .start = bar * 4 * beat,
                   .length = 4 * beat,
                   .freq = NoteFrequency(48 + chord.root + offset),
                   .volume = song.padVolume,
                   .attack = 0.3,
                   .release = 0.4,
                   .vibrato = 0.08,
                   .vibratoRate = 3 + offset * 0.1,
                   .lowpass = 900});
    }
  }

  // Both patterns are indexed modulo their size, so each needs at least one step. Eight steps
  // repeat every bar; a longer pattern would run on across bars.
  std::vector<std::string> bass = Steps(song.bass), arp = Steps(song.arpeggio);
  for (size_t bar = 0; bar < song.chords.size(); ++bar) {
    Chord chord = ParseChord(song.chords[bar]);
    int root = 36 + chord.root;  // the second octave
    for (size_t step = 0; step < 8; ++step) {
      double at = (bar * 8 + step) * eighth;
      const std::string& b = bass.at((bar * 8 + step) % bass.size());
      if (b != ".") {
        // "R" takes the final 0, as does any token not listed. Over "Am" the root is 45, so "F"
        // plays 52 and "O" plays 57.
        int note = root + (b == "F" ? 7 : b == "O" ? 12 : 0);
        Render(out, {.wave = Wave::kTriangle,
                     .start = at,
                     .length = eighth * 0.9,
                     .freq = NoteFrequency(note),
                     .volume = song.bassVolume,
                     .attack = 0.004,
                     .decay = 0.25,
                     .release = 0.03});
        // A filtered saw gives the bass its edge; its shorter decay lets that fade before the
        // triangle does.
        Render(out, {.wave = Wave::kSaw,
                     .start = at,
                     .length = eighth * 0.9,
                     .freq = NoteFrequency(note),
                     .volume = song.bassVolume * 0.35,
                     .attack = 0.004,
                     .decay = 0.12,
                     .release = 0.03,
                     .lowpass = 700});
      }
      const std::string& a = arp.at((bar * 8 + step) % arp.size());
      if (a != ".") {
        int third = chord.minor ? 3 : 4;
        // Two octaves above the bass root: over "Am", "3" plays 45 + 24 + 3 = 72. "1" falls
        // through to 0.
        int offset = a == "3" ? third : a == "5" ? 7 : a == "8" ? 12 : 0;
        // Longer than a step, so neighbouring notes overlap and blur into a chord.
        Render(out, {.wave = Wave::kTriangle,
                     .start = at,
                     .length = eighth * 1.6,
                     .freq = NoteFrequency(root + 24 + offset),
                     .volume = song.arpVolume,
                     .attack = 0.004,
                     .decay = 0.15,
                     .release = 0.05});
      }
    }
    // Patterns cycle over the bars: lobby's two alternate. Steps past the sixteenth are ignored,
    // and a shorter pattern leaves the rest of its bar without drums.
    const std::string& drums = song.drums.at(bar % song.drums.size());
    for (size_t step = 0; step < drums.size() && step < 16; ++step) {
      double at = (bar * 16 + step) * sixteenth;
      char d = static_cast<char>(std::toupper(drums[step]));
      // Separate tests rather than a chain, because "X" has to set off both kick and hat.
      if (d == 'K' || d == 'X') Kick(out, at, song.drumVolume);
      if (d == 'S') Snare(out, at, song.drumVolume);
      if (d == 'H' || d == 'X') Hat(out, at, song.drumVolume);
    }
  }
  // Folding adds the tail onto the opening and can raise the peak, so levelling has to follow it.
  FoldLoop(out, length);
  Normalise(out, kMusicPeakDb);
  return out;
}

// Each melody needs eight steps for every chord to stay in line with the harmony: lobby has 12
// chords and 96 steps. Fields left out keep Song's defaults, such as lobby's bass volume of 0.42,
// and those given must follow the order of declaration.
std::vector<Song> Songs() {
  Song lobby{
      .name = "lobby",
      .tempo = 112,
      .chords = {"C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G"},
      .melody =
          "E5 - G5 - A5 G5 E5 - | D5 - - . B4 D5 G5 - | C5 - E5 - A5 - G5 E5 | F5 - - - A4 C5 F5 - |"
          "E5 - G5 - C6 - B5 A5 | G5 - - . D5 E5 F5 - | A5 - G5 F5 E5 - C5 - | D5 - - - G4 - . . |"
          "C5 - E5 - A5 - C6 - | A5 - G5 F5 - . C5 D5 | E5 - G5 - E5 D5 C5 - | D5 - - - B4 - G4 - |",
      .bass = "R . F . O . F . ",
      .arpeggio = ". 1 3 5 . 5 3 1",
      .drums = {"K...H...S...H...", "K...H.K.S...H.H."},
      .leadVolume = 0.28,
      .drumVolume = 0.45,
  };
  Song battle{
      .name = "battle",
      .tempo = 150,
      .chords = {"Am", "F", "C", "G", "Am", "F", "G", "E", "Am", "F", "C", "G", "F", "G", "Am", "E"},
      .melody =
          "A4 - C5 - E5 - A5 - | F5 - E5 - C5 - A4 - | G4 - C5 - E5 - G5 - | D5 - B4 - G4 - B4 D5 |"
          "E5 - - A5 - - G5 E5 | F5 - - E5 - - C5 A4 | B4 - D5 - G5 - F5 D5 | E5 - - - G#4 - B4 - |"
          "A5 - G5 - E5 - A5 - | C6 - A5 - F5 - C5 - | E5 - G5 - C6 - G5 - | B5 - G5 - D5 - B4 - |"
          "A5 - - G5 F5 - E5 - | D5 - - E5 F5 - G5 - | A5 - E5 - C5 - A4 - | B4 - - - E5 - - - |",
      .bass = "R R O R F R O R",
      .arpeggio = "1 3 5 8 5 3 1 3",
      .drums = {"X.H.S.H.X.X.S.HH", "X.H.S.H.X.H.S.H.", "X.H.S.H.X.X.S.HH", "X.H.S.HSX.S.SSSS"},
      .leadVolume = 0.3,
      .bassVolume = 0.45,
      .arpVolume = 0.1,
      .drumVolume = 0.6,
      .leadDuty = 0.5,
  };
  Song intro{
      .name = "intro",
      .tempo = 84,
      .chords = {"Dm", "Bb", "F", "C", "Dm", "Bb", "C", "A"},
      .melody =
          "D5 - - - F5 - A5 - | Bb5 - A5 - F5 - D5 - | C5 - - - F5 - A5 - | G5 - - - E5 - C5 - |"
          "D5 - - - F5 - A5 - | D6 - C6 - Bb5 - A5 - | G5 - - - E5 - G5 - | A5 - - - - - . . |",
      .bass = "R . . . F . . . ",
      .arpeggio = "1 5 8 5 3 5 8 5",
      .drums = {"K.......S.......", "K.......S...H.H."},
      .leadVolume = 0.26,
      .arpVolume = 0.16,
      .drumVolume = 0.4,
      .leadDuty = 0.5,
  };
  return {lobby, battle, intro};
}

}  // namespace soundgen
