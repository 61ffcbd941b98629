#pragma once

#include <map>
#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// The training in progress: one record for each soldier type that the snapshot listed.
class ProduceSoldierModel : public ServerModel<ProduceSoldierModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcCancelProcudeSoldier(Msg::ESoldierType type);
  static void NcProduceSoldier(Msg::ESoldierType type, int32_t num, int32_t tableId);
  static void NcProduceSoldierImmediately(int32_t tableId, int32_t num);
  static void NcAccelerateProduceSoldierImmediately(Msg::ESoldierType currentType);

  struct ProduceSoldier {
    void Set(const Msg::PbProduceSoldier& training);
    void ResetState() { *this = {.SoldierType = SoldierType, .TotalSecond = TotalSecond}; }
    bool IsProduce() const { return SoldierNum > 0; }
    int RemainSecond() const;

    Msg::ESoldierType SoldierType{};
    int TableId = 0;
    int SoldierNum = 0;
    // The snapshot does not tell when a training began, so after a login this is 0.
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int TotalSecond = 0;
  };

  struct EARefreshProduceSoldiers : HotfixGameEventArgs<EARefreshProduceSoldiers> {
    // The type whose training changed; none after the snapshot.
    Msg::ESoldierType BuildingType{};
  };

  void InitData(const std::vector<Msg::PbProduceSoldier>& produceSoldiers);

  bool IsProduce() const;
  // The running training of the lowest soldier type.
  Ptr<const ProduceSoldier> GetCurProduceInfo() const;
  Ptr<ProduceSoldier> GetProduceSoldier(Msg::ESoldierType type);
  Ptr<ProduceSoldier> GetProduceSoldierBySodierId(int soldierId);

  using Handles =
      Messages<Msg::NsTrainingBegin, Msg::NsTrainingComplete, Msg::NsTrainingSpeedUp, Msg::NsTrainingCancel>;
  void On(const Msg::NsTrainingBegin& message);
  void On(const Msg::NsTrainingComplete& message);
  void On(const Msg::NsTrainingSpeedUp& message);
  void On(const Msg::NsTrainingCancel& message);

 protected:
  void OnClear() override { m_ProduceSoldiers.clear(); }

 private:
  template <class Message>
  Ptr<ProduceSoldier> RecordFor(const Message& message);

  std::map<Msg::ESoldierType, ProduceSoldier> m_ProduceSoldiers;
};

}  // namespace velmora
