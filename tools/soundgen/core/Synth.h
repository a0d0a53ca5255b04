#pragma once
// The building blocks of our sounds: a float buffer at 44.1 kHz, oscillators, envelopes, our
// own seeded noise, and the final step to 16-bit samples with the peak below full scale.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace soundgen {

constexpr int SAMPLE_RATE = 44100;
// Every sound peaks here, so no sample ever clips.
constexpr float PEAK = 0.8f;

using Buffer = std::vector<float>;

Buffer Silence(double seconds);
int SampleCount(double seconds);

// Adds a sine at `frequency` Hz, swept linearly to `endFrequency`, from `start` for `length`
// seconds, with a short attack and an exponential decay to about 1/1000 at its end.
struct Tone {
  double start = 0;
  double length = 0.2;
  double frequency = 440;
  double endFrequency = 0;  // 0: no sweep
  float amplitude = 1;
  double attack = 0.004;
  double decay = 6.9;  // e-folds over the length
};
void AddTone(Buffer& buffer, const Tone& tone);

// Deterministic white noise from our own generator, shaped by the same envelope and smoothed by a
// one-pole low-pass at `cutoff` Hz.
struct Noise {
  double start = 0;
  double length = 0.1;
  float amplitude = 1;
  double cutoff = 8000;
  double attack = 0.002;
  double decay = 6.9;
  uint32_t seed = 1;
};
void AddNoise(Buffer& buffer, const Noise& noise);

// A sine whose loudness swings at `wobble` Hz; with frequencies that fit whole periods into the
// buffer, the buffer loops without a seam.
void AddLoopingTone(Buffer& buffer, double frequency, float amplitude, double wobble, float depth);

// Scales to the common peak and rounds to 16 bits.
engine::AudioClip ToClip(const Buffer& buffer, std::string name);

}  // namespace soundgen
