/*
 * Shows the materials that can be composed, describes the selected one with its raw material and
 * price, and sends the compose request. Opening fills the list cells from the tables and the bag,
 * then selects the first; selecting copies a cell's stored values into the detail cells and works
 * out whether stock and currency suffice. Compose relies on those two stored flags instead of
 * reading the bag again. When the finish event arrives, RefreshMaterialCount re-reads the counts,
 * prices and flags for the selection in place.
 */
#include "heroes/smithy/SmithyComposeFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRMaterialsynthesis.h"
#include "data/rows/DRPartsmaterialbuild.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "heroes/smithy/SmithyParts.h"
#include "messages/Admiral.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"

namespace velmora {
namespace {

int64_t Held(int itemId) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId); }

// Cells are the named sets of the list's shown objects, in the order of the view.
}  // namespace

// A cell

void SmithyComposeFormController::ItemDisplay::SetData(int cellId, const std::string& iconName, int value,
                                                       Action clickCallback) {
  // The values are kept as well as shown, because SelectedButton later copies them from a list
  // cell into the detail cells. A control that the cell's view does not have stays null and is
  // skipped, so one method serves all the cell types.
  id = cellId;
  IconName = iconName;
  Value = value;
  if (m_Icon) Utility::SetSprite(m_Icon, AssetUtility::GetSlgPropIconAsset(iconName));
  if (m_Value) m_Value->SetText(std::to_string(value));
  if (!m_Button) return;
  // SetData runs again on the same cell at each refresh. Without the clear, handlers would pile up
  // and one click would select several times. An empty callback leaves the button with no handler.
  m_Button->OnClick.Clear();
  if (clickCallback) m_Button->OnClick.Add(clickCallback);
}

void SmithyComposeFormController::ItemDisplay::SetBgName(const std::string& bg) {
  BgName = bg;
  if (m_Bg) Utility::SetSprite(m_Bg, AssetUtility::GetANewUiAsset(bg));
}

void SmithyComposeFormController::ItemDisplay::SetName(const std::string& name) {
  Name = name;
  if (m_Name) m_Name->SetText(name);
}

void SmithyComposeFormController::ItemDisplay::SetDes(const std::string& des) {
  Des = des;
  if (m_Des) m_Des->SetText(des);
}

void SmithyComposeFormController::ItemDisplay::SetValue(const std::string& text) {
  // Changes the text only; the Value field keeps the number from SetData. Call it after SetData,
  // which writes its own number over the text.
  if (m_Value) m_Value->SetText(text);
}

// The form

void SmithyComposeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The materials in their order on the list; one the template hides is left out.
  for (const auto& cell : m_View.Material) {
    // Skipping hidden cells closes the gap they would leave: if the second of four is hidden, the
    // third gets index 1 and is paired with the second table row.
    if (cell.Object()->ActiveSelf()) m_Items.emplace_back(cell.Object(), cell.Keys);
  }
  // The detail cells are optionals because an ItemDisplay has no default constructor and can be
  // built only once the view is bound.
  m_SelectedItem.emplace(m_View.SelectedItem.Object(), m_View.SelectedItem.Keys);
  m_TargetItem.emplace(m_View.TargetItem.Object(), m_View.TargetItem.Keys);
  m_OriginalItem.emplace(m_View.OriginalItem.Object(), m_View.OriginalItem.Keys);
}

void SmithyComposeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Scope& open = WhileOpen();
  open.Listen(m_View.CloseButton->OnClick, this, &Self::Close);
  open.Listen(m_View.ComposeButton->OnClick, this, &Self::ComposeButtonClick);
  open.Listen(m_View.AllComposeButton->OnClick, this, &Self::AllComposeButtonClick);
  open.Subscribe<AdmiralConfig::EACompoundMaterialFinish>(this, &Self::OnCompoundMaterialFinish);
  // The list has to be filled before the first selection, which copies the id, icon and texts out
  // of cell 0.
  ShowUI();
  SelectedButton(0);
}

void SmithyComposeFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // SelectedButton ignores the index already selected. Without this reset, reopening after a close
  // on cell 0 would skip the selection and leave the old stock and price on show.
  m_SelectedIndex = -1;
}

Action SmithyComposeFormController::SelectAt(int index) {
  // The index is captured by value, so the action does not depend on the caller's loop variable.
  return {this, [this, index] { SelectedButton(index); }};
}

void SmithyComposeFormController::ShowUI() {
  const auto materials = TableMgr::Rows<DRPartsmaterialbuild>();
  // Row i belongs to cell i, and the shorter of the two lists ends the loop: surplus rows are not
  // shown and surplus cells are left as they were.
  for (int i = 0; i < std::ssize(materials) && i < std::ssize(m_Items); ++i) {
    const auto material = TableMgr::GetDataRow<DRSlgprop>(materials[i].MaterialId);
    if (!material) {
      Log::Error("find entity cfg error : material id {0}", materials[i].MaterialId);
      // The cell is passed over but its index stays taken, so the later rows still land in their
      // own cells.
      continue;
    }
    ItemDisplay& cell = m_Items[i];
    // The cell's id is that of the build row, not of the item it shows; Compose sends this id to
    // the server.
    cell.SetData(materials[i].Id, material->Texture, static_cast<int>(Held(material->Id)), SelectAt(i));
    cell.SetBgName(Format("Bg_CommonUI_QualityBg{0}", material->Grade));
    cell.SetName(material->Name.GetString());
    cell.SetDes(material->Des.GetString());
  }
}

void SmithyComposeFormController::SelectedButton(int index) {
  if (index == m_SelectedIndex || index < 0 || index >= std::ssize(m_Items)) return;
  m_SelectedIndex = index;
  const ItemDisplay& cell = m_Items[index];
  // The empty callbacks here and below leave the detail cells without a click action.
  m_SelectedItem->SetData(cell.id, cell.IconName, 1, {});
  m_SelectedItem->SetBgName(cell.BgName);
  m_SelectedItem->SetName(cell.Name);
  m_SelectedItem->SetDes(cell.Des);
  m_TargetItem->SetData(cell.id, cell.IconName, 0, {});
  m_TargetItem->SetBgName(cell.BgName);
  const auto frame = m_View.SelectedObj.Object();
  // The view has a single SelectedObj, which moves under whichever cell is chosen.
  frame->SetParent(cell.go, false);

  const auto rule = TableMgr::GetDataRow<DRMaterialsynthesis>(index + 1);
  if (!rule) return;
  const auto raw = TableMgr::GetDataRow<DRSlgprop>(rule->RawMaterial);
  if (!raw) return;
  const int64_t held = Held(raw->Id);
  // The 0 written here is only a placeholder: SetValue replaces it with held and needed amounts,
  // such as "17/5", and so must come second.
  m_OriginalItem->SetData(raw->Id, raw->Texture, 0, {});
  m_OriginalItem->SetValue(Format("{0}/{1}", held, rule->MaterialNum));
  m_OriginalItem->SetBgName(Format("Bg_CommonUI_QualityBg{0}", raw->Grade));
  const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(rule->CostType);
  if (!currency) return;
  for (const Handle<CommonImage>& icon : {m_View.NeededIcon, m_View.NeededIconAll}) {
    Utility::SetSprite(icon, AssetUtility::GetCardIconAsset(currency->Icon));
  }
  m_View.NeededValue->SetText(std::to_string(rule->CostNum));
  ShowAllPrice(held, rule->MaterialNum, rule->CostNum);
  // Compose tests these two flags, so they have to be worked out anew whenever the selection or
  // the stock changes.
  m_HasEnoughMaterial = held >= rule->MaterialNum;
  m_HasEnoughCurrency = ModelManager::Get<UserCurrency>().GetCurrenciesValue(
                            static_cast<Msg::EMoneyType>(rule->CostType)) >= rule->CostNum;
}

// Whole compositions only.
void SmithyComposeFormController::ShowAllPrice(int64_t held, int materialNum, int costNum) {
  // The integer division comes first and drops the remainder: with 17 held, 5 needed and a cost of
  // 200, 17 / 5 gives 3 and the price is 600. A materialNum of zero or less gives 0 instead of
  // dividing by it.
  const float price = materialNum > 0 ? static_cast<float>(held / materialNum) * static_cast<float>(costNum) : 0;
  m_View.NeededValueAll->SetText(Format("{0}", price));
}

// How many compose-all makes is the server's to say; only the price of one is checked here.
void SmithyComposeFormController::Compose(bool all) {
  // Material is checked before currency, so a player short of both sees only the item message.
  if (!m_HasEnoughMaterial) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughItem);
  if (!m_HasEnoughCurrency) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughtCurrency);
  if (m_SelectedIndex < 0 || m_SelectedIndex >= std::ssize(m_Items)) return;
  // The request carries the cell's id and a flag, 1 for all and 0 for one, but no amount.
  AdmiralConfig::NcCompoundMaterial(m_Items[m_SelectedIndex].id, all ? 1 : 0);
}

void SmithyComposeFormController::RefreshMaterialCount() {
  const auto rule = TableMgr::GetDataRow<DRMaterialsynthesis>(m_SelectedItem->id);
  if (!rule) return;
  const auto materials = TableMgr::Rows<DRPartsmaterialbuild>();
  for (int i = 0; i < std::ssize(materials) && i < std::ssize(m_Items); ++i) {
    ItemDisplay& cell = m_Items[i];
    // Only the count is read anew; id and icon are handed back unchanged, and name, description
    // and background are not touched. The click action has to be passed again because SetData
    // clears the old one.
    cell.SetData(cell.id, cell.IconName, static_cast<int>(Held(materials[i].MaterialId)), SelectAt(i));
  }
  const int64_t held = Held(rule->RawMaterial);
  m_OriginalItem->SetValue(Format("{0}/{1}", held, rule->MaterialNum));
  // The price of composing all follows the stock, like everything else here.
  ShowAllPrice(held, rule->MaterialNum, rule->CostNum);
  // A composition uses up stock and currency, so flags left from before it could let the next
  // click through wrongly.
  m_HasEnoughMaterial = held >= rule->MaterialNum;
  m_HasEnoughCurrency = ModelManager::Get<UserCurrency>().GetCurrenciesValue(
                            static_cast<Msg::EMoneyType>(rule->CostType)) >= rule->CostNum;
}

}  // namespace velmora
