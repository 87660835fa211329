#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

/// A mono signal at kRate, in -1..1 before it is written.
using Buffer = std::vector<float>;

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

/// One synthesized sound: an oscillator with a pitch sweep, an envelope and simple filters. Every
/// effect and every note of the tunes is a handful of these.
struct Tone {
  Wave wave = Wave::kSine;
  double start = 0;  // seconds into the buffer
  double length = 0.1;
  double freq = 440;
  double freqEnd = 0;  // exponential sweep towards this pitch; 0 keeps the pitch
  double volume = 0.5;
  double attack = 0.004;
  double decay = 0;  // time constant of an exponential fall; 0 holds the level
  double release = 0.02;
  double duty = 0.5;   // of the square wave
  double vibrato = 0;  // depth in semitones
  double vibratoRate = 5.5;
  double lowpass = 0;  // cut-off in Hz, 0 for none
  double highpass = 0;
  double crackle = 0;  // 0..1: chops the sound into random bursts, for sparks
};

/// Adds `tone` into `out`, growing it as needed. Noise is seeded by `seed`, so output is repeatable.
void Render(Buffer& out, const Tone& tone, uint32_t seed = 1);

/// Scales `buffer` so that its peak sits at `peakDb` decibels below full scale.
void Normalise(Buffer& buffer, double peakDb);

/// Wraps what rang past `length` seconds back onto the start, so the buffer loops without a seam.
void FoldLoop(Buffer& buffer, double length);

/// Writes 16-bit mono PCM at kRate; throws on failure.
void WriteWav(const std::string& path, const Buffer& buffer);

double NoteFrequency(int midi);

}  // namespace soundgen
