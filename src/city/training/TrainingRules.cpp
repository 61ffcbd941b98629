/*
 * Works out the bonuses, size limit, cost, duration and diamond price of training soldiers from
 * the player's attributes, the researched technology and the soldier's own data. SoldierBonus::Of
 * maps a soldier type to its attributes through one table, and TrainingLimit and ActualSeconds
 * build on it. Diamonds builds on ActualSeconds in turn, so a change to the time also moves the
 * price. No result is kept here: a call reads the models again and follows their current values.
 */
#include "city/training/TrainingRules.h"

#include "city/forms/CityFormHelper.h"
#include "city/forms/ResourceKinds.h"
#include "data/TableConst.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/player/UserAttr.h"
#include "models/research/CollegeTechMgr.h"

namespace velmora {
namespace {

using enum EPlayerAttr;
using Msg::ESoldierType;
using Msg::TechnologyAttributeType;

// The two shares are stored as whole numbers and divided by UserAttr::DIV_NUM in SoldierBonus::Of.
// The factors are getters of UserAttr, held as member pointers so that one piece of code serves
// all the rows.
struct TypeAttributes {
  ESoldierType Type;
  EPlayerAttr Attack, Life, Load, AttackShare, LifeShare, LimitAddition;
  float (UserAttr::*LimitFactor)() const;
  float (UserAttr::*TimeFactor)() const;
};

// The attributes call musketeers gunners, and artillery cannons.
constexpr TypeAttributes kTypeAttributes[] = {
    {ESoldierType::StSwordsman, PA_SwordRate, PA_SwordManHPRate, PA_SwordManCarry, PA_Sword, PA_SwordManHP,
     PA_TrainSwordMan, &UserAttr::TrainSwordManRate, &UserAttr::TrainSwordManTimeReduce},
    {ESoldierType::StMusketeer, PA_GunnerAttackRate, PA_GunnerHPRate, PA_GunnerCarry, PA_GunnerAttack, PA_GunnerHP,
     PA_TrainGunner, &UserAttr::TrainGunnerRate, &UserAttr::TrainGunnerTimeReduce},
    {ESoldierType::StGrenadier, PA_GrenadierAttackRate, PA_GrenadierHPRate, PA_GrenadierCarry, PA_GrenadierAttack,
     PA_GrenadierHP, PA_TrainGrenadier, &UserAttr::TrainGrenadierRate, &UserAttr::TrainGrenadierTimeReduce},
    {ESoldierType::StArtillery, PA_CannonAttackRate, PA_CannonHPRate, PA_CannonCarry, PA_CannonAttack, PA_CannonHP,
     PA_TrainCannon, &UserAttr::TrainCannonRate, &UserAttr::TrainCannonTimeReduce},
};

float Research(TechnologyAttributeType attribute) {
  return static_cast<float>(CollegeTechMgr::GetAttributeValue(attribute));
}

float CostFactor() { return ModelManager::Get<UserAttr>().GetTrainResConsumeDes(); }

}  // namespace

SoldierBonus SoldierBonus::Of(ESoldierType type) {
  const auto names = std::ranges::find(kTypeAttributes, type, &TypeAttributes::Type);
  // A type without a row gets the defaults: additions of 0 and factors of 1, which leave limit and
  // time as they are.
  if (names == std::end(kTypeAttributes)) return {};
  const auto& player = ModelManager::Get<UserAttr>();
  return {.Attack = player.GetAttr(names->Attack),
          .Life = player.GetAttr(names->Life),
          .Load = player.GetAttr(names->Load),
          .AttackShare = static_cast<float>(player.GetAttr(names->AttackShare)) / UserAttr::DIV_NUM,
          .LifeShare = static_cast<float>(player.GetAttr(names->LifeShare)) / UserAttr::DIV_NUM,
          .LimitAddition = player.GetAttr(names->LimitAddition),
          .LimitFactor = (player.*names->LimitFactor)(),
          .TimeFactor = (player.*names->TimeFactor)()};
}

int TrainingLimit(ESoldierType type) {
  const SoldierBonus bonus = SoldierBonus::Of(type);
  // The attribute's addition and the research join the base before the factor applies: base 100,
  // addition 20, research 30 and factor 1.5 give 1.5 * 150 = 225.
  const float base = GetFloatConst(TableConst::TrainingLimit) + static_cast<float>(bonus.LimitAddition);
  return ToInt(bonus.LimitFactor * (base + Research(TechnologyAttributeType::EtSoldersProductMax)));
}

int TrainingOrder::Cost(const ResourceKind& resource) const {
  // The price of one soldier stays a fraction, and only the total is rounded up. At factor 0.9 and
  // a cost of 3, five soldiers come to 13.5 and so 14; rounding each one would give 15.
  const float ofOne = CostFactor() * static_cast<float>(Soldier.*resource.CostOfOne);
  return CeilToInt(ofOne * static_cast<float>(Number));
}

int TrainingOrder::BaseSeconds() const { return Soldier.BirthSpeed * Number; }

int TrainingOrder::ActualSeconds() const {
  const float researched = Research(TechnologyAttributeType::EtSolderProductSpeed) / UserAttr::DIV_NUM;
  // Research is subtracted from the factor, not multiplied with it: factor 0.75 less a researched
  // share of 0.25 leaves 0.5, so 600 seconds become 300.
  const float factor = SoldierBonus::Of(ESoldierType{Soldier.Type}).TimeFactor - researched;
  // Research larger than the factor would make the time negative, hence the floor of 0.
  return std::max(ToInt(factor * static_cast<float>(BaseSeconds())), 0);
}

int TrainingOrder::Diamonds() const {
  int64_t price = CityFormHelper::DiamondsForTime(static_cast<float>(ActualSeconds()));
  for (const ResourceKind& resource : {kFish, kIron, kWood, kStone}) {
    // The number is multiplied in before the factor, the other way round from Cost; in single
    // precision the two orders can round differently.
    const float need = CostFactor() * static_cast<float>(Soldier.*resource.CostOfOne * Number);
    // Each resource is priced by itself, against the player's own stock of it.
    price += CityFormHelper::DiamondsForShortage(resource.Money, ToLong(std::ceil(need)));
  }
  return ToInt(static_cast<double>(price));
}

}  // namespace velmora
