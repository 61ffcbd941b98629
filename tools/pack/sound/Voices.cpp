/*
 * Turns a recipe into a Track, either as a short effect from the table of voices or as a composed
 * piece of music. An effect plays its tone and noise once per note; the music draws a tune from
 * the track's dice and sets it over a fixed accompaniment. Both work out note names or scale
 * degrees as semitones from middle C, and then as hertz. The seed goes into the track before
 * anything is played, since tune and noise both draw from it.
 */
#include "pack/sound/Voices.h"

#include <cmath>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Parse.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

using Timbre = Track::Timbre;

const Timbre kChime{.Partials = {{1, 1}, {2, 0.3f}, {4, 0.12f}}};
const Timbre kPluck{.Partials = {{1, 1}, {2, 0.55f}, {3, 0.3f}, {4, 0.15f}, {5, 0.08f}}, .Decay = 4};
// Partials that are not whole multiples of the pitch give bells and steel their metallic ring.
const Timbre kBell{.Partials = {{0.5f, 0.4f}, {1, 1}, {1.19f, 0.45f}, {2, 0.5f}, {2.76f, 0.3f}, {4.07f, 0.15f}},
                   .Decay = 4};
// A decay of 0.6 leaves about 55% of the level at the end, against 2% for the pluck's 4, so the
// tone seems held until the envelope closes it.
const Timbre kHorn{.Partials = {{1, 1}, {2, 0.7f}, {3, 0.45f}, {4, 0.25f}, {5, 0.1f}}, .Attack = 0.05f, .Decay = 0.6f};
const Timbre kFlute{.Partials = {{1, 1}, {2, 0.22f}, {3, 0.07f}}, .Attack = 0.06f, .Decay = 0.9f};
// Two partials this close beat against each other, about 1.8 times a second at 440 Hz, which
// sounds like several players.
const Timbre kStrings{.Partials = {{1, 1}, {1.004f, 0.7f}, {2, 0.3f}}, .Attack = 0.6f, .Decay = 0.5f};
const Timbre kDrum{.Decay = 6, .Glide = 0.4f};
const Timbre kSteel{.Partials = {{1, 1}, {1.47f, 0.8f}, {2.09f, 0.7f}, {2.83f, 0.5f}}, .Decay = 6};

// Semitones above middle C of a name such as "F#5" or "Bb".
int Semitones(std::string_view note) {
  // The position in this string is the semitone, with blanks for the black keys: F is at 5 and B
  // at 11.
  const size_t letter = note.empty() ? note.npos : std::string_view("C D EF G A B").find(note[0]);
  if (letter == note.npos) throw FormatError(Format("'{0}' is not a note.", note));
  note.remove_prefix(1);
  const int accidental = note.starts_with('#') ? 1 : note.starts_with('b') ? -1 : 0;
  if (accidental != 0) note.remove_prefix(1);
  // "F#5" gives 5 + 1 + 12 = 18. Without an octave, octave 4 is meant, so "Bb" gives 10.
  return static_cast<int>(letter) + accidental + 12 * (note.empty() ? 0 : Parse<int>(note) - 4);
}

float Pitch(int semitones) { return 261.63f * std::exp2(static_cast<float>(semitones) / 12); }

// A voice is a tone, a noise, or both, sounded once for each note.
struct Voice {
  const char* notes;
  // Seconds that each note lasts, while `step` is the time from one note's start to the next.
  // Notes overlap when the length is greater.
  float length;
  float step;
  // Null for a voice that is noise alone. Its notes then only set how many times it sounds.
  const Timbre* tone;
  std::optional<Track::Rush> noise;
  float echo = 0;
};

const std::map<std::string, Voice> kVoices = {
    {"click", {"A5", 0.06f, 0.05f, &kDrum, Track::Rush{5000, 2000, 0.001f, 14}}},
    {"chime", {"C5,G5", 0.6f, 0.09f, &kChime, {}, 0.25f}},
    {"pluck", {"G4", 0.5f, 0.1f, &kPluck}},
    {"bell", {"A5", 1.6f, 0.3f, &kBell}},
    {"horn", {"G3,C4", 0.6f, 0.3f, &kHorn, {}, 0.25f}},
    {"coin", {"B5,E6", 0.3f, 0.06f, &kChime}},
    {"thud", {"A2", 0.25f, 0.15f, &kDrum, Track::Rush{500, 100, 0.002f, 10}}},
    {"clash", {"F#6", 0.4f, 0.14f, &kSteel, Track::Rush{9000, 3000, 0.001f, 12}}},
    {"whoosh", {"C4", 0.4f, 0.2f, nullptr, Track::Rush{300, 2600, 0.18f, 2.5f}}},
    {"splash", {"C4", 0.9f, 0.2f, nullptr, Track::Rush{4500, 600, 0.03f, 4}}},
    {"cannon", {"D2", 1.1f, 0.25f, &kDrum, Track::Rush{900, 60, 0.002f, 6}, 0.2f}},
    {"magic", {"E5,G#5,B5,E6,G#6,B6", 0.5f, 0.05f, &kChime, {}, 0.4f}},
};

// The recipe may replace the voice's notes, length and step. By default "chime" starts C5 at 0 and
// G5 at 0.09 s, which ends at 0.69 s, and the echo adds 4 * 0.11 s, about 1.13 s in all.
void PlayEffect(Track& track, const Voice& voice, const Recipe& recipe) {
  const float length = recipe.Number("length", voice.length);
  float start = 0;
  for (const std::string& note : Split(recipe.Get("notes", voice.notes), ',')) {
    if (voice.tone) track.AddNote(start, length, Pitch(Semitones(note)), 1, *voice.tone);
    if (voice.noise) track.AddRush(start, length, 1, *voice.noise);
    start += recipe.Number("step", voice.step);
  }
  if (voice.echo > 0) track.AddEcho(0.11f, voice.echo);
}

// A sixteen-bar air in six-eight time: a flute over a harp and strings, in the form A A B A.
class Air {
 public:
  // The tempo counts quarter notes a minute, so 30 / tempo is an eighth: 0.357 s at 84, and about
  // 34 s for the piece's 96 eighths.
  Air(Track& track, const Recipe& recipe)
      : m_Track(track),
        m_Key(Semitones(recipe.Get("key", "D"))),
        m_Mode(recipe.Get("mode", "major")),
        m_Eighth(30 / recipe.Number("tempo", 84)),
        m_HasDrums(recipe.Number("drums", 0) != 0) {}

  void Play() {
    const Chords verse = m_Mode == "major" ? Chords{0, 3, 4, 0} : Chords{0, 6, 2, 0};
    const Chords bridge = m_Mode == "major" ? Chords{5, 3, 0, 4} : Chords{2, 6, 3, 4};
    // Each phrase is composed once, ahead of the loop, so that the A phrases share one tune.
    // Composing inside the loop would draw a new one each time.
    const Phrase first = Compose(verse), second = Compose(bridge);
    for (int phrase = 0; phrase < 4; ++phrase) {
      const float start = static_cast<float>(phrase * kPhraseEighths) * m_Eighth;
      Accompany(start, phrase == 2 ? bridge : verse);
      for (const Note& note : phrase == 2 ? second : first) {
        // Notes last 5% longer than their place, which joins them smoothly.
        m_Track.AddNote(start + note.at * m_Eighth, note.eighths * m_Eighth * 1.05f, Degree(note.degree), 0.5f,
                        phrase == 1 ? kChime : kFlute);
      }
    }
    // The echo has to come before the loop is cut, or its tail would not carry over into the
    // start.
    m_Track.AddEcho(m_Eighth * 0.67f, 0.28f);
    m_Track.LoopAt(4 * kPhraseEighths * m_Eighth);
  }

 private:
  static constexpr int kBarEighths = 6;
  static constexpr int kPhraseEighths = 4 * kBarEighths;

  // `at` and `eighths` count eighths, the first from the start of the phrase.
  struct Note {
    float at;
    float eighths;
    int degree;
  };
  using Phrase = std::vector<Note>;
  // The scale degree on which each bar's chord stands.
  using Chords = std::array<int, 4>;

  // Degree 0 is the key note two octaves down; there are seven to an octave.
  float Degree(int degree) const {
    // A mode other than "major" and "minor" gets a minor third with a major sixth, which is the
    // Dorian scale.
    const int third = m_Mode == "major" ? 4 : 3, sixth = m_Mode == "minor" ? 8 : 9,
              seventh = m_Mode == "major" ? 11 : 10;
    const int scale[] = {0, 2, third, 5, 7, sixth, seventh};
    // In D major, degree 18 is two octaves and the fifth: 2 - 24 + 24 + 7 = 9, the A at 440 Hz.
    // Degrees must not be negative, as the remainder would then index before the scale.
    return Pitch(m_Key - 24 + 12 * (degree / 7) + scale[degree % 7]);
  }

  // The tune moves by steps and lands on a note of the chord on each beat.
  Phrase Compose(const Chords& chords) {
    // Each rhythm adds up to kBarEighths and has a note starting on the second beat, three eighths
    // in.
    const std::vector<std::vector<int>> rhythms = {{2, 1, 2, 1}, {1, 1, 1, 2, 1}, {3, 2, 1}, {2, 1, 3}};
    constexpr int kLowest = 15, kHighest = 23;
    Phrase phrase;
    int degree = 18, at = 0;
    for (int bar = 0; bar < 4; ++bar) {
      for (const int eighths : bar == 3 ? std::vector{kBarEighths} : rhythms[m_Track.Dice.Next(CountOf(rhythms))]) {
        // At either limit the tune must turn back; between them it goes up or down by chance.
        const int direction = degree <= kLowest ? 1 : degree >= kHighest ? -1 : 2 * m_Track.Dice.Next(2) - 1;
        // On a beat it walks on in the same direction to the root, third or fifth. Over chord 4, a
        // step from 18 to 19 gives remainder 1, so it goes on to 20, which gives 2. This can
        // overrun a limit by two degrees.
        degree += direction;
        while (at % 3 == 0 && !Contains(std::array{0, 2, 4}, (degree - chords[bar]) % 7)) degree += direction;
        phrase.push_back({static_cast<float>(at), static_cast<float>(eighths), degree});
        at += eighths;
      }
    }
    return phrase;
  }

  void Accompany(float start, const Chords& chords) {
    // Degrees above the chord's root: root, fifth, octave and the third above it, then back down.
    constexpr int kArpeggio[kBarEighths] = {0, 4, 7, 9, 7, 4};
    for (const int root : chords) {
      m_Track.AddNote(start, 6 * m_Eighth, Degree(root), 0.35f, kPluck);
      for (const int step : {2, 4}) m_Track.AddNote(start, 7 * m_Eighth, Degree(7 + root + step), 0.07f, kStrings);
      // `start` moves along with the eighths, so after six of them it stands at the next chord's
      // bar.
      for (int i = 0; i < kBarEighths; ++i, start += m_Eighth) {
        m_Track.AddNote(start, 3 * m_Eighth, Degree(7 + root + kArpeggio[i]), 0.15f, kPluck);
        // Drums fall on eighths 0, 2, 3 and 5: low on the two beats, higher just before the next
        // beat, and loudest at the start of the bar.
        if (m_HasDrums && i % 3 != 1) m_Track.AddNote(start, 0.25f, i % 3 == 0 ? 90 : 150, i == 0 ? 0.7f : 0.3f, kDrum);
      }
    }
  }

  Track& m_Track;
  const int m_Key;
  const std::string m_Mode;
  const float m_Eighth;
  const bool m_HasDrums;
};

}  // namespace VELMORA_UNITY_ID

Track Synthesize(const Recipe& recipe) {
  Track track(Parse<int>(recipe.Get("seed", "1")));
  const std::string name = recipe.Get("voice");
  if (name == "music") {
    Air(track, recipe).Play();
  } else if (const auto voice = FindValue(kVoices, name)) {
    PlayEffect(track, *voice, recipe);
  } else {
    throw FormatError(Format("There is no voice '{0}'.", name));
  }
  return track;
}

}  // namespace velmora::pack
