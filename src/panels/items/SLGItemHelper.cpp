/*
 * Passes item uses and purchases on to the bag model and reads from the tables what an item is
 * worth. OnClickUseItem is the gate before a use: it looks at the item's type, the player's armies
 * and the city's shield, and either runs the given action or opens a dialog. The value lookups go
 * from an item to its Attribute row and take one effect from it.
 */
#include "panels/items/SLGItemHelper.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/services/localization/Localize.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "data/TableMgr.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRSlgprop.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/city/UserCity.h"
#include "models/player/UserBagModel.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using namespace Msg;

constexpr int kSecondsPerHour = 3600;

// Without an action the dialog is a mere notice, since confirming it has nothing to run.
void Ask(ShownText question, Action onConfirm = {}) {
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(std::move(question), std::move(onConfirm)));
}

// Shows the time left on the present shield beside the length of the new one. The time is green if
// the new shield lasts longer and red if replacing would gain nothing; 3725 seconds are written as
// 01:02:05. The length is cut to whole hours.
void AskToReplaceShield(const DRSlgprop& item, const Action& use) {
  const int length = SLGItemHelper::GetAttributeValue(item, ItemAttributeEnum::WarShield);
  const int left = std::max(ModelManager::Get<UserCity>().ShieldTimeRemaining(), 0);
  const Markup time = Format("<color={0}>{1:D2}:{2:D2}:{3:D2}</color>"_markup, left < length ? "green" : "red",
                             left / kSecondsPerHour, left / 60 % 60, left % 60);
  Ask(Localize("ui.prop.confirm_to_reset_shield", time, length / kSecondsPerHour), use);
}

}  // namespace

void SLGItemHelper::UseItem2Server(int itemId, int64_t marchId, ESpeedUpTypeEnum speedUp, int num) {
  UserBagModel::NcUseItem(itemId, marchId, speedUp, num);
}

void SLGItemHelper::QuickBuyItem(int quickId) { UserBagModel::NcQuickBuyItem(quickId); }

void SLGItemHelper::QuickBuyResource(EMoneyType resourceType, int num) {
  UserBagModel::NcQuickBuyResource(resourceType, num);
}

void SLGItemHelper::QuickBuyExp() { UserBagModel::NcQuickBuyExp(); }

void SLGItemHelper::QuickBuyPowerAction() { UserBagModel::NcQuickBuyPowerAction(); }

// Items other than shields are used at once. For a shield the attack check comes first, because it
// refuses outright: its dialog does not receive the action, so confirming cannot raise the shield.
// A shield already up only delays the use until the player confirms.
void SLGItemHelper::OnClickUseItem(const DRSlgprop& item, const Action& use) {
  if (static_cast<EItemType>(item.Type) != EItemType::ItGetProtect) return use();
  if (CLientCoreModelManager::Get<UserArmyQueue>()->IsAnyArmyAttacking()) return Ask(Localize("message1100"));
  if (ModelManager::Get<UserCity>().InShield()) return AskToReplaceShield(item, use);
  use();
}

// A result of 0 does not tell a missing row or effect from an effect whose value is 0.
int SLGItemHelper::GetAttributeValue(const DRSlgprop& item, ItemAttributeEnum attribute) {
  const auto effects = TableMgr::GetDataRow<DRAttribute>(item.AttributeId);
  if (!effects) return 0;
  for (const auto& effect : effects->attributeDefine) {
    if (effect.AttributeType == static_cast<int>(attribute)) return effect.SubPara;
  }
  return 0;
}

int SLGItemHelper::GetResValueByItemId(int itemId, EMoneyType resourceType) {
  const auto item = TableMgr::GetDataRow<DRSlgprop>(itemId);
  if (!item) return 0;
  using enum ItemAttributeEnum;
  // Each resource has its own effect number, so the currency is translated first: wood, for
  // example, looks for effect 1002. An item that yields another resource gives 0, as does a
  // currency outside these five.
  switch (resourceType) {
    case EMoneyType::MtGold: return GetAttributeValue(*item, AddGoldCoin);
    case EMoneyType::MtIron: return GetAttributeValue(*item, AddIron);
    case EMoneyType::MtFish: return GetAttributeValue(*item, AddFish);
    case EMoneyType::MtWood: return GetAttributeValue(*item, AddWood);
    case EMoneyType::MtStone: return GetAttributeValue(*item, AddStone);
    default: return 0;
  }
}

int SLGItemHelper::GetBuildingTableIdByLevel(EBuildingType buildingType, int level) {
  return Model::World::GetBuildingTableIdByLevel(EnumValue(buildingType), level);
}

int SLGItemHelper::GetPartIntensiveAttr(int partTableId, int intensiveLevel) {
  return AdmiralConfig::GetPartIntensiveAttr(partTableId, intensiveLevel);
}

}  // namespace velmora
