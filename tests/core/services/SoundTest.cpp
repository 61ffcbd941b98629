/*
 * Tests the sound component from the request to the agent that plays it: replacement, failures,
 * stopping, fades, mixer routing, progress events and the saved mute setting. A request returns a
 * serial id at once, and the clip arrives in a later frame. Play hides that wait, while tests of
 * the wait itself call PlaySound directly. The audio device moves on only through the hook that
 * the fixture runs after each core update, so playing time follows the stepped frames.
 */
#include "core/services/SettingComponent.h"
#include "core/services/sound/SoundComponent.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"
#include "engine/assets/AssetPackage.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

struct SoundTest : CoreFixture {
  SoundTest() {
    AssetKinds::Register(".clip", [](const auto&) -> Ref<Asset> { return MakeRef<AudioClip>("", 10); });
    ProvideAssets({{"gull.clip", ""}, {"text", ""}});
    Step();
    // Without this hook no clip would advance or end. It adds a full frame's time whatever length
    // is given to Step.
    m_AfterCoreUpdate = [] { AudioDevice::Instance().Update(kFrameSeconds); };
  }

  // Waits only for the id to leave the loading list, so it also returns for a sound that failed;
  // such failures are found in m_Failures.
  int Play(const char* group, PlaySoundParams params = {}, const char* asset = "gull.clip") {
    const int serialId = m_Sound.PlaySound(asset, group, {.Params = params});
    EXPECT_TRUE(StepUntil([&] { return !m_Sound.IsLoadingSound(serialId); }));
    Step();
    return serialId;
  }

  // Lists ids in the order of the agents, not of their starting. The id is read only from an agent
  // that is playing.
  std::vector<int> Playing(const char* group) {
    std::vector<int> serialIds;
    for (const auto& agent : m_Sound.GetSoundGroup(group)->Agents()) {
      if (agent->IsPlaying()) serialIds.push_back(*agent->SerialId());
    }
    return serialIds;
  }

  SoundComponent& m_Sound = GameCore::Sound();
  // The vector belongs to the subscription in m_Scope, so this reference lasts as long as that
  // does.
  const std::vector<PlaySoundFailureEventArgs>& m_Failures = Record<PlaySoundFailureEventArgs>();
};

TEST_F(SoundTest, ANewSoundReplacesTheLeastImportantThenTheOldest) {
  m_Sound.AddSoundGroup("deck", {.AgentCount = 2});
  Play("deck", {.Priority = 5});
  Play("deck", {.Priority = 1});
  const int older = Play("deck", {.Priority = 5});
  const int newer = Play("deck", {.Priority = 5});
  // The first 5 takes agent 0 and the 1 takes agent 1. The next sound replaces the 1, and the last
  // one replaces the older of two equal 5s, on agent 0, so the newer id comes first.
  EXPECT_EQ(Playing("deck"), (std::vector{newer, older}));

  m_Sound.GetSoundGroup("deck")->AvoidBeingReplacedBySamePriority = true;
  Play("deck", {.Priority = 5});
  EXPECT_EQ(Playing("deck"), (std::vector{newer, older}));
  EXPECT_EQ(m_Failures.at(0).ErrorCode, PlaySoundErrorCode::IgnoredDueToLowPriority);
  for (const auto& agent : m_Sound.GetSoundGroup("deck")->Agents()) {
    // The source counts the other way: 128 - 5 = 123, so a more important sound has a lower number
    // there.
    EXPECT_EQ(agent->Source().Priority, 123);
    EXPECT_EQ(agent->Priority(), 5);
  }
  EXPECT_TRUE(m_Log.Problems().empty());
}

TEST_F(SoundTest, FailuresAreReportedAndLeaveTheRunningSoundAlone) {
  const int music = Play("BgMusic");
  Play("nowhere");
  Play("BgMusic", {}, "absent");
  // This asset exists but is no clip, so it fails at a later stage than the absent one.
  Play("BgMusic", {}, "text");
  ASSERT_EQ(m_Failures.size(), 3u);
  EXPECT_EQ(m_Failures[0].ErrorCode, PlaySoundErrorCode::SoundGroupNotExist);
  EXPECT_EQ(m_Failures[1].ErrorCode, PlaySoundErrorCode::LoadAssetFailure);
  EXPECT_EQ(m_Failures[2].ErrorCode, PlaySoundErrorCode::SetSoundAssetFailure);
  EXPECT_EQ(Playing("BgMusic"), std::vector{music});
  EXPECT_THROW(m_Sound.PauseSound(99), ClientCoreException);
}

TEST_F(SoundTest, AStoppedSoundIsSilentWhetherItHadLoadedOrNot) {
  EXPECT_TRUE(m_Sound.StopSound(Play("UI")));
  // Stopped before any frame has run, while its clip is still loading; the clip's arrival must not
  // start it.
  EXPECT_TRUE(m_Sound.StopSound(m_Sound.PlaySound("gull.clip", SoundGroupType::UI)));
  StepFrames(10);
  EXPECT_TRUE(m_Sound.GetAllLoadingSoundSerialIds().empty());
  EXPECT_TRUE(Playing("UI").empty());
}

TEST_F(SoundTest, FadesPausesAndFreesItsClipAtTheEnd) {
  const int serialId = Play("UI", {.VolumeInSoundGroup = 0.8f, .FadeInSeconds = 2});
  const SoundAgent& agent = *m_Sound.GetSoundGroup("UI")->Agents().front();
  m_Sound.GetSoundGroup("UI")->SetVolume(0.5f);
  Advance(1);
  // 0.8 for the sound times 0.5 for the group, halfway through a fade of two seconds, is 0.2. The
  // tolerance covers the extra frame in Play.
  EXPECT_NEAR(agent.Volume(), 0.2f, 0.02f);

  m_Sound.PauseSound(serialId, 0.5f);
  // Far longer than the clip lasts, so it is still playing afterwards only if the pause held its
  // position. Resuming goes to the full 0.8 * 0.5 = 0.4.
  Advance(20);
  m_Sound.ResumeSound(serialId);
  EXPECT_TRUE(agent.IsPlaying());
  EXPECT_FLOAT_EQ(agent.Volume(), 0.4f);
  Advance(9);
  EXPECT_FALSE(agent.Source().Clip);
}

TEST_F(SoundTest, AGroupIsHeardThroughItsMixerGroup) {
  const auto mixer = MakeRef<AudioMixer>();
  mixer->FindMatchingGroups("Master").front()->Volume = 0.5f;
  mixer->AddGroup("Master/deck")->Volume = 0.5f;
  mixer->AddGroup("Master/deck/1")->Mute = true;
  m_Sound.SetAudioMixer(mixer);
  m_Sound.AddSoundGroup("deck", {.AgentCount = 2});
  m_Sound.AddSoundGroup("hold");
  Play("deck");
  Play("deck");
  Play("hold");
  const auto heard = [&](const char* group, int agent) {
    return m_Sound.GetSoundGroup(group)->Agents().at(agent)->Source().EffectiveVolume();
  };
  // Agent 0 has no mixer group of its own and uses the deck's: 0.5 * 0.5 = 0.25. Agent 1 finds the
  // muted "Master/deck/1", and "hold", without any, falls back to Master.
  EXPECT_FLOAT_EQ(heard("deck", 0), 0.25f);
  EXPECT_FLOAT_EQ(heard("deck", 1), 0);
  EXPECT_FLOAT_EQ(heard("hold", 0), 0.5f);
}

TEST_F(SoundTest, ReportsTheLoadsProgressOnlyWhenAsked) {
  const auto& updates = Record<PlaySoundUpdateEventArgs>();
  Play("UI");
  Step();
  EXPECT_TRUE(updates.empty());
  m_Sound.EnablePlaySoundUpdateEvent = true;
  const int serialId = Play("UI");
  Step();
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].SerialId, serialId);
  EXPECT_EQ(updates[0].Progress, 1);
}

TEST_F(SoundTest, StartsMutedAsThePlayerLeftIt) {
  GameCore::Setting().SetBool("SettingBgMusic", false);
  // The setting is read when the component starts, hence the restart. m_Sound still refers to the
  // removed component, so the checks use the new one.
  GameComponentManager::RemoveComponent<SoundComponent>();
  const auto& sound = GameComponentManager::StartComponent<SoundComponent>();
  EXPECT_TRUE(sound.GetSoundGroup(SoundGroupType::BgMusic)->Mute());
  EXPECT_FALSE(sound.GetSoundGroup(SoundGroupType::UI)->Mute());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
