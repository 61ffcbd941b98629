/*
 * Defines the reports that SoundManager sends about a play request, one type for each kind. The
 * serial id, the same that PlaySound returned, ties a report to its request, and the caller's user
 * data comes along unchanged. Fire is given its values in the order of the fields, so reordering
 * fields here means changing the calls in SoundManager too.
 */
#pragma once

#include <string>

#include "base/Enum.h"
#include "base/UserData.h"
#include "core/framework/GameEventArgs.h"
#include "core/services/sound/PlaySoundParams.h"

namespace velmora {

class SoundAgent;

// The first two are found before any load begins, the others only after one was started.
VELMORA_ENUM(PlaySoundErrorCode, SoundGroupNotExist, SoundGroupHasNoAgent, LoadAssetFailure, IgnoredDueToLowPriority,
             SetSoundAssetFailure);

struct PlaySoundSuccessEventArgs : GameEventArgs<PlaySoundSuccessEventArgs> {
  int SerialId = 0;
  std::string SoundAssetName;
  // The type is qualified because the field has the same name. The agent may since have gone on to
  // another sound, which comparing its SerialId with the one above shows.
  Handle<velmora::SoundAgent> SoundAgent;
  float Duration = 0;  // Of the load.
  velmora::UserData UserData;
};

struct PlaySoundFailureEventArgs : GameEventArgs<PlaySoundFailureEventArgs> {
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  velmora::PlaySoundParams PlaySoundParams;
  PlaySoundErrorCode ErrorCode{};
  std::string ErrorMessage;
  velmora::UserData UserData;
};

// Off unless `SoundComponent::EnablePlaySoundUpdateEvent` is set: the progress of a sound's load.
struct PlaySoundUpdateEventArgs : GameEventArgs<PlaySoundUpdateEventArgs> {
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  velmora::PlaySoundParams PlaySoundParams;
  float Progress = 0;
  velmora::UserData UserData;
};

// Off unless `SoundComponent::EnablePlaySoundDependencyAssetEvent` is set: an asset that a sound needs has loaded.
struct PlaySoundDependencyAssetEventArgs : GameEventArgs<PlaySoundDependencyAssetEventArgs> {
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  velmora::PlaySoundParams PlaySoundParams;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  velmora::UserData UserData;
};

}  // namespace velmora
