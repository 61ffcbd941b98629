/*
 * Runs the form in which one part is forged: it shows the part, the materials it can be built from
 * and the cost, and sends the order. Opening fills the slots from the tables, then reads the
 * player's stock, then selects a default slot; this order matters, as each step uses what the one
 * before it stored. A slot's index is also its material's position in the material table, and the
 * order sent to the server depends on that. When the finish event arrives, stock and count are
 * read again and the result form opens.
 */
#include "heroes/smithy/SmithyManuDetailFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsmaterialbuild.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Admiral.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
namespace {

// Turns a colour into the RRGGBBAA digits of a colour tag. Adding 0.5 before the cast rounds to
// the nearest value: a channel of 0.5 gives 127.5 + 0.5 = 128, written 80.
std::string Hex(const Color& color) {
  const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void SmithyManuDetailFormController::ItemDisplay::Show(int rowId, int bgIndex, const std::string& iconName,
                                                       const std::string& name, const std::string& bgName,
                                                       const Action& action) {
  // The values are kept as well as drawn, so that SelectedButton can repeat a slot in the selected
  // display without another table lookup.
  id = rowId;
  BgIndex = bgIndex;
  IconName = iconName;
  Name = name;
  BgName = bgName;
  // The handles may be empty, because the views that slots are built from don't all have the same
  // keys.
  if (m_Icon) Utility::SetSprite(m_Icon, AssetUtility::GetSlgPropIconAsset(iconName));
  if (m_Bg) Utility::SetSprite(m_Bg, AssetUtility::GetANewUiAsset(bgName));
  if (!m_Button) return;
  // Show runs again on the same slot at the next opening. Without the clearing, handlers would
  // pile up and one click would run several of them. An empty action leaves the button without a
  // handler.
  m_Button->OnClick.Clear();
  if (action) m_Button->OnClick.Add(action);
}

// Changes the text alone. The number in Value is set separately by UpdateMaterialNum and is what
// the button logic compares.
void SmithyManuDetailFormController::ItemDisplay::SetValue(const ShownText& text) {
  if (m_Value) m_Value->SetText(text);
}

void SmithyManuDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Slots are built once and refilled at each opening. The selected display is optional because it
  // can't be constructed until the view is bound.
  for (const auto& slot : m_View.Slot) m_Items.emplace_back(slot.Object(), slot.Keys);
  m_SelectedItem.emplace(m_View.SelectedItem.Object(), m_View.SelectedItem.Keys);
}

void SmithyManuDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  Scope& open = WhileOpen();
  open.Listen(m_View.Close->OnClick, this, &Self::Close);
  open.Listen(m_View.Manufacture->OnClick, this, &Self::ManuFactureButtonClick);
  open.Subscribe<AdmiralConfig::EAManufacturePartFinish>(this, &Self::ManufacturePartFinish);
  // ShowUI has to come first: it fills the slots and, through UpdateMaterialNum, settles
  // m_DefaultIndex.
  ShowUI(*param);
  SelectedButton(m_DefaultIndex);
}

void SmithyManuDetailFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // SelectedButton ignores an index that is already selected, so without this reset a reopened
  // form could keep the previous part's material on display. The default returns to 0 for the case
  // that no material is in stock.
  m_SelectedIndex = -1;
  m_DefaultIndex = 0;
}

Markup SmithyManuDetailFormController::CountText() const {
  const auto row = TableMgr::GetDataRow<DRPartsown>(m_PartId);
  // Counted anew from the model rather than taken from the opening parameter, so the text is also
  // right after a part has been forged. An unknown part counts as 0.
  const int count =
      row ? ModelManager::Get<AdmiralConfig>().GetPartCount(static_cast<Msg::EAdmiralPart>(row->AccessoryType)) : 0;
  return Localize("lordText9", m_DesName, count, m_TotalNum);
}

void SmithyManuDetailFormController::ShowUI(const ManuDetailParam& param) {
  m_PartId = param.partId;
  m_DesName = param.desName;
  m_TotalNum = param.totalNum;
  const auto row = TableMgr::GetDataRow<DRPartsown>(m_PartId);
  if (!row) return Log::Error("find part cfg error : part id {0}", m_PartId);

  m_View.Des->SetText(CountText());
  const auto materials = TableMgr::Rows<DRPartsmaterialbuild>();
  // Stops at the shorter of the two, table rows or slots. Slot i must stay paired with row i,
  // since the index is later sent as the material's number.
  for (int i = 0; i < std::ssize(materials) && i < std::ssize(m_Items); ++i) {
    const auto item = TableMgr::GetDataRow<DRSlgprop>(materials[i].MaterialId);
    if (!item) {
      Log::Error("find entity cfg error : material id {0}", materials[i].MaterialId);
      continue;
    }
    // The grade serves twice: as the stored index and in the background's name, so grade 3 uses
    // Bg_CommonUI_QualityBg3.
    m_Items[i].Show(materials[i].Id, item->Grade, item->Texture, item->Name.GetString(),
                    Format("Bg_CommonUI_QualityBg{0}", item->Grade), {this, [this, i] { SelectedButton(i); }});
  }
  // These must be set before UpdateMaterialNum, which compares the player's stock and currency
  // with them.
  m_CostType = row->CostType;
  m_CostNum = row->CostNum;
  m_MaterialNum = row->MaterialNum;
  if (const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(m_CostType)) {
    Utility::SetSprite(m_View.ResourceIcon, AssetUtility::GetCardIconAsset(currency->Icon));
  }
  UpdateMaterialNum();

  const auto& target = m_View.TargetItem.Keys;
  Utility::SetSprite(target.icon, AssetUtility::GetSlgPartsownIcon(row->Icon));
  target.name->SetText(row->Name);
  target.level->SetText(Format("Lv.{0}", row->Level));
  target.des->SetText(
      StringHelper::GetPartAttrDes(static_cast<EPlayerAttr>(row->OwnAttributesType), row->OwnAttributesData));
}

// Reads the stock of each slot's material and the currency again, colouring what falls short.
// Having exactly the needed amount is enough: with 5 needed, a stock of 4 is coloured and 5 is
// not. It leaves the current selection alone.
void SmithyManuDetailFormController::UpdateMaterialNum() {
  const auto materials = TableMgr::Rows<DRPartsmaterialbuild>();
  for (int i = 0; i < std::ssize(m_Items); ++i) {
    ItemDisplay& slot = m_Items[i];
    const auto material = TableMgr::GetDataRow<DRPartsmaterialbuild>(slot.id);
    if (!material) {
      Log::Error("find entity cfg error : material id {0}", slot.id);
      continue;
    }
    const int64_t stock = ModelManager::Get<UserBagModel>().GetItemNumById(material->MaterialId);
    slot.Value = static_cast<int>(stock);
    slot.SetValue(stock < m_MaterialNum
                      ? Format("<color=#{0}>{1}</color>"_markup, Hex(ColorDefine::AncientCostNotEnough()), stock)
                      : Format("{0}"_markup, stock));
    // The last slot with any stock wins, even if that stock is too small to forge with. Stocks of
    // 4, 0, 7, 0 give index 2; with no stock anywhere the index keeps its value.
    if (stock > 0) m_DefaultIndex = i;
  }
  const int64_t held = ModelManager::Get<UserCurrency>().GetCurrenciesValue(static_cast<Msg::EMoneyType>(m_CostType));
  m_View.ResourceValue->SetText(
      Format("<color=#{0}>{1}</color>"_markup, held < m_CostNum ? "DB002F" : "7B5644", m_CostNum));
}

// Two objects stand in for the two states, and exactly one of them is active. The flag speaks of
// materials alone; a lack of currency is reported on the click.
void SmithyManuDetailFormController::ShowButtons(bool enough) {
  m_View.Manufacture.Object()->SetActive(enough);
  m_View.ManufactureDisable.Object()->SetActive(!enough);
}

void SmithyManuDetailFormController::SelectedButton(int index) {
  // Covers a repeated click on the same slot as well as an index outside the slots.
  if (index == m_SelectedIndex || index < 0 || index >= std::ssize(m_Items)) return;
  m_SelectedIndex = index;
  const ItemDisplay& slot = m_Items[index];
  m_SelectedItem->Show(slot.id, slot.BgIndex, slot.IconName, slot.Name, slot.BgName, {});
  // The selected display shows how many are needed, whereas the slots show how many are owned.
  m_SelectedItem->SetValue(std::to_string(m_MaterialNum));
  m_View.SelectedName->SetText(slot.Name);
  const auto frame = m_View.SelectedObj.Object();
  // One frame serves all slots and is moved under the chosen one.
  frame->SetParent(slot.GO, false);
  ShowButtons(slot.Value >= m_MaterialNum);
}

// Checks room in the slot, then material, then currency, and stops at the first that fails with
// its message. Stock is read from the bag here, not from the number remembered in the slot.
void SmithyManuDetailFormController::ManuFactureButtonClick() {
  const auto row = TableMgr::GetDataRow<DRPartsown>(m_PartId);
  if (m_SelectedIndex < 0 || m_SelectedIndex >= std::ssize(m_Items) || !row) return;
  const auto slot = static_cast<Msg::EAdmiralPart>(row->AccessoryType);
  if (ModelManager::Get<AdmiralConfig>().GetPartCount(slot) >= m_TotalNum) {
    return ErrorCodeManager::ShowLocalizedMessage("message1105");
  }
  const ItemDisplay& chosen = m_Items[m_SelectedIndex];
  const auto material = TableMgr::GetDataRow<DRPartsmaterialbuild>(chosen.id);
  if (!material) return ErrorCodeManager::ShowMessage(ErrorCode::ErrUnknown);
  if (ModelManager::Get<UserBagModel>().GetItemNumById(material->MaterialId) < m_MaterialNum) {
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughItem);
  }
  // Whatever the currency, the server names its shortfall so.
  if (ModelManager::Get<UserCurrency>().GetCurrenciesValue(static_cast<Msg::EMoneyType>(m_CostType)) < m_CostNum) {
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughGold);
  }
  // Sets the button for the stock that will be left, before the order is answered. With 7 owned
  // and 4 needed, 3 remain, so the disabled look appears at once. Value itself changes when
  // UpdateMaterialNum next runs.
  ShowButtons(chosen.Value - m_MaterialNum >= m_MaterialNum);
  // The server counts the materials from 1 in the table's order.
  AdmiralConfig::NcManufacturePart(m_PartId, m_SelectedIndex + 1);
}

void SmithyManuDetailFormController::ManufacturePartFinish(const AdmiralConfig::EAManufacturePartFinish& e) {
  UpdateMaterialNum();
  if (!TableMgr::GetDataRow<DRPartsown>(m_PartId)) return;
  m_View.Des->SetText(CountText());
  // The event carries the id of the new part itself, which the result form looks up among the
  // player's parts; m_PartId is the table row it was forged from.
  UIExtension::OpenUIForm(UIFormId::SmithyManuResult, e.m_PartId);
}

}  // namespace velmora
