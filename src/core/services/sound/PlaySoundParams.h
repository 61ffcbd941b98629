#pragma once

#include "core/framework/Constant.h"

namespace velmora {

// The settings of one playback.
struct PlaySoundParams {
  float Time = Constant::Sound::DefaultTime;  // Where in the clip it starts.
  bool MuteInSoundGroup = Constant::Sound::DefaultMute;
  bool Loop = Constant::Sound::DefaultLoop;
  int Priority = Constant::Sound::DefaultPriority;  // Within its group, higher replaces lower.
  float VolumeInSoundGroup = Constant::Sound::DefaultVolume;
  float FadeInSeconds = Constant::Sound::DefaultFadeInSeconds;
  float Pitch = Constant::Sound::DefaultPitch;
  float PanStereo = Constant::Sound::DefaultPanStereo;
  // The mixer plays every sound flat; these three are only kept.
  float SpatialBlend = Constant::Sound::DefaultSpatialBlend;
  float MaxDistance = Constant::Sound::DefaultMaxDistance;
  float DopplerLevel = Constant::Sound::DefaultDopplerLevel;
};

}  // namespace velmora
