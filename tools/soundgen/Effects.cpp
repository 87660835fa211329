/*
 * Synthesises the game's sound effects from short recipes, each of which layers a few Render
 * voices in one buffer. MakeEffects pairs each recipe with its name and passes the table to
 * Levelled, which runs a recipe on an empty buffer and then normalises the finished mix. Because
 * the level is set last and for the whole buffer, the volumes inside a recipe serve to balance its
 * voices against each other. The recipes share no state, so one can be changed without touching
 * the others.
 */
#include "Effects.h"

#include <functional>

namespace soundgen {

namespace {

// One level for the whole set, applied in Levelled after a recipe has finished.
constexpr double kEffectPeakDb = 6;

// Note numbers of the few pitches the effects use.
constexpr int C5 = 72, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88, G6 = 91;

// A sine that drops from 1500 to 700 gives the click its body.
void Click(Buffer& b) {
  Render(b, {.wave = Wave::kSine,
             .length = 0.05,
             .freq = 1500,
             .freqEnd = 700,
             .volume = 0.8,
             .attack = 0.001,
             .decay = 0.012});
  // The noise is over after 0.015, well before the sine, so it colours just the very start; the
  // high-pass keeps it out of the sine's range.
  Render(b,
         {.wave = Wave::kNoise, .length = 0.015, .volume = 0.25, .attack = 0.0005, .decay = 0.004, .highpass = 3000});
}

// The sweep rises and the E6 enters halfway through it, at 0.07, ringing on to 0.23 after the
// sweep has ended at 0.14.
void PopupOpen(Buffer& b) {
  Render(b, {.wave = Wave::kTriangle, .length = 0.14, .freq = 380, .freqEnd = 900, .volume = 0.7, .decay = 0.09});
  Render(
      b,
      {.wave = Wave::kSine, .start = 0.07, .length = 0.16, .freq = NoteFrequency(E6), .volume = 0.35, .decay = 0.06});
}

// The opening sweep turned round, 800 down to 360, and without the added note, so closing sounds
// plainer than opening.
void PopupClose(Buffer& b) {
  Render(b, {.wave = Wave::kTriangle, .length = 0.12, .freq = 800, .freqEnd = 360, .volume = 0.7, .decay = 0.07});
}

// Two notes, B5 and then E6, a fourth higher.
void Coin(Buffer& b) {
  Render(b, {.wave = Wave::kSquare,
             .length = 0.06,
             .freq = NoteFrequency(B5),
             .volume = 0.35,
             .release = 0.005,
             .lowpass = 6000});
  // Starts at 0.06, exactly where the first note's length ends; changing one of the two means
  // changing the other, or a gap or an overlap appears.
  Render(b, {.wave = Wave::kSquare,
             .start = 0.06,
             .length = 0.32,
             .freq = NoteFrequency(E6),
             .volume = 0.35,
             .decay = 0.12,
             .lowpass = 6000});
}

void Gem(Buffer& b) {
  Render(
      b,
      {.wave = Wave::kSine, .length = 0.12, .freq = NoteFrequency(G6), .volume = 0.6, .attack = 0.001, .decay = 0.05});
  // Twice the frequency of C6 is the C an octave higher, so this voice lies above the G6 it
  // follows by 0.03.
  Render(b, {.wave = Wave::kTriangle,
             .start = 0.03,
             .length = 0.14,
             .freq = NoteFrequency(C6) * 2,
             .volume = 0.3,
             .decay = 0.05});
}

// A rising C major arpeggio whose last note is held, with a sparkle over that held note.
void LevelUp(Buffer& b) {
  const int notes[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.08 apart and the short ones last 0.09, so they overlap slightly. The fourth
    // starts at 0.24 and rings until 0.84.
    double length = i == 3 ? 0.6 : 0.09;
    Render(b, {.wave = Wave::kSquare,
               .start = i * 0.08,
               .length = length,
               .freq = NoteFrequency(notes[i]),
               .volume = 0.3,
               .decay = i == 3 ? 0.25 : 0,
               .duty = 0.3,
               .vibrato = i == 3 ? 0.15 : 0,
               .lowpass = 5000});
    // Twelve note numbers are an octave, so this doubles the melody one octave down.
    Render(b, {.wave = Wave::kTriangle,
               .start = i * 0.08,
               .length = length,
               .freq = NoteFrequency(notes[i] - 12),
               .volume = 0.4,
               .decay = i == 3 ? 0.3 : 0});
  }
  for (int i = 0; i < 6; ++i) {
    // Steps through the notes 88, 92 and 96 twice. The last one starts at 0.57 and ends at 0.67,
    // still within the held note.
    Render(b, {.wave = Wave::kSine,
               .start = 0.32 + i * 0.05,
               .length = 0.1,
               .freq = NoteFrequency(E6 + (i % 3) * 4),
               .volume = 0.15,
               .decay = 0.04});
  }
}

// A soft swish of noise, kept between 1200 and 5000, leads into two rising notes.
void CardPick(Buffer& b) {
  Render(b, {.wave = Wave::kNoise,
             .length = 0.12,
             .volume = 0.25,
             .attack = 0.03,
             .decay = 0.04,
             .lowpass = 5000,
             .highpass = 1200});
  Render(
      b,
      {.wave = Wave::kTriangle, .start = 0.04, .length = 0.1, .freq = NoteFrequency(G5), .volume = 0.6, .decay = 0.05});
  // D6 enters at 0.1 while the G5 lasts until 0.14, so the two notes join without a gap.
  Render(
      b,
      {.wave = Wave::kTriangle, .start = 0.1, .length = 0.25, .freq = NoteFrequency(D6), .volume = 0.6, .decay = 0.1});
}

// Hits come in three pitches, so a crowd of them rattles rather than buzzes.
void HitAt(Buffer& b, double thump, double bright) {
  // The noise is the contact of the blow, and bright sets how much of its upper range is let
  // through.
  Render(b, {.wave = Wave::kNoise, .length = 0.05, .volume = 0.6, .attack = 0.0005, .decay = 0.012, .lowpass = bright});
  // The thump falls to 42 percent of its start: 260 ends near 109. The ratio is fixed, so the
  // variants keep the same shape at other pitches.
  Render(b, {.wave = Wave::kSine,
             .length = 0.07,
             .freq = thump,
             .freqEnd = thump * 0.42,
             .volume = 0.7,
             .attack = 0.001,
             .decay = 0.025});
}

// Pitch and brightness move together over the three variants: 215 with 2800, 260 with 3500 and 310
// with 4400.
void Hit(Buffer& b) { HitAt(b, 260, 3500); }
void HitLow(Buffer& b) { HitAt(b, 215, 2800); }
void HitHigh(Buffer& b) { HitAt(b, 310, 4400); }

// A quick drop from 700 to 180, followed by a dull puff.
void EnemyDeath(Buffer& b) {
  Render(b, {.wave = Wave::kSine,
             .length = 0.09,
             .freq = 700,
             .freqEnd = 180,
             .volume = 0.6,
             .attack = 0.001,
             .decay = 0.04});
  // Begins at 0.02 and lasts until 0.24, so the puff outlives the tone, which ends at 0.09.
  Render(b, {.wave = Wave::kNoise,
             .start = 0.02,
             .length = 0.22,
             .volume = 0.45,
             .attack = 0.01,
             .decay = 0.06,
             .lowpass = 1800});
}

// A falling square wave with a fast, deep vibrato, which makes it rough rather than melodic.
void HeroHurt(Buffer& b) {
  Render(b, {.wave = Wave::kSquare,
             .length = 0.2,
             .freq = 330,
             .freqEnd = 140,
             .volume = 0.4,
             .decay = 0.1,
             .duty = 0.4,
             .vibrato = 0.8,
             .vibratoRate = 30,
             .lowpass = 2200});
  // Covers just the first 0.08 of the tone, as the impact before the cry.
  Render(b, {.wave = Wave::kNoise, .length = 0.08, .volume = 0.35, .decay = 0.02, .lowpass = 2500});
}

// Three layers in separate ranges: a long rumble below 1400, a boom and a short crack above 2500.
void Explosion(Buffer& b) {
  Render(b, {.wave = Wave::kNoise, .length = 0.9, .volume = 0.8, .attack = 0.002, .decay = 0.22, .lowpass = 1400});
  // Sinks from 110 to 32, which puts the weight under the noise.
  Render(
      b,
      {.wave = Wave::kSine, .length = 0.5, .freq = 110, .freqEnd = 32, .volume = 0.9, .attack = 0.002, .decay = 0.16});
  Render(b, {.wave = Wave::kNoise, .length = 0.12, .volume = 0.4, .decay = 0.03, .highpass = 2500});
}

// A narrow pulse, duty 0.25, falling fast from 1100 to 320, with the low-pass taking off its
// harshest overtones.
void Shot(Buffer& b) {
  Render(b, {.wave = Wave::kSquare,
             .length = 0.09,
             .freq = 1100,
             .freqEnd = 320,
             .volume = 0.4,
             .attack = 0.001,
             .decay = 0.04,
             .duty = 0.25,
             .lowpass = 4500});
}

// The attack of 0.03 lets the noise swell instead of striking, which makes a swing out of it.
void Slash(Buffer& b) {
  Render(b, {.wave = Wave::kNoise,
             .length = 0.16,
             .volume = 0.8,
             .attack = 0.03,
             .decay = 0.05,
             .lowpass = 7000,
             .highpass = 1800});
  // A quiet tone rising from 900 to 2400 under the same attack and decay as the noise, so the two
  // are heard as one movement.
  Render(b, {.wave = Wave::kSine,
             .length = 0.12,
             .freq = 900,
             .freqEnd = 2400,
             .volume = 0.12,
             .attack = 0.03,
             .decay = 0.05});
}

// Crackle breaks up the noise, and the high-pass at 900 leaves the low range to the rumble below.
void Lightning(Buffer& b) {
  Render(b, {.wave = Wave::kNoise,
             .length = 0.45,
             .volume = 0.8,
             .attack = 0.001,
             .decay = 0.15,
             .highpass = 900,
             .crackle = 0.45});
  // The low-pass at 400 keeps this saw a rumble under the crackling noise.
  Render(b,
         {.wave = Wave::kSaw, .length = 0.5, .freq = 70, .freqEnd = 40, .volume = 0.5, .decay = 0.2, .lowpass = 400});
}

// A two-tone siren: 415, 311, 415, 311. Starts are 0.36 apart and each tone lasts 0.3, which
// leaves a pause of 0.06 between them.
void BossWarning(Buffer& b) {
  for (int i = 0; i < 4; ++i) {
    Render(b, {.wave = Wave::kSaw,
               .start = i * 0.36,
               .length = 0.3,
               .freq = i % 2 ? 311.0 : 415.0,
               .volume = 0.4,
               .attack = 0.02,
               .release = 0.08,
               .vibrato = 0.2,
               .lowpass = 2000});
    // Its frequencies are half of those above, an octave lower, and have to follow them if they
    // change.
    Render(b, {.wave = Wave::kSine,
               .start = i * 0.36,
               .length = 0.3,
               .freq = i % 2 ? 155.5 : 207.5,
               .volume = 0.4,
               .attack = 0.02,
               .release = 0.08});
  }
}

// One brass-like note for WinFanfare: a saw with a quieter square an octave below. The extra
// parameters let a melody place it; it is no recipe of its own and so is not in the table of
// MakeEffects.
void Brass(Buffer& b, double start, double length, int note, double volume) {
  Render(b, {.wave = Wave::kSaw,
             .start = start,
             .length = length,
             .freq = NoteFrequency(note),
             .volume = volume,
             .attack = 0.02,
             .release = 0.1,
             .vibrato = 0.12,
             .lowpass = 2600});
  Render(b, {.wave = Wave::kSquare,
             .start = start,
             .length = length,
             .freq = NoteFrequency(note - 12),
             .volume = volume * 0.5,
             .attack = 0.02,
             .release = 0.1,
             .lowpass = 1500});
}

// A run up from the G below C5 to G5, a step back to E5, and then a held C major chord.
void WinFanfare(Buffer& b) {
  Brass(b, 0.0, 0.14, G5 - 12, 0.35);
  Brass(b, 0.15, 0.14, C5, 0.35);
  Brass(b, 0.3, 0.14, E5, 0.35);
  Brass(b, 0.45, 0.3, G5, 0.35);
  Brass(b, 0.78, 0.14, E5, 0.35);
  // The chord's three notes start together at 0.94 and last until 2.04. The top one is louder, so
  // that it carries the tune.
  Brass(b, 0.94, 1.1, C6, 0.4);
  Brass(b, 0.94, 1.1, G5, 0.25);
  Brass(b, 0.94, 1.1, E5, 0.25);
  // Faint high ticks, one every 0.12, begin with the chord and stop before it does.
  for (double t = 0.94; t < 1.9; t += 0.12) {
    Render(b, {.wave = Wave::kNoise, .start = t, .length = 0.05, .volume = 0.08, .decay = 0.015, .highpass = 6000});
  }
  // A low thud that marks the chord's entry; its start must match the 0.94 above.
  Render(b,
         {.wave = Wave::kSine, .start = 0.94, .length = 0.6, .freq = 55, .freqEnd = 40, .volume = 0.5, .decay = 0.25});
}

void LoseSting(Buffer& b) {
  // Four neighbouring semitones going down, G to E.
  const int notes[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    // The first three last 0.3 of their 0.32 steps. The final note starts at 0.96 and is held for
    // 1.0, and it alone gets a vibrato.
    double length = i == 3 ? 1.0 : 0.3;
    Render(b, {.wave = Wave::kTriangle,
               .start = i * 0.32,
               .length = length,
               .freq = NoteFrequency(notes[i]),
               .volume = 0.5,
               .attack = 0.01,
               .release = 0.15,
               .vibrato = i == 3 ? 0.3 : 0,
               .vibratoRate = 4});
    // The same line an octave lower, quiet and muffled, to thicken the triangle.
    Render(b, {.wave = Wave::kSaw,
               .start = i * 0.32,
               .length = length,
               .freq = NoteFrequency(notes[i] - 12),
               .volume = 0.2,
               .attack = 0.01,
               .release = 0.15,
               .lowpass = 900});
  }
}

void Heal(Buffer& b) {
  // C5 + 7 is G5, so the notes are G5, C6 and E6, a C major chord from the bottom up.
  const int notes[] = {C5 + 7, C6, E6};
  for (int i = 0; i < 3; ++i) {
    // Each note lasts 0.3 but the next starts after 0.06, so all three sound together from 0.12
    // on.
    Render(b, {.wave = Wave::kSine,
               .start = i * 0.06,
               .length = 0.3,
               .freq = NoteFrequency(notes[i]),
               .volume = 0.45,
               .decay = 0.12,
               .vibrato = 0.1});
  }
}

void ChestOpen(Buffer& b) {
  // The creak of the lid: a low saw rising from 90 to 150, shaken by a wide and fast vibrato.
  Render(b, {.wave = Wave::kSaw,
             .length = 0.25,
             .freq = 90,
             .freqEnd = 150,
             .volume = 0.3,
             .attack = 0.02,
             .vibrato = 1.5,
             .vibratoRate = 24,
             .lowpass = 900});
  const int notes[] = {G5, C6, E6, G6};
  for (int i = 0; i < 4; ++i) {
    // The chime starts at 0.22, just before the creak ends at 0.25, and climbs a note every 0.06.
    Render(b, {.wave = Wave::kTriangle,
               .start = 0.22 + i * 0.06,
               .length = 0.3,
               .freq = NoteFrequency(notes[i]),
               .volume = 0.4,
               .decay = 0.1});
  }
}

// One long upward glide; the release rather than a decay keeps it strong until near its end.
void Magnet(Buffer& b) {
  Render(b, {.wave = Wave::kSine,
             .length = 0.5,
             .freq = 220,
             .freqEnd = 1300,
             .volume = 0.6,
             .attack = 0.05,
             .release = 0.1,
             .vibrato = 0.6,
             .vibratoRate = 18});
}

// Weapons whose effect is not a blow: a beam, a pull and a bubbling pool.
void Beam(Buffer& b) {
  // A buzzing saw that creeps up from 180 to 260, with a fast vibrato for the hum.
  Render(b, {.wave = Wave::kSaw,
             .length = 0.42,
             .freq = 180,
             .freqEnd = 260,
             .volume = 0.45,
             .attack = 0.02,
             .release = 0.1,
             .vibrato = 0.4,
             .vibratoRate = 30,
             .lowpass = 2400});
  // With no end frequency given, this thin tone stays at 1200 above the moving saw.
  Render(b, {.wave = Wave::kSine, .length = 0.4, .freq = 1200, .volume = 0.15, .attack = 0.03, .release = 0.1});
}

// Noise that swells over 0.15 and a sine that sinks from 320 to 70, both 0.6 long, so they fade
// out together.
void Vortex(Buffer& b) {
  Render(b, {.wave = Wave::kNoise, .length = 0.6, .volume = 0.6, .attack = 0.15, .release = 0.2, .lowpass = 900});
  Render(b, {.wave = Wave::kSine,
             .length = 0.6,
             .freq = 320,
             .freqEnd = 70,
             .volume = 0.5,
             .attack = 0.05,
             .release = 0.15,
             .vibrato = 0.8,
             .vibratoRate = 9});
}

// Three rising blips, each higher than the one before: the first goes from 260 to 700, the third
// from 440 to 1000. They last 0.08 at steps of 0.09 and so stay apart.
void Bubble(Buffer& b) {
  for (int i = 0; i < 3; ++i)
    Render(b, {.wave = Wave::kSine,
               .start = i * 0.09,
               .length = 0.08,
               .freq = 260.0 + 90 * i,
               .freqEnd = 700.0 + 150 * i,
               .volume = 0.5,
               .attack = 0.005,
               .decay = 0.03});
}

// A lower relative of Click, 900 down to 500, without the noise at its start.
void Back(Buffer& b) {
  Render(b, {.wave = Wave::kSine,
             .length = 0.06,
             .freq = 900,
             .freqEnd = 500,
             .volume = 0.8,
             .attack = 0.001,
             .decay = 0.015});
}

// Two flat buzzes, the second lower, as a refusal. The second enters at 0.09, halfway through the
// first.
void Locked(Buffer& b) {
  Render(b, {.wave = Wave::kSquare,
             .length = 0.18,
             .freq = 150,
             .volume = 0.35,
             .decay = 0.08,
             .duty = 0.4,
             .lowpass = 1200});
  Render(b, {.wave = Wave::kSquare,
             .start = 0.09,
             .length = 0.18,
             .freq = 120,
             .volume = 0.35,
             .decay = 0.08,
             .duty = 0.4,
             .lowpass = 1200});
}

// A low, falling drone with a hiss: a skill that strikes the crowd at once.
void Curse(Buffer& b) {
  Render(b, {.wave = Wave::kSaw,
             .length = 0.7,
             .freq = 180,
             .freqEnd = 55,
             .volume = 0.5,
             .attack = 0.02,
             .decay = 0.3,
             .vibrato = 0.4,
             .lowpass = 900});
  // The hiss ends at 0.5, before the drone does at 0.7, which leaves the low tone alone at the
  // end.
  Render(b, {.wave = Wave::kNoise, .length = 0.5, .volume = 0.3, .attack = 0.05, .decay = 0.15, .lowpass = 2500});
}

// A chime that falls and slows, then hangs: time standing still.
void TimeStop(Buffer& b) {
  const int notes[] = {E6, C6, G5};
  for (int i = 0; i < 3; ++i)
    Render(b, {.wave = Wave::kTriangle,
               .start = i * 0.11,
               .length = 0.5,
               .freq = NoteFrequency(notes[i]),
               .volume = 0.45,
               .decay = 0.2,
               .vibrato = 0.05});
  // The part that hangs: it barely moves, from 220 to 200, and ends at 0.8, after the last chime
  // at 0.72.
  Render(b, {.wave = Wave::kSine,
             .start = 0.3,
             .length = 0.5,
             .freq = 220,
             .freqEnd = 200,
             .volume = 0.3,
             .attack = 0.05,
             .decay = 0.3});
}

// A quick rising surge: a boost taking hold.
void Boost(Buffer& b) {
  // The sweep covers two octaves, 220 to 880.
  Render(b, {.wave = Wave::kSquare,
             .length = 0.32,
             .freq = 220,
             .freqEnd = 880,
             .volume = 0.35,
             .decay = 0.2,
             .duty = 0.3,
             .lowpass = 3000});
  // In standard tuning A5 is 880, the pitch that the sweep is heading for, so the two meet.
  Render(b,
         {.wave = Wave::kSine, .start = 0.12, .length = 0.25, .freq = NoteFrequency(A5), .volume = 0.4, .decay = 0.1});
}

// A bright crackle of ice setting.
void Freeze(Buffer& b) {
  Render(b, {.wave = Wave::kNoise,
             .length = 0.3,
             .volume = 0.45,
             .attack = 0.001,
             .decay = 0.08,
             .highpass = 4000,
             .crackle = 0.6});
  // Glides down from G6 to D6 and outlasts the noise by 0.05.
  Render(b, {.wave = Wave::kSine,
             .length = 0.35,
             .freq = NoteFrequency(G6),
             .freqEnd = NoteFrequency(D6),
             .volume = 0.35,
             .decay = 0.12});
}

// A short airy whoosh: something thrown.
void Throw(Buffer& b) {
  // The noise is limited to 900 to 5000, which leaves out both rumble and hiss.
  Render(b, {.wave = Wave::kNoise,
             .length = 0.12,
             .volume = 0.7,
             .attack = 0.02,
             .decay = 0.04,
             .lowpass = 5000,
             .highpass = 900});
}

// The story's voices: a guardian's cheerful babble of syllables, the Gloam's low growl, and its footfall.
void StoryVoice(Buffer& b) {
  // The pitches go up and down unevenly, so that the babble does not sound like a scale.
  const double pitches[] = {520, 610, 470, 660, 560};
  // Each syllable falls to 85 percent of its pitch, 520 to 442 for the first, and a gap of 0.015
  // parts it from the next.
  for (int i = 0; i < 5; ++i)
    Render(b, {.wave = Wave::kTriangle,
               .start = i * 0.085,
               .length = 0.07,
               .freq = pitches[i],
               .freqEnd = pitches[i] * 0.85,
               .volume = 0.55,
               .attack = 0.008,
               .release = 0.02,
               .vibrato = 0.4,
               .vibratoRate = 18,
               .lowpass = 2400});
}

// A saw sinking from 92 to 64 with a slow vibrato, dulled by the low-pass at 700.
void StoryKingVoice(Buffer& b) {
  Render(b, {.wave = Wave::kSaw,
             .length = 0.75,
             .freq = 92,
             .freqEnd = 64,
             .volume = 0.6,
             .attack = 0.06,
             .decay = 0.4,
             .vibrato = 0.8,
             .vibratoRate = 7,
             .lowpass = 700});
  // A breath under the growl, quiet and cut off at 500.
  Render(b, {.wave = Wave::kNoise, .length = 0.6, .volume = 0.18, .attack = 0.05, .decay = 0.3, .lowpass = 500});
}

// A deep thud from 70 to 38, with a short muffled noise for the ground.
void StoryKingStep(Buffer& b) {
  Render(
      b,
      {.wave = Wave::kSine, .length = 0.35, .freq = 70, .freqEnd = 38, .volume = 0.9, .attack = 0.002, .decay = 0.12});
  Render(b, {.wave = Wave::kNoise, .length = 0.18, .volume = 0.3, .attack = 0.001, .decay = 0.05, .lowpass = 900});
}

}  // namespace

// The effects come back in the order of this table. A new recipe has to be entered here with its
// name to be made at all.
std::vector<Effect> MakeEffects() {
  const std::pair<const char*, Recipe> recipes[] = {
      {"ui_click", Click},
      {"ui_back", Back},
      {"ui_locked", Locked},
      {"popup_open", PopupOpen},
      {"popup_close", PopupClose},
      {"coin", Coin},
      {"gem", Gem},
      {"level_up", LevelUp},
      {"card_pick", CardPick},
      {"hit", Hit},
      {"hit_2", HitLow},
      {"hit_3", HitHigh},
      {"enemy_death", EnemyDeath},
      {"hero_hurt", HeroHurt},
      {"explosion", Explosion},
      {"shot", Shot},
      {"slash", Slash},
      {"lightning", Lightning},
      {"boss_warning", BossWarning},
      {"win_fanfare", WinFanfare},
      {"lose_sting", LoseSting},
      {"heal", Heal},
      {"chest_open", ChestOpen},
      {"magnet", Magnet},
      {"curse", Curse},
      {"time_stop", TimeStop},
      {"boost", Boost},
      {"freeze", Freeze},
      {"throw", Throw},
      {"beam", Beam},
      {"vortex", Vortex},
      {"bubble", Bubble},
      {"story_voice", StoryVoice},
      {"story_king_voice", StoryKingVoice},
      {"story_king_step", StoryKingStep},
  };
  return Levelled(recipes);
}

// Works on any table of names and recipes, and an empty one gives an empty list.
std::vector<Effect> Levelled(std::span<const std::pair<const char*, Recipe>> recipes) {
  std::vector<Effect> effects;
  for (const auto& [name, recipe] : recipes) {
    Effect e{name, {}};
    // The buffer starts empty and no recipe sizes it; its content comes from the recipe's Render
    // calls.
    recipe(e.samples);
    // Must follow the recipe, since the level can be judged only once all voices are mixed.
    Normalise(e.samples, kEffectPeakDb);
    // Moving hands over the samples without copying them.
    effects.push_back(std::move(e));
  }
  return effects;
}

}  // namespace soundgen
