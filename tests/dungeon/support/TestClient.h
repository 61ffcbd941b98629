#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/run/ClientEvents.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

// A run together with a client that only listens.
class TestClient : public IPveClient {
 public:
  Ref<Pve> run;
  // The accepted inputs, and the keys of the tips shown.
  std::vector<std::string> journal;
  std::vector<std::string> tips;
  // The effects played, as "owner target effect".
  std::vector<std::string> effects;

  // Both seed the run's third generator too, so that nothing depends on the clock.
  bool Start(const PveInitParam& param, int seed);
  bool Resume(const std::string& savedRun);
  // Updates until the run waits for the player. Throws when it never does.
  void Settle();

  HeroEntity& Hero() const;
  PveData& Data() const { return *run->pveData; }
  // Of every input and event so far, with all that each event carries.
  uint64_t Digest() const { return m_Digest; }

 protected:
  void InitBattleEvent() override;
  EventManager m_Events;

 private:
  void UpdateEvent() override { m_Events.Update(); }
  void FireEvent(BaseEvent event) override;
  void FireEventNow(const BaseEvent& event) override;
  void RestorePveClient(Pve&) override {}
  void Record(std::string input) override;
  void Note(const BaseEvent& event);
  void Mix(std::string_view bytes);

  uint64_t m_Digest = 0xcbf29ce484222325;
};

}  // namespace velmora::pve
