#pragma once

#include <vector>

#include "base/Numeric.h"
#include "data/PlayerAttributes.h"
#include "models/ServerModel.h"

namespace velmora {

// The attributes that the server computes for the player, and the factors with which the client previews times, costs
// and capacities. The server works in single precision too, so the order of the operations matters.
class UserAttr : public ServerModel<UserAttr> {
  using enum EPlayerAttr;

 public:
  // A rate attribute of this value is 100 %.
  static constexpr float DIV_NUM = 1000;

  // The task model listens, but the snapshot does not raise it.
  struct EAInit : HotfixGameEventArgs<EAInit> {};
  struct EAUpdate : HotfixGameEventArgs<EAUpdate> {
    std::vector<EPlayerAttr> UpdateTypes;
    std::vector<EStatisticsattr> UpdateStatisticsTypes;
  };

  void InitData(const Msg::NsRespondUserInfo& snapshot);

  int GetAttr(EPlayerAttr type) const;
  int GetAttr(EStatisticsattr type) const;
  float GetPercentage(EPlayerAttr type) const { return Clamp01(Value(type) / DIV_NUM); }

  // Troops.
  int GetMaxArmySoldierCount() const { return ToInt(Plus(PA_MaxArmySoldierRate) * Value(PA_MaxArmySoldierCount)); }
  int GetClinicContainCount() const { return ToInt(Plus(PA_ClinicContainRate) * Value(PA_ClinicContain)); }
  float GetCureSpeedUp() const { return 1 - GetPercentage(PA_CureSpeedUp); }
  float TrainSwordManRate() const { return 1 + GetPercentage(PA_TrainSwordManRate); }
  float TrainGrenadierRate() const { return 1 + GetPercentage(PA_TrainGrenadierRate); }
  float TrainGunnerRate() const { return 1 + GetPercentage(PA_TrainGunnerRate); }
  float TrainCannonRate() const { return 1 + GetPercentage(PA_TrainCannonRate); }
  float TrainSwordManTimeReduce() const { return 1 - GetPercentage(PA_TrainSwordManTimeReduce); }
  float TrainGrenadierTimeReduce() const { return 1 - GetPercentage(PA_TrainGrenadierTimeReduce); }
  float TrainGunnerTimeReduce() const { return 1 - GetPercentage(PA_TrainGunnerTimeReduce); }
  float TrainCannonTimeReduce() const { return 1 - GetPercentage(PA_TrainCannonTimeReduce); }
  int GetSwordManCarry() const { return GetAttr(PA_SwordManCarry); }
  int GetGrenadierCarry() const { return GetAttr(PA_GrenadierCarry); }
  int GetGunnerCarry() const { return GetAttr(PA_GunnerCarry); }
  int GetCannonCarry() const { return GetAttr(PA_CannonCarry); }
  float GetSwordManCarryRate() const { return Plus(PA_SwordManCarryRate); }
  float GetGrenadierCarryRate() const { return Plus(PA_GrenadierCarryRate); }
  float GetGunnerCarryRate() const { return Plus(PA_GunnerCarryRate); }
  float GetCannonCarryRate() const { return Plus(PA_CannonCarryRate); }

  // Bonuses to the speed of marches, from 0 to 1.
  float GetCollectionMarchSpeedUp() const { return GetPercentage(PA_CollotionMarchSpeedUp); }
  float GetMonsterMarchSpeedUp() const { return GetPercentage(PA_MonsterMarchSpeedUp); }
  float GetOccupyMarchSpeedUp() const { return GetPercentage(PA_OccupyMarchSpeedUp); }
  float GetDefendMarchSpeedUp() const { return GetPercentage(PA_DefendMarchSpeedUp); }
  float GetGrabMarchSpeedUp() const { return GetPercentage(PA_GrabMarchSpeedUp); }
  float GetAttackCityMarchSpeedUp() const { return GetPercentage(PA_AttackCityMarchSpeedUp); }
  float GetMarchSpeedUp() const { return GetPercentage(PA_MarchSpeedUp); }

  // How much of each resource the warehouse keeps safe.
  float GetStoreKeepIronCount() const { return StoreKeep(PA_StoreKeepIron, PA_StoreKeepRateIron); }
  float GetStoreKeepFoodCount() const { return StoreKeep(PA_StoreKeepFood, PA_StoreKeepRateFood); }
  float GetStoreKeepWoodCount() const { return StoreKeep(PA_StoreKeepWood, PA_StoreKeepRateWood); }
  float GetStoreKeepStoneCount() const { return StoreKeep(PA_StoreKeepStore, PA_StoreKeepRateStore); }

  // Factors on yields, times and costs.
  float GetLootResourceRate() const { return Plus(PA_LootResource); }
  float GetTechnologySpeedup() const { return Plus(PA_ResearchSpeedUp); }
  float GetFoodProduceAdd() const { return Plus(PA_FoodProduction); }
  float GetWoodProduceAdd() const { return Plus(PA_WoodProduction); }
  float GetIronProduceAdd() const { return Plus(PA_IronProduction); }
  float GetStoneProduceAdd() const { return Plus(PA_StoneProduction); }
  float BuildingLevelupSpeed() const { return Minus(PA_BuildingLevelupSpeed, DIV_NUM - 1); }
  float GetBuildingResConsumeDes() const { return Minus(PA_BuildingResourceRate); }
  float GetResearchResConsumeDes() const { return Minus(PA_ResearchResourceRate); }
  float GetClinicResConsumeDes() const { return Minus(PA_ClinicResourceReduce); }
  float GetTrainResConsumeDes() const { return Minus(PA_TrainResourceRate); }

  // The speed of a fleet, which its slowest soldier sets; 0 without soldiers or with an unknown one.
  float CalculateSpeed(Msg::EMarchCommand command, const std::vector<int>& soldierIds) const;
  float CalcMarchSpeed(float baseSpeed, Msg::EMarchCommand command) const;
  float CalcMarchSpeedAddition(Msg::EMarchCommand command) const;
  static constexpr float GetTransportSpeed() { return 0.01f; }

  using Handles = Messages<Msg::NsSyncUserAttr>;
  void On(const Msg::NsSyncUserAttr& message);

  // Indexed by EPlayerAttr and EStatisticsattr. Both are empty before the first snapshot.
  std::vector<int> Attrs;
  std::vector<int> StatisticsAttrs;

 protected:
  void OnClear() override;

 private:
  float Value(EPlayerAttr type) const { return static_cast<float>(GetAttr(type)); }
  float Plus(EPlayerAttr rate) const { return 1 + Value(rate) / DIV_NUM; }
  float Minus(EPlayerAttr rate, float max = DIV_NUM) const { return 1 - Clamp(Value(rate), 0.0f, max) / DIV_NUM; }
  float StoreKeep(EPlayerAttr keep, EPlayerAttr rate) const;
};

}  // namespace velmora
