/*
 * Render turns one Tone into samples, passing an oscillator through filters, crackle and envelope,
 * and adds them to the caller's buffer, so sounds are layered by calling it repeatedly. Normalise
 * and FoldLoop then work on the finished buffer, and WriteWav stores it. Oscillator and filter
 * state lives within a single Render call.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace soundgen {

namespace {

// A small fast generator, so that the same recipe always writes the same bytes.
struct Noise {
  // Must not start at zero: the shifts would keep it there.
  uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

double Oscillator(Wave wave, double phase, double duty, Noise& noise) {
  switch (wave) {
    case Wave::kSine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::kTriangle: return 4 * std::abs(phase - 0.5) - 1;
    // At duty 0.25 the levels are 1.5 and -0.5, which average to zero over a cycle.
    case Wave::kSquare: return (phase < duty ? 1 : -1) - (2 * duty - 1);  // centred, so narrow pulses carry no offset
    case Wave::kSaw: return 2 * phase - 1;
    case Wave::kNoise: return noise.Next();
  }
  return 0;
}

// The release is the last part of the length, not an addition to it: with length 0.1 and release
// 0.02, the level is halved at 0.09.
double Envelope(const Tone& t, double at) {
  double level = t.attack > 0 ? std::min(1.0, at / t.attack) : 1.0;
  if (t.decay > 0) level *= std::exp(-at / t.decay);
  double left = t.length - at;
  if (t.release > 0 && left < t.release) level *= std::max(0.0, left / t.release);
  return level;
}

double Coefficient(double cutoff) { return 1 - std::exp(-2 * std::numbers::pi * cutoff / kRate); }

template <typename T>
void Put(std::ofstream& out, T value, int bytes) {
  // Low byte first, as WAV requires, whatever the host's byte order.
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff));
}

}  // namespace

double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Render(Buffer& out, const Tone& t, uint32_t seed) {
  const size_t first = static_cast<size_t>(std::lround(t.start * kRate));
  const size_t count = static_cast<size_t>(std::lround(t.length * kRate));
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  Noise noise{seed * 2654435761u + 12345u};
  // A generator of its own, so that crackle doesn't alter the noise wave.
  Noise gate{seed * 40503u + 777u};
  double phase = 0, low = 0, low2 = 0, high = 0, burst = 1;
  const double lowK = t.lowpass > 0 ? Coefficient(t.lowpass) : 1;
  const double highK = t.highpass > 0 ? Coefficient(t.highpass) : 0;
  for (size_t i = 0; i < count; ++i) {
    double at = static_cast<double>(i) / kRate;
    double f = t.freq;
    // Equal times give equal pitch ratios: 140 to 42 Hz passes about 77 Hz halfway.
    if (t.freqEnd > 0) f = t.freq * std::pow(t.freqEnd / t.freq, at / t.length);
    if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato / 12 * std::sin(2 * std::numbers::pi * t.vibratoRate * at));
    double x = Oscillator(t.wave, phase, t.duty, noise);
    // Summing the phase keeps the wave continuous while the pitch moves.
    phase += f / kRate;
    phase -= std::floor(phase);
    low += lowK * (x - low);
    // A second pass makes the cut-off steeper.
    low2 += lowK * (low - low2);
    x = t.lowpass > 0 ? low2 : x;
    high += highK * (x - high);
    if (t.highpass > 0) x -= high;
    // Redrawn every 441 samples, or 10 ms.
    if (t.crackle > 0 && i % 441 == 0) burst = (gate.Next() * 0.5 + 0.5) < t.crackle ? 1.0 : 0.08;
    out[first + i] += static_cast<float>(x * t.volume * Envelope(t, at) * burst);
  }
}

void Normalise(Buffer& buffer, double peakDb) {
  float peak = 0;
  for (float v : buffer) peak = std::max(peak, std::abs(v));
  // Silence has no peak to divide by.
  if (peak <= 0) return;
  const float gain = static_cast<float>(std::pow(10.0, -peakDb / 20) / peak);
  for (float& v : buffer) v *= gain;
}

void FoldLoop(Buffer& buffer, double length) {
  const size_t loop = static_cast<size_t>(std::lround(length * kRate));
  if (buffer.size() < loop) buffer.resize(loop, 0.0f);
  // The modulo also wraps tails longer than a whole loop.
  for (size_t i = loop; i < buffer.size(); ++i) buffer[i % loop] += buffer[i];
  buffer.resize(loop);
}

void WriteWav(const std::string& path, const Buffer& buffer) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  const uint32_t data = static_cast<uint32_t>(buffer.size() * 2);
  out.write("RIFF", 4);
  // The 36 bytes are the header that follows this size field.
  Put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, kRate, 4);
  Put(out, kRate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, data, 4);
  for (float v : buffer) {
    // Clamping first keeps loud samples from wrapping round in 16 bits.
    auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<uint16_t>(sample), 2);
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundgen
