/*
 * Lists what the player is owed for lost defences and claims it with one button. OnInit clones a
 * row for each of four resources and one for the item and sets their icons, and later refreshes
 * rely on those rows being there. Each opening copies the total from UserDefenseReimburse and
 * shows the rows it has entries for. Claiming sends the request, plays the gain effect from the
 * rows' places on screen and closes the form.
 */
#include "city/defense/DefenseReimburseReceiveFormController.h"

#include "base/Log.h"
#include "city/forms/CityFormHelper.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

using enum Msg::EMoneyType;

Vector2 ScreenPointOf(SceneObject& row) {
  return Utility::UI::RectTransform2ScreenP(row.GetComponent<RectTransform>());
}

}  // namespace

DefenseReimburseReceiveFormController::ReimburseResItem::ReimburseResItem(Handle<SceneObject> go) : GO(std::move(go)) {
  // Binds to the collector of this one clone, so a row writes to its own image and number and not
  // to those of the pattern.
  m_Keys.Bind(*GO->GetComponent<ReferenceCollector>());
}

void DefenseReimburseReceiveFormController::ReimburseResItem::SetMoneyTypeIcon(Msg::EMoneyType type) {
  const auto currency = TableMgr::FindDataRow<DRSlgcurrency>(type);
  if (!currency) return Log::Error("drCurrency == null MoneyType = {0}", type);
  Utility::SetSprite(m_Keys.ResourceImage, AssetUtility::GetCardIconAsset(currency->Icon));
}

void DefenseReimburseReceiveFormController::ReimburseResItem::SetPropIcon(int id) {
  const auto item = TableMgr::GetDataRow<DRSlgprop>(id);
  if (!item) return;
  Utility::SetSprite(m_Keys.ResourceImage, AssetUtility::GetSlgPropIconAsset(item->Texture));
}

void DefenseReimburseReceiveFormController::ReimburseResItem::RefreshItem(int num) {
  m_Num = num;
  m_Keys.NumText->SetText(NumberFormatUtils::FormatNum2String(num));
}

void DefenseReimburseReceiveFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Must be set before InitItems, which uses the id to pick the item row's icon.
  m_PropId = GetIntConst(TableConst::DefenseReimburseItem);
  InitItems();
  m_View.ReceiveButton->OnClick.Add(this, &DefenseReimburseReceiveFormController::OnReceive);
}

void DefenseReimburseReceiveFormController::InitItems() {
  for (const Msg::EMoneyType type : {MtFish, MtWood, MtStone, MtIron}) {
    // try_emplace builds the row inside the map and returns its entry, so the icon is set on the
    // stored row and not on a temporary.
    m_DicMoneyTypeResItem.try_emplace(EnumValue(type), NewRow()).first->second.SetMoneyTypeIcon(type);
  }
  m_PropResItem.emplace(NewRow());
  m_PropResItem->SetPropIcon(m_PropId);
}

Handle<SceneObject> DefenseReimburseReceiveFormController::NewRow() {
  return m_View.ResItemTemplate.Object()->Clone(m_View.ResItemsRoot.Object());
}

void DefenseReimburseReceiveFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefreshUI();
}

void DefenseReimburseReceiveFormController::RefreshUI() {
  // Both the list and the gain effect read this copy, so the effect shows the amounts the player
  // saw, even if the model changes once the claim is sent.
  m_Total = ModelManager::Get<UserDefenseReimburse>().GetReimburse();
  RefreshReimburse(m_Total);
}

void DefenseReimburseReceiveFormController::RefreshReimburse(const UserDefenseReimburse::Total& total) {
  // Rows are reused from one opening to the next, so a row shown last time would linger if its
  // resource is no longer in the total.
  HideAll();
  if (total.PropNum > 0) {
    m_PropResItem->GO->SetActive(true);
    m_PropResItem->RefreshItem(total.PropNum);
  }
  for (const auto& [type, amount] : total.Resources) {
    const auto row = m_DicMoneyTypeResItem.find(type);
    if (row == m_DicMoneyTypeResItem.end()) continue;
    row->second.GO->SetActive(true);
    row->second.RefreshItem(amount);
  }
}

void DefenseReimburseReceiveFormController::HideAll() {
  m_PropResItem->GO->SetActive(false);
  for (const auto& [type, row] : m_DicMoneyTypeResItem) row.GO->SetActive(false);
}

void DefenseReimburseReceiveFormController::OnReceive() {
  UserDefenseReimburse::NcGetDefenseReimburse();
  // The effect starts at the rows' screen positions, so they are read before the form closes. It
  // does not wait for the server's answer.
  ShowGetEffect();
  Close();
}

void DefenseReimburseReceiveFormController::ShowGetEffect() const {
  ItemEffectParameters effect = ItemGetEffectHelper::CreateEffectParameters();
  for (const auto& [type, amount] : m_Total.Resources) {
    const auto row = m_DicMoneyTypeResItem.find(type);
    if (row != m_DicMoneyTypeResItem.end())
      effect.AddMoneyType(Msg::EMoneyType{type}, ScreenPointOf(*row->second.GO), amount);
  }
  // The same condition as in RefreshReimburse, so the effect starts from the item row just when
  // that row was shown.
  if (m_Total.PropNum > 0) effect.AddItem(m_PropId, m_Total.PropNum, ScreenPointOf(*m_PropResItem->GO));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

}  // namespace velmora
