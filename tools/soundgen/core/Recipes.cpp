/*
 * Builds the list of sound effects, each a set, an id and a function that mixes tones and noise
 * into a fresh buffer. AllRecipes builds that list once, and nothing is synthesised until a
 * recipe's make is called. Amplitudes matter only relative to each other within one sound, because
 * ToClip later scales the whole buffer to a common peak. Noise seeds are fixed, so a recipe gives
 * the same samples on each run.
 */
#include "tools/soundgen/core/Recipes.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr double C5 = 523.25;

// Twelve steps double the frequency: 523.25 Hz becomes 1046.5 Hz.
double Semitones(double base, double steps) { return base * std::pow(2.0, steps / 12.0); }

// A struck bar: the note with a quiet octave above it.
void AddBell(Buffer& buffer, double start, double length, double frequency, float amplitude) {
  AddTone(buffer, {start, length, frequency, 0, amplitude, 0.003, 6.9});
  AddTone(buffer, {start, length * 0.6, frequency * 2, 0, amplitude * 0.2f, 0.003, 6.9});
}

Buffer Click() {
  Buffer buffer = Silence(0.05);
  // Mind the order of values: Noise takes amplitude third and cutoff fourth, while Tone takes its
  // two frequencies there and amplitude fifth.
  AddNoise(buffer, {0, 0.012, 0.6f, 6000, 0.0005, 6.9, 11});
  AddTone(buffer, {0, 0.04, 1800, 1200, 1, 0.001, 6.9});
  return buffer;
}

Buffer Fail() {
  Buffer buffer = Silence(0.7);
  // Both sweeps fall to a third of their start, so the upper tone stays at 1.5 times the lower one
  // all the way down.
  AddTone(buffer, {0, 0.7, 330, 110, 1, 0.005, 4});
  AddTone(buffer, {0, 0.6, 495, 165, 0.35f, 0.005, 5});
  AddNoise(buffer, {0, 0.25, 0.5f, 900, 0.002, 5, 23});
  return buffer;
}

Buffer Win() {
  Buffer buffer = Silence(1.0);
  const double steps[] = {0, 4, 7, 12};
  // The last bell starts at 0.33 s and rings for 0.67 s, ending exactly with the buffer; a longer
  // one would be cut off.
  for (int i = 0; i < 4; ++i) AddBell(buffer, i * 0.11, i == 3 ? 0.67 : 0.3, Semitones(C5, steps[i]), 1);
  return buffer;
}

Buffer ConfettiBurst() {
  Buffer buffer = Silence(0.7);
  AddNoise(buffer, {0, 0.08, 1, 3000, 0.001, 5, 31});
  for (int i = 0; i < 14; ++i) {
    double start = 0.05 + 0.042 * i;
    // The crackles fade from 0.45 to 0.125 at i = 13, and each has its own seed so that they don't
    // repeat the same noise.
    AddNoise(buffer, {start, 0.03, 0.45f - 0.025f * i, 9000, 0.0005, 6.9, static_cast<uint32_t>(100 + i)});
  }
  return buffer;
}

Buffer GemPickup() {
  Buffer buffer = Silence(0.2);
  AddTone(buffer, {0, 0.2, 1318.5, 0, 1, 0.002, 6.9});
  AddTone(buffer, {0.03, 0.17, 1975.5, 0, 0.6f, 0.002, 6.9});
  return buffer;
}

Buffer Perfect(int number) {
  Buffer buffer = Silence(0.35);
  AddBell(buffer, 0, 0.35, PerfectFrequency(number), 1);
  return buffer;
}

Buffer FeverStart() {
  Buffer buffer = Silence(0.8);
  AddTone(buffer, {0, 0.8, 220, 880, 1, 0.05, 3});
  AddTone(buffer, {0, 0.8, 330, 1320, 0.4f, 0.05, 3});
  AddNoise(buffer, {0, 0.8, 0.3f, 4000, 0.4, 2, 41});
  return buffer;
}

// Two seconds: every frequency and the swell fit whole periods into it, so the end meets the start.
Buffer FeverLoop() {
  Buffer buffer = Silence(2.0);
  AddLoopingTone(buffer, 110, 1, 4, 0.6f);
  AddLoopingTone(buffer, 165, 0.5f, 2, 0.4f);
  AddLoopingTone(buffer, 220, 0.35f, 8, 0.8f);
  return buffer;
}

Buffer KeyPickup() {
  Buffer buffer = Silence(0.35);
  AddTone(buffer, {0, 0.35, 1760, 0, 1, 0.001, 6.9});
  AddTone(buffer, {0, 0.25, 2637, 0, 0.5f, 0.001, 6.9});
  AddTone(buffer, {0, 0.15, 4186, 0, 0.25f, 0.001, 6.9});
  return buffer;
}

Buffer Key() {
  Buffer buffer = Silence(0.3);
  for (int i = 0; i < 3; ++i) AddTone(buffer, {i * 0.06, 0.14, 2349 + 200.0 * i, 0, 1, 0.001, 6.9});
  return buffer;
}

Buffer Special() {
  Buffer buffer = Silence(1.1);
  const double steps[] = {0, 4, 7, 11, 14, 19};
  // Each bell is shorter by its own delay, so all six end together at 1.1 s.
  for (int i = 0; i < 6; ++i) AddBell(buffer, i * 0.07, 1.1 - i * 0.07, Semitones(C5 * 2, steps[i]), 0.8f);
  AddNoise(buffer, {0, 1.1, 0.12f, 12000, 0.2, 4, 53});
  return buffer;
}

Buffer Gem() {
  Buffer buffer = Silence(0.25);
  AddTone(buffer, {0, 0.25, 2093, 2637, 1, 0.002, 6.9});
  AddNoise(buffer, {0, 0.05, 0.2f, 10000, 0.001, 6.9, 67});
  return buffer;
}

Buffer KeyCollect() {
  Buffer buffer = Silence(0.3);
  AddTone(buffer, {0, 0.14, 1568, 0, 1, 0.002, 6.9});
  AddTone(buffer, {0.08, 0.22, 2093, 0, 1, 0.002, 6.9});
  return buffer;
}

std::vector<Recipe> BuildRecipes() {
  std::vector<Recipe> recipes = {
      {"default", "click", Click},
      {"default", "fail", Fail},
      {"default", "win", Win},
      {"default", "confetti-burst", ConfettiBurst},
      {"default", "gem-pickup", GemPickup},
  };
  // The lambda copies n, since it runs long after this loop has ended.
  for (int n = 1; n <= PERFECT_CHAIN_LENGTH; ++n)
    recipes.push_back({"game", "perfect-" + std::to_string(n), [n] { return Perfect(n); }});
  recipes.push_back({"game", "fever-start", FeverStart});
  recipes.push_back({"game", "fever-loop", FeverLoop});
  recipes.push_back({"chest-room", "key-pickup", KeyPickup});
  recipes.push_back({"chest-room", "key", Key});
  recipes.push_back({"chest-room", "special", Special});
  recipes.push_back({"chest-room", "gem", Gem});
  recipes.push_back({"chest-room", "key-collect", KeyCollect});
  return recipes;
}

}  // namespace

double PerfectFrequency(int number) {
  static constexpr int MAJOR_SCALE[] = {0, 2, 4, 5, 7, 9, 11};
  // Numbers start at 1; a smaller one would index before the table. Number 8 gives step 7, octave
  // 1 and scale entry 0, so 12 semitones or 1046.5 Hz.
  int step = number - 1;
  int octave = step / 7;
  return Semitones(C5, 12.0 * octave + MAJOR_SCALE[step % 7]);
}

const std::vector<Recipe>& AllRecipes() {
  static const std::vector<Recipe> recipes = BuildRecipes();
  return recipes;
}

}  // namespace soundgen
