#pragma once

#include <string>
#include <vector>

#include "base/Random.h"

namespace velmora::pack {

// A mono track that notes and noises are mixed into. Times are seconds and pitches are hertz.
class Track {
 public:
  static constexpr int kRate = 22050;

  struct Timbre {
    // Multiples of the pitch with their strengths. Higher ones die sooner.
    std::vector<std::pair<float, float>> Partials{{1, 1}};
    float Attack = 0.004f;
    // How many times the sound falls to 1/e within its length.
    float Decay = 5;
    // The pitch at the end as a multiple of that at the start.
    float Glide = 1;
  };

  // Noise through a low-pass filter that sweeps between two frequencies.
  struct Rush {
    float From = 4000;
    float To = 1000;
    float Attack = 0.002f;
    float Decay = 5;
  };

  explicit Track(int seed) : Dice(seed) {}

  void AddNote(float start, float length, float pitch, float gain, const Timbre& timbre);
  void AddRush(float start, float length, float gain, const Rush& rush);
  void AddEcho(float delay, float strength);
  // Folds what rings on after `length` back onto the start, so that the track repeats without a seam.
  void LoopAt(float length);

  float Length() const { return static_cast<float>(m_Samples.size()) / kRate; }
  // A 16-bit WAV file whose loudest sample is `peak`.
  std::string ToWav(float peak) const;

  Random Dice;

 private:
  float* Reserve(float start, int count);

  std::vector<float> m_Samples;
};

}  // namespace velmora::pack
