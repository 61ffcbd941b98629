#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// The alliance's rallies: a commander launches one, and members send fleets to it before it sets out.
class LegionModel : public ServerModel<LegionModel> {
 public:
  // Soldier row to count.
  using Soldiers = OrderedMap<int, int>;

  struct Legion {
    using LegionState = Msg::LegionState;

    void Update(const Msg::PbLegion& legion);
    // Seconds until it sets out; negative after that.
    int TimeLeft() const;

    int64_t Id = 0;
    LegionState State{};
    int64_t LaunchTime = 0;
    // The seconds that it assembles for.
    int Latency = 0;
    // Cell ids.
    int64_t Origin = 0;
    int64_t Destination = 0;
    int64_t Commander = 0;
    // One of these two is 0.
    int64_t TargetPlayer = 0;
    int64_t TargetCreep = 0;
  };

  const std::vector<Ref<Legion>>& Legions() const { return m_Legions; }
  Ref<Legion> GetLegion(int64_t id) const;
  bool HasLegionCommandedByCurrentPlayer() const;

  static void SyncLegions();
  static void LaunchLegion(int64_t destination, int64_t targetPlayer, int targetCreep, int latency, bool breakShield,
                           int staff, const Soldiers& armies);
  static void JoinLegion(int64_t legionId, bool breakShield, int staff, const Soldiers& armies);
  static void DisbandLegion(int64_t legionId);
  static void RecallLegion(int64_t legionId);
  static void RecallFromLegion(int64_t legionId);
  static void KickFromLegion(int64_t legionId, int64_t userId);
  static Msg::PbArmy MakePbArmy(int staff, const Soldiers& armies);

  using Handles = Messages<Msg::NsSyncLegion, Msg::NsLegionAssembled, Msg::NsLegionDisbanded, Msg::NsLegionUpdated>;
  void On(const Msg::NsSyncLegion& message);
  void On(const Msg::NsLegionAssembled& message);
  void On(const Msg::NsLegionDisbanded& message);
  void On(const Msg::NsLegionUpdated& message);

 protected:
  void OnClear() override { m_Legions.clear(); }

 private:
  // The record held for this legion, or a new one when none is, brought up to date.
  static Ref<Legion> Updated(const Msg::PbLegion& legion, Ref<Legion> record);

  std::vector<Ref<Legion>> m_Legions;
};

}  // namespace velmora
