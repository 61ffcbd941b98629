#include "city/defense/DefenseReimburseReceiveFormController.h"

#include "base/Log.h"
#include "city/forms/CityFormHelper.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/helpers/UIHelper.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

using enum Msg::EMoneyType;

void ShowRow(SceneObject& row, int amount) {
  row.SetActive(true);
  row.GetComponent<ReferenceCollector>()->Get<Text>("NumText")->SetText(NumberFormatUtils::FormatNum2String(amount));
}

Vector2 ScreenPointOf(SceneObject& row) {
  return Utility::UI::RectTransform2ScreenP(row.GetComponent<RectTransform>());
}

}  // namespace

void DefenseReimburseReceiveFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  for (const Msg::EMoneyType type : {MtFish, MtWood, MtStone, MtIron}) {
    const std::string icon = UIHelper::GetCurrencyIconByType(type);
    if (icon.empty()) Log::Error("drCurrency == null MoneyType = {0}", type);
    m_DicMoneyTypeResItem[EnumValue(type)] = AddRow(icon);
  }
  m_PropId = GetIntConst(TableConst::DefenseReimburseItem);
  const auto item = TableMgr::GetDataRow<DRSlgprop>(m_PropId);
  m_PropResItem = AddRow(item ? AssetUtility::GetSlgPropIconAsset(item->Texture) : "");
  RC().Get<CommonButton>("ReceiveButton")->OnClick.Add(this, &DefenseReimburseReceiveFormController::OnReceive);
}

Handle<SceneObject> DefenseReimburseReceiveFormController::AddRow(const std::string& icon) {
  const auto row = RC().Get("ResItemTemplate")->Clone(RC().Get("ResItemsRoot"));
  if (!icon.empty()) Utility::SetSprite(row->GetComponent<ReferenceCollector>()->Get<Image>("ResourceImage"), icon);
  return row;
}

void DefenseReimburseReceiveFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Total = ModelManager::Get<UserDefenseReimburse>().GetReimburse();
  for (const auto& [type, row] : m_DicMoneyTypeResItem) {
    const auto owed = m_Total.Resources.find(type);
    owed != m_Total.Resources.end() ? ShowRow(*row, owed->second) : row->SetActive(false);
  }
  m_Total.PropNum > 0 ? ShowRow(*m_PropResItem, m_Total.PropNum) : m_PropResItem->SetActive(false);
}

void DefenseReimburseReceiveFormController::OnReceive() {
  HotfixMain::NetHelper().Send(Msg::NcGetDefenseReimburse());
  ShowGetEffect();
  Close();
}

void DefenseReimburseReceiveFormController::ShowGetEffect() const {
  ItemEffectParameters effect = ItemGetEffectHelper::CreateEffectParameters();
  for (const auto& [type, amount] : m_Total.Resources) {
    const auto row = m_DicMoneyTypeResItem.find(type);
    if (row != m_DicMoneyTypeResItem.end())
      effect.AddMoneyType(Msg::EMoneyType{type}, ScreenPointOf(*row->second), amount);
  }
  if (m_Total.PropNum > 0) effect.AddItem(m_PropId, m_Total.PropNum, ScreenPointOf(*m_PropResItem));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

}  // namespace velmora
