#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(Audio, SoundsEndOnTimeWithoutADevice) {
  AudioSource once, looping, fast;
  looping.Loop = true;
  fast.Pitch = 2;
  for (AudioSource* source : {&once, &looping, &fast}) {
    source->Clip = MakeRef<AudioClip>("", 1.0f);
    source->Play();
  }
  AudioDevice::Instance().Update(0.75f);
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_FALSE(fast.IsPlaying());
  AudioDevice::Instance().Update(0.75f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_FLOAT_EQ(looping.Time(), 0.5f);
}

// A sound played to the very end of its clip is over on that frame, and one that loops starts again there.
TEST(Audio, ASoundIsOverOnTheFrameThatReachesItsEnd) {
  AudioSource once, looping;
  looping.Loop = true;
  for (AudioSource* source : {&once, &looping}) {
    source->Clip = MakeRef<AudioClip>("", 1.0f);
    source->Play();
  }
  AudioDevice::Instance().Update(0.5f);
  AudioDevice::Instance().Update(0.5f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_FLOAT_EQ(looping.Time(), 0);

  // A looping clip of no length, as one that could not be read, stands at its start.
  AudioSource silent;
  silent.Loop = true;
  silent.Clip = MakeRef<AudioClip>("", 0.0f);
  silent.Play();
  AudioDevice::Instance().Update(0.5f);
  EXPECT_EQ(silent.Time(), 0);
}

// Three frames of a clip whose sides differ, so that a side mixed from the other shows.
constexpr int16_t kClip[] = {100, -200, 300, -400, 500, -600};

TEST(Audio, EachSideOfAVoiceIsMixedFromItsOwnSamplesAtItsOwnVolume) {
  struct Case {
    const char* what;
    VoicePlace voice;
    std::vector<int16_t> heard;  // four frames, over a buffer that already holds 10 on the left and -10 on the right
    double frameAfter;
  };
  const Case cases[] = {
      {"both sides whole", {}, {110, -210, 310, -410, 510, -610, 10, -10}, 3},
      {"the right at half", {.right = 0.5f}, {110, -110, 310, -210, 510, -310, 10, -10}, 3},
      {"from the second frame", {.frame = 1}, {310, -410, 510, -610, 10, -10, 10, -10}, 3},
      {"at twice the pace", {.step = 2}, {110, -210, 510, -610, 10, -10, 10, -10}, 4},
      {"looping", {.frame = 2, .loop = true}, {510, -610, 110, -210, 310, -410, 510, -610}, 3},
  };
  for (const Case& each : cases) {
    std::vector<int16_t> stereo{10, -10, 10, -10, 10, -10, 10, -10};
    VoicePlace voice = each.voice;
    MixVoice(stereo, kClip, voice);
    EXPECT_EQ(stereo, each.heard) << each.what;
    EXPECT_DOUBLE_EQ(voice.frame, each.frameAfter) << each.what;
  }
}

TEST(Audio, AMixPastTheLoudestSampleStaysAtIt) {
  const int16_t loud[] = {30000, -30000};
  std::vector<int16_t> stereo{10000, -10000};
  VoicePlace voice;
  MixVoice(stereo, loud, voice);
  EXPECT_EQ(stereo, (std::vector<int16_t>{32767, -32768}));
}

}  // namespace VELMORA_UNITY_ID
// A looping clip that holds no sound adds nothing and stays where it is.
TEST(Audio, AnEmptyClipThatLoopsAddsNothing) {
  std::vector<int16_t> stereo{10, -10, 10, -10};
  VoicePlace voice{.frame = 0.5, .loop = true};
  MixVoice(stereo, {}, voice);
  EXPECT_THAT(stereo, testing::ElementsAre(10, -10, 10, -10));
}

}  // namespace velmora
