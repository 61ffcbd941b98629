#include "app/support/FormSamples.h"

#include <set>

#include "account/profile/UserInteractFormController.h"
#include "core/framework/AssetUtility.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRUidefination.h"
#include "messages/Common.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/league/LegionLatencyParameters.h"
#include "models/player/UserInfo.h"
#include "panels/items/CommonItemTipsFormController.h"
#include "panels/params/ConfirmCostParam.h"
#include "panels/params/QuickBuyParameters.h"
#include "panels/params/RewardShowParameters.h"
#include "panels/params/SpeedUpParameters.h"
#include "panels/rename/ConfirmChangeNameParam.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "world/march/ArmyDetailFormController.h"
#include "world/march/MarchFormControllerParameters.h"
#include "world/popup/GridPopupParameters.h"
#include "world/search/MapSignInsertFormController.h"

namespace velmora {
namespace {

constexpr int kCrateOfFish = 1002;
constexpr int kDeckhand = 101;
constexpr const char* kLongText =
    "The fleet sails at dawn. Every captain is to bring three days of water, a spare anchor and a cook who can swim.";

std::vector<LootResult> Loot() {
  return {{kCrateOfFish, EnumValue(LootGoodsType::Slgprop), 3}, {4, EnumValue(LootGoodsType::Money), 12500}};
}

std::vector<int> Heroes() {
  const auto cards = TableMgr::Rows<DRMainhero>();
  return {cards[0].Id, cards[1].Id, cards[2].Id};
}

MarchFormControllerParameters MonsterHunt() {
  MarchFormControllerParameters hunt;
  hunt.Command = Msg::EMarchCommand::Killmonster;
  hunt.Reachable = true;
  hunt.TotalLength = 12;
  hunt.DRMonster = TableMgr::GetDataRow<DRMonsterslg>(1);
  return hunt;
}

GridPopupParameters MonsterCell() {
  return {
      .DetailType = GridPopupType::MonsterDetail, .m_Pos = {471, 323}, .m_ContentAreaParam = GridDetailMonsterParam{1}};
}

ConfirmChangeNameParam Rename() {
  ConfirmChangeNameParam rename;
  rename.m_ItemId = kCrateOfFish;
  rename.m_ItemNum = 1;
  rename.m_Title = "Rename";
  rename.m_Desc = kLongText;
  return rename;
}

}  // namespace

std::vector<UIFormId> SampleForms() {
  // The journeys cover these: they belong to the start of the game or to a tutorial step, or are open all the time.
  const std::set<UIFormId> fixtures = {UIFormId::Login, UIFormId::Loading, UIFormId::SLGMain, UIFormId::ItemGetEffect,
                                       UIFormId::GuideStep};
  std::vector<UIFormId> forms;
  for (const DRUidefination& row : TableMgr::Rows<DRUidefination>()) {
    if (const auto id = static_cast<UIFormId>(row.Id); !fixtures.contains(id)) forms.push_back(id);
  }
  return forms;
}

UserData SampleFor(UIFormId form) {
  using enum UIFormId;
  switch (form) {
    case ArmyDetail: return ArmyDetailFormController::Parameters{Heroes(), {{kDeckhand, 1200}}};
    case BattleFormation: return Heroes();
    case CommonItemTips: return CommonItemTipsFormController::TipsParameters{"Crate of Fish", kLongText, 3};
    case Confirm: return ConfirmParameters(kLongText, {});
    case ConfirmChangeName: return Rename();
    case ConfirmCostSlgProp: return ConfirmCostParam{kCrateOfFish, 2, "Use", kLongText};
    case GridPopup:
    case ResourceDetail: return MonsterCell();
    case InputMessage: return InputMessageOpenParam{"Notice", kLongText, {}, 30, 200};
    case ItemGet:
    case RandomBox: return Loot();
    case ItemGetWay: return kCrateOfFish;
    case LegionLatency: {
      const auto& beast = *TableMgr::GetDataRow<DRMonsterslg>(1);
      return LegionLatencyParameters{
          .Name = "Old Harbour Kraken", .Level = 30, .Avatar = AssetUtility::GetSlgMonsterIconAsset(beast.Icon)};
    }
    case MapSignInsert: return MapSignInsertParam{"Rich waters", {469, 322}};
    case March: return MonsterHunt();
    case PromptMessage: return PromptMessageParam{"Orders", kLongText};
    case QuickBuy: return QuickBuyParameters(900'000'000, ConditionType::Fish);
    case RewardShow: return RewardShowParameters{Loot()};
    case SpeedUpCommon: return SpeedUpParameters{Msg::ESpeedUpTypeEnum::SuProduceSoldier, "Training", 2, 3000, 7200, 1};
    case UserInfo: return ModelManager::Get<velmora::UserInfo>().UserId;
    case UserInteract:
      return UserInteractFormController::UserInteractOpenParam{
          .Uid = 9, .Name = "Anne", .IconId = TableMgr::Rows<DRLordhead>()[0].Id, .Power = 52000, .Level = 12};
    default: return {};
  }
}

}  // namespace velmora
