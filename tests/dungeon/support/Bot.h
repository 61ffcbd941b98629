#pragma once

#include <optional>
#include <set>

#include "base/Random.h"
#include "dungeon/support/TestClient.h"

namespace velmora::pve {

class ItemBase;

// Plays a run through the player's inputs, and does to it whatever the screens do. Its choices follow from its seed.
class Bot final : public TestClient {
 public:
  enum class Outcome { Playing, Cleared, Left, Dead };

  explicit Bot(int seed) : m_Random(seed) {}

  int revivesLeft = 3;
  // It takes the way home only from this row on.
  int leavesFromRow = 0;
  int roundsPlayed = 0;
  // What it has done at least once: "store", "revive" and so on.
  std::set<std::string> deeds;

  // A run with a crew that depends on the seed. `strength` multiplies the crew's numbers.
  bool Embark(int dungeonId, int seed, int strength = 1);
  // One input, and everything that follows from it.
  Outcome Act();
  // Until the run ends or has reached the row. Throws when it gets nowhere.
  Outcome Play(int untilRow = 100'000);

 private:
  void InitBattleEvent() override;
  template <class Question>
  void Answers(void (Bot::*answer)(const Question&));

  void Choose();
  bool TendBags();
  bool CastScroll();
  bool Visit();
  bool Attack();
  void OpenBag() { Data().ClearBehaviorGroups(); }

  void OnTarget(const UseSkillClientEvent& question);
  void OnPanel(const InteractivePanelClientEvent& question);
  void OnTalk(const TalkPanelClientEvent&);
  void OnSubmit(const SubmitItemClientEvent& question);
  void OnSearch(const ThreeChooseOneClientEvent& question);
  void OnStore(const OpenStoreClientEvent& question);
  void OnCollege(const OpenCollegeClientEvent& question);
  void OnInlay(const OpenInlayUIFormClientEvent&);
  void OnCompose(const ComposeItemClientEvent&);
  void OnSacrifice(const SacrificeItemClientEvent&);
  void OnSettlement(const OpenSettlementUIClientEvent&);
  void Wish(EntityBase& seaDaughter);

  bool Chance(int percent) { return m_Random.Next(100) < percent; }
  template <class List>
  auto Any(const List& list) {
    return list.at(m_Random.Next(static_cast<int>(list.size())));
  }

  Random m_Random;
  bool m_Left = false;
  std::vector<BossSkillEffectClientEvent> m_BossShows;
  // Serial ids: cards turned face up, and cards and items that it has tried.
  std::set<int> m_Seen;
  std::set<int> m_Tried;
};

}  // namespace velmora::pve
