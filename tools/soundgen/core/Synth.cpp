/*
 * Mixes sounds sample by sample: Silence fixes the length, the Add functions sum into that buffer,
 * and ToClip turns the result into 16-bit samples. Adding never grows the buffer, so whatever runs
 * past its end is dropped. Sums may go beyond 1 while mixing, since ToClip brings the level into
 * range at the end.
 */
#include "tools/soundgen/core/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

// xorshift32: small, fast and the same on every machine.
class NoiseGenerator {
 public:
  // A zero state would stay zero through every shift and xor, so a zero seed is replaced.
  explicit NoiseGenerator(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

double Envelope(double t, double length, double attack, double decay) {
  // Past this test length is above zero, so the division by it below is defined.
  if (t < 0 || t >= length) return 0;
  double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  // Fades the last millisecond to zero, so the sound ends without a click.
  double tail = std::min(1.0, (length - t) / 0.001);
  return rise * std::exp(-decay * t / length) * tail;
}

size_t FirstSample(double start) { return static_cast<size_t>(std::max(0.0, std::round(start * SAMPLE_RATE))); }

}  // namespace

int SampleCount(double seconds) { return static_cast<int>(std::round(seconds * SAMPLE_RATE)); }

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(SampleCount(seconds)), 0.0f); }

void AddTone(Buffer& buffer, const Tone& tone) {
  size_t first = FirstSample(tone.start);
  size_t count = static_cast<size_t>(SampleCount(tone.length));
  double endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  double phase = 0;
  for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double frequency = tone.frequency + (endFrequency - tone.frequency) * (t / tone.length);
    buffer[first + i] += static_cast<float>(tone.amplitude * Envelope(t, tone.length, tone.attack, tone.decay) *
                                            std::sin(phase));
    // The phase is summed step by step because the frequency changes. Taking the sine of frequency
    // times t instead would bend the pitch twice as far: a sweep from 1800 to 1200 Hz would end at
    // 600 Hz.
    phase += TWO_PI * frequency / SAMPLE_RATE;
  }
}

void AddNoise(Buffer& buffer, const Noise& noise) {
  NoiseGenerator generator(noise.seed);
  size_t first = FirstSample(noise.start);
  size_t count = static_cast<size_t>(SampleCount(noise.length));
  // The share of the gap to the new noise value closed per sample: about 0.57 at 6000 Hz, but 0.12
  // at 900 Hz, which sounds duller.
  double smoothing = 1 - std::exp(-TWO_PI * noise.cutoff / SAMPLE_RATE);
  double filtered = 0;
  for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    filtered += smoothing * (generator.Next() - filtered);
    buffer[first + i] += static_cast<float>(noise.amplitude * Envelope(t, noise.length, noise.attack, noise.decay) *
                                            filtered);
  }
}

void AddLoopingTone(Buffer& buffer, double frequency, float amplitude, double wobble, float depth) {
  for (size_t i = 0; i < buffer.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    // Swings between 1 and 1 - depth, starting at 1: a depth of 0.6 dips to 0.4.
    double loudness = 1 - depth * 0.5 * (1 - std::cos(TWO_PI * wobble * t));
    buffer[i] += static_cast<float>(amplitude * loudness * std::sin(TWO_PI * frequency * t));
  }
}

engine::AudioClip ToClip(const Buffer& buffer, std::string name) {
  float peak = 0;
  for (float sample : buffer) peak = std::max(peak, std::abs(sample));
  // Quiet sounds are raised as well as loud ones lowered; an all-zero buffer stays silent instead
  // of dividing by zero.
  float scale = peak > 0 ? PEAK / peak : 0;
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = SAMPLE_RATE;
  clip.samples.reserve(buffer.size());
  for (float sample : buffer) clip.samples.push_back(static_cast<int16_t>(std::lround(sample * scale * 32767.0f)));
  return clip;
}

}  // namespace soundgen
