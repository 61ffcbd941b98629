#include "ui/effects/UISounds.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/EventComponent.h"
#include "core/framework/GameCore.h"
#include "core/services/sound/SoundComponent.h"
#include "core/world/events/SceneEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRMusic.h"

namespace velmora {
namespace {

constexpr int kLoadPriority = 20;
constexpr int kPlayPriority = 64;

void PlayRow(int musicId, SoundGroupType group, float fadeInSeconds, float spatialBlend) {
  const auto row = TableMgr::FindDataRow<DRMusic>(musicId);
  if (!row) return Log::Warning("Can not load music '{0}' from data table.", musicId);
  const PlaySoundParams params{.Loop = row->Loop != 0,
                               .Priority = kPlayPriority,
                               .VolumeInSoundGroup = row->Volume,
                               .FadeInSeconds = fadeInSeconds,
                               .SpatialBlend = spatialBlend};
  GameCore::Sound().PlaySound(AssetUtility::GetMusicAsset(row->MusicName), group,
                              {.LoadPriority = kLoadPriority, .Params = params, .WorldPosition = Vector3(1)});
}

}  // namespace

void PlayUISound::Play() const { PlayRow(audioId, SoundGroupType::UI, fadeInSeconds, 0); }

void PlayUISound::PlayOn(Trigger happened) const {
  if (happened == trigger) Play();
}

void PlayUIBackgroundMusic::Play() const { PlayRow(musicId, SoundGroupType::BgMusic, fadeInSeconds, 1); }

// At shutdown the bus may go before the form does.
void PlayUIBackgroundMusic::PlaySceneBackgroundMusic() {
  if (GameComponentManager::GetComponent<EventComponent>()) EAPlaySceneBackgroundMusic::Fire();
}

VELMORA_DEFINE_COMPONENT(PlayUISound);
VELMORA_DEFINE_COMPONENT(PlayUIBackgroundMusic);

}  // namespace velmora
