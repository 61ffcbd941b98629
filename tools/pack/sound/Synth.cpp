/*
 * Mixes decaying sine waves and filtered noise into a growing buffer of floats, then scales it
 * into a WAV file. Notes and rushes add to what is already there, while an echo repeats only what
 * was mixed before it. LoopAt cuts the track, so it comes after the echo whose tail it should fold
 * back. Sums may pass 1 on the way, because only ToWav sets the level.
 */
#include "pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numeric.h"
#include "engine/assets/PackageFormat.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

int Samples(float seconds) { return std::max(ToInt(seconds * Track::kRate), 0); }

// Rises through the attack and fades over the last tenth, so that no sound starts or ends with a click.
float Envelope(int index, int count, float attack) {
  // The added 1 keeps the divisor above zero when the attack is 0.
  const float rise = static_cast<float>(index) / (attack * Track::kRate + 1);
  const float fall = 10 * (1 - static_cast<float>(index) / static_cast<float>(count));
  return Clamp01(rise) * Clamp01(fall);
}

}  // namespace VELMORA_UNITY_ID

void Track::AddNote(float start, float length, float pitch, float gain, const Timbre& timbre) {
  const int count = Samples(length);
  float* out = Reserve(start, count);
  for (const auto& [multiple, strength] : timbre.Partials) {
    // A partial above half the sample rate would alias to a false lower pitch. At 3000 Hz a
    // multiple of 4 gives 12000 Hz, over the limit of 11025, and is left out.
    if (pitch * multiple > kRate / 2) continue;
    const float fade = std::exp(-timbre.Decay * std::sqrt(multiple) / static_cast<float>(count));
    // Applied once per sample, this root reaches the full Glide at the end: with 0.4, a 90 Hz drum
    // sinks to 36 Hz.
    const double glide = std::pow(static_cast<double>(timbre.Glide), 1.0 / count);
    double phase = 0, step = kTurn * pitch * multiple / kRate;
    float level = gain * strength;
    for (int i = 0; i < count; ++i, phase += step, step *= glide, level *= fade) {
      out[i] += level * Envelope(i, count, timbre.Attack) * static_cast<float>(std::sin(phase));
    }
  }
}

void Track::AddRush(float start, float length, float gain, const Rush& rush) {
  const int count = Samples(length);
  float* out = Reserve(start, count);
  float low = 0, lower = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    // The coefficient of a one-pole low-pass filter, here run twice in a row. A cutoff of 4000 Hz
    // gives about 0.68 and 1000 Hz about 0.25.
    const float openness = 1 - std::exp(-kTurn * std::lerp(rush.From, rush.To, t) / kRate);
    low += openness * (Dice.Range(-1, 1) - low);
    lower += openness * (low - lower);
    // A narrow filter passes less of the noise, and dividing by the root of its openness makes up
    // for that.
    out[i] += gain * lower / std::sqrt(openness) * Envelope(i, count, rush.Attack) * std::exp(-rush.Decay * t);
  }
}

void Track::AddEcho(float delay, float strength) {
  constexpr int kAudibleRepeats = 4;
  const size_t lag = Samples(delay);
  m_Samples.resize(m_Samples.size() + kAudibleRepeats * lag);
  // Running upwards feeds echoes back into later ones, so a strength of 0.25 repeats at 0.25,
  // 0.06, 0.016 and 0.004.
  for (size_t i = lag; i < m_Samples.size(); ++i) m_Samples[i] += strength * m_Samples[i - lag];
}

void Track::LoopAt(float length) {
  const size_t count = std::max(Samples(length), 1);
  for (size_t i = count; i < m_Samples.size(); ++i) m_Samples[i % count] += m_Samples[i];
  m_Samples.resize(count);
}

std::string Track::ToWav(float peak) const {
  using package_format::Put;
  // The tiny floor prevents a division by zero on a silent track.
  float loudest = 1e-6f;
  for (const float sample : m_Samples) loudest = std::max(loudest, std::abs(sample));

  const auto dataBytes = static_cast<uint32_t>(m_Samples.size() * sizeof(int16_t));
  // What follows the RIFF size field besides the samples: 4 bytes of "WAVE", 24 of the format
  // chunk and 8 of the data chunk's head.
  constexpr uint32_t kHeadBytes = 36;
  constexpr struct {
    uint32_t size = 16;
    uint16_t pcm = 1, channels = 1;
    uint32_t rate = kRate, bytesPerSecond = kRate * 2;
    uint16_t frameBytes = 2, bits = 16;
  } kFormat;

  std::string wav = "RIFF";
  Put(wav, kHeadBytes + dataBytes);
  Put(wav.append("WAVEfmt "), kFormat);
  Put(wav.append("data"), dataBytes);
  for (const float sample : m_Samples) Put(wav, Saturate<int16_t>(sample / loudest * peak * INT16_MAX));
  return wav;
}

// The pointer lasts only until the buffer is next resized.
float* Track::Reserve(float start, int count) {
  m_Samples.resize(std::max<size_t>(m_Samples.size(), Samples(start) + count));
  return m_Samples.data() + Samples(start);
}

}  // namespace velmora::pack
