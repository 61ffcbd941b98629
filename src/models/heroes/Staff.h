#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// After every full update of the staff teams.
struct StaffUpdatEvent : HotfixGameEventArgs<StaffUpdatEvent> {};

// The player's fleets: each a team of heroes on a ship.
class Staff : public ServerModel<Staff> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcMarchSpeedUp(int64_t marchId);
  static void NcMarchRecall(int64_t marchId);
  static void NcMarchStart(Msg::Nested<Msg::PbArmy> army, int64_t destId, int64_t srcId, Msg::EMarchCommand cmd,
                           bool attack, bool breakShield, int64_t targetUId);
  static void NcGoToCity(int32_t city, Msg::Nested<Msg::PbArmy> army);
  static void NcMarchStart(const Msg::NcMarchStart& request);
  static void NcExplore(const Msg::Explore::NcExplore& request);

  static constexpr int kMaxTeams = 4;

  struct StaffTeam {
    // The first hero, or -1.
    int Avatar() const { return Heroes.empty() ? -1 : Heroes.front(); }
    void Lock() { Locked = true; }
    void Unlock() { Locked = false; }
    void ChangeShip(int shipId) { ShipId = shipId; }
    void Update(const Msg::PbStaffTeam& team);
    // The per-user setting that holds the player's name for this fleet. Without one it has its ship's name.
    std::string NameSettingKey() const;

    int Index = 0;
    std::vector<int> Heroes;
    // Away on a march.
    bool Locked = false;
    // A row of Subship.
    int ShipId = 0;
  };

  struct EAStaffChangeShip : HotfixGameEventArgs<EAStaffChangeShip> {
    int Id = 0;
  };

  // Empty for a team that the player has not opened.
  Ptr<StaffTeam> GetTeam(int index);
  // An index, or -1.
  int TeamOfHero(int hero) const;
  bool IsTeamFullFilled(int index);
  bool IsHeroAvailable(int hero);
  bool IsHasIdleTeam();
  bool Extendable() const { return TeamCapacity < kMaxCapacity; }
  // The research that opens a team, or 0.
  static int GetTechIdForUnlockStaff(int staffIndex);

  static void Sync();
  static void UpdateTeam(int team, const std::vector<int>& teammate, bool isNoNeedTeamId);
  static void NcEquipShip(int team, int shipId);

  using Handles =
      Messages<Msg::NsSyncStaff, Msg::NsUpdateStaff, Msg::NsMarchStart, Msg::NsMarchArrive, Msg::NsEquipShip>;
  void On(const Msg::NsSyncStaff& message);
  void On(const Msg::NsUpdateStaff& message);
  void On(const Msg::NsMarchStart& message);
  void On(const Msg::NsMarchArrive& message);
  void On(const Msg::NsEquipShip& message);

  // How many teams are open, and how many heroes each can hold.
  int TeamCount = 0;
  int TeamCapacity = 0;

 protected:
  void OnClear() override { *this = {}; }

 private:
  static constexpr int kMaxCapacity = 10;

  void UpdateTeams(const std::vector<Msg::PbStaffTeam>& teams);

  std::array<StaffTeam, kMaxTeams> m_Teams{{{0}, {1}, {2}, {3}}};
  std::map<int, int> m_HeroTeam;
};

}  // namespace velmora
