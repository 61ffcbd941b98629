/*
 * Plays a run for the tests without a screen: starts it anew or from saved text, steps it until it
 * rests, and keeps the tips and effects it shows. Events and recorded inputs are mixed into one
 * digest in the order they come, events before they are passed on to their subscribers.
 */
#include "pve/core/support/TestClient.h"

#include "base/Format.h"
#include "pve/core/entities/HeroEntity.h"
#include "pve/core/save/SaveFile.h"

namespace velmora::pve {

bool TestClient::Start(const PveInitParam& param, int seed) {
  run = MakeRef<Pve>();
  run->clockRandom = Random(seed);
  run->Init(*this, seed, 1);
  return run->StartBattle(param);
}

bool TestClient::Resume(const std::string& savedRun) {
  // The old run is replaced before the check, so after a refused text run is null and Settle or
  // Hero must not be called.
  run = SaveFile::Deserialize(savedRun);
  if (!run) return false;
  run->clockRandom = Random(run->pveSeed);
  run->RestoreEntityPve(*this, run->pveSeed);
  return true;
}

void TestClient::Settle() {
  constexpr int kMaxUpdates = 20'000;
  // A request such as entering a dark room shows only in what the next update does, hence several quiet ones.
  constexpr int kQuietUpdates = 3;
  // Any busy update sets the count back to 0: with updates 1 and 2 quiet and 3 busy, the loop ends
  // after update 6 at the earliest.
  for (int updates = 0, quiet = 0; quiet < kQuietUpdates; ++updates) {
    if (updates == kMaxUpdates) throw ClientCoreException("The run does not come to rest.");
    run->Update();
    const bool waits = Data().waitForPlayer || !Data().currentBehaviorGroups.empty();
    quiet = waits && run->EventCount() == 0 && m_Events.EventCount() == 0 ? quiet + 1 : 0;
  }
}

HeroEntity& TestClient::Hero() const { return *run->GetHero(); }

void TestClient::InitBattleEvent() {
  m_Events.Shutdown();
  m_Events.Subscribe<PopTipClientEvent>(this,
                                        [this](const PopTipClientEvent& event) { tips.push_back(event.param.tip); });
  m_Events.Subscribe<PlayEffectClientEvent>(this, [this](const PlayEffectClientEvent& event) {
    const PlayEffectBehaviorParam& effect = event.param;
    effects.push_back(Format("{0} {1} {2}", effect.ownerSerialId, effect.targetSerialId, effect.effect));
  });
}

void TestClient::FireEvent(BaseEvent event) {
  // Noted first, since the move below may leave the event empty.
  Note(event);
  m_Events.Fire(std::move(event));
}

void TestClient::FireEventNow(const BaseEvent& event) {
  Note(event);
  m_Events.FireNow(event);
}

void TestClient::Record(std::string input) {
  Mix(input);
  journal.push_back(std::move(input));
}

void TestClient::Note(const BaseEvent& event) {
  Mix(event.Type().name());
  if (const auto change = event.As<AttributeChangeClientEvent>()) {
    const auto& param = change->param;
    const int numbers[] = {param.entitySerialId, static_cast<int>(param.attributeDefine), param.finalValue,
                           param.deltaValue};
    Mix({reinterpret_cast<const char*>(numbers), sizeof numbers});
  }
}

// FNV-1a.
void TestClient::Mix(std::string_view bytes) {
  // The unsigned type keeps bytes above 127 from being sign-extended into the digest's high bits.
  // No boundary is mixed in, so "ab" then "c" gives the same digest as "a" then "bc".
  for (const unsigned char byte : bytes) m_Digest = (m_Digest ^ byte) * 0x100000001b3;
}

}  // namespace velmora::pve
