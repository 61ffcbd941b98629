#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
