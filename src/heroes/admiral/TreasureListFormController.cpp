/*
 * Lets the player choose a treasure for one admiral slot. OnInit collects the table rows and
 * OnOpen takes the slot and shows the list, whose entries are painted by FillTreasure. Choosing an
 * entry moves the single selection marker onto it and runs ShowTreasureInfo, which leaves behind
 * three results: the chosen id, whether its condition is met, and what the button would do.
 * BtnExhibitClick relies on those results, so the details must be shown before the button can act.
 * A reported equipment change closes the form.
 */
#include "heroes/admiral/TreasureListFormController.h"

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRStatisticsattributes.h"
#include "data/rows/DRTreasure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/admiral/UserTreasure.h"
#include "models/player/UserAttr.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

// Values of PutConditionType.
constexpr int kNeedsStatistic = 1;
constexpr int kNeedsAttribute = 2;
// Plays two parts: the content assumed for a slot index outside the equipped list, and the id sent
// in place of a treasure to take one out.
constexpr int kEmptySlot = -1;

const UserTreasure& Treasures() { return ModelManager::Get<UserTreasure>(); }

// Quality 3 gives the asset named "Bg_CommonUI_QualityBg3".
std::string QualityFrame(int quality) {
  return AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", quality));
}

}  // namespace

// Border and name lead to the same action. It is looked up at the tap, so FillTreasure can assign
// OnClick after the buttons are wired.
TreasureListFormController::TreasureItem::TreasureItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.BtnBorder->OnClick.Add(this, [this] { OnClick(); });
  m_View.BtnName->OnClick.Add(this, [this] { OnClick(); });
}

// Call this before SetLock and SetEquipped, because it clears both marks.
void TreasureListFormController::TreasureItem::SetTreasureInfo(const DRTreasure& row) {
  m_TreasureId = row.Id;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgTreasureIconAsset(row.TreasureIcon));
  m_View.Name->SetText(row.TreasureName.ToString());
  Utility::SetSprite(m_View.Border, QualityFrame(row.TreasureLvevl));
  SetLock(false);
  SetEquipped(false);
}

TreasureListFormController::TreasureListFormController() = default;
TreasureListFormController::~TreasureListFormController() = default;

// What a treasure does does not hang on what it needs: one without a condition still shows its effect.
std::string TreasureListFormController::GetEffect(const DRTreasure& row) {
  return StringHelper::GetPartAttrDes(EPlayerAttr{row.PutEffectType}, row.PutEffectPara);
}

void TreasureListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Selected.Object()->SetActive(false);
  m_Treasures.Bind(m_View.TreasureGrid.Object(), m_View.TreasureItem.Object(), {this, &Self::FillTreasure});
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.BtnExhibit->OnClick.Add(this, &Self::BtnExhibitClick);
  m_View.BtnMore->OnClick.Add(this,
                              [] { ErrorCodeManager::ShowLocalizedMessage("error.common.function_unavailable"); });
  // These are pointers, so the table rows must stay in place as long as this controller uses them.
  // A row's position here is the index that FillTreasure receives.
  for (const DRTreasure& row : TableMgr::Rows<DRTreasure>()) m_TreasureData.push_back(&row);
}

void TreasureListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_CurEquipSlot = OpenedWith(userData, Parameters{0});
  ShowTreasureList();
  // Whichever slot changed, the treasure screen shows the result.
  WhileOpen().Subscribe<UserTreasure::EAEquipTreasure>(this, &Self::Close);
}

void TreasureListFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // The marker may hang under one of the entries, so it moves back to the form before the entries
  // are cleared.
  CacheTreasures();
  m_Treasures.Clear();
}

void TreasureListFormController::ShowTreasureList() {
  CacheTreasures();
  const auto& slots = Treasures().EquippedList();
  // With equipped ids {0, 12}, slot 1 gives 12 and that treasure is preselected. Slot 0 gives 0,
  // which is below 1, so the first row of the table is taken instead. The choice must be made
  // before Show, since FillTreasure compares each row with it.
  const int current = IsValidIndex(slots, m_CurEquipSlot) ? slots[m_CurEquipSlot] : kEmptySlot;
  m_FirstTreasure = current;
  if (current < 1 && !m_TreasureData.empty()) m_FirstTreasure = m_TreasureData.front()->Id;
  m_Treasures.Show(CountOf(m_TreasureData));
}

void TreasureListFormController::FillTreasure(TreasureItem& item, int index) {
  const DRTreasure& row = *m_TreasureData.at(index);
  item.SetTreasureInfo(row);
  item.SetLock(!Treasures().HasTreasure(row.Id));
  item.SetEquipped(Treasures().CheckEquipped(row.Id));
  // The action refers to the entry and the table row instead of copying them. The entry holds the
  // action itself, so it is there when the tap comes.
  item.OnClick = Action(this, [this, &item, &row] {
    SelectTreasure(item);
    ShowTreasureInfo(row);
  });
  if (row.Id == m_FirstTreasure) {
    SelectTreasure(item);
    ShowTreasureInfo(row);
  }
}

void TreasureListFormController::CacheTreasures() {
  const auto selected = m_View.Selected.Object();
  selected->SetParent(Object(), false);
  selected->SetActive(false);
}

// There is one marker for the whole list, so moving it to this entry also takes it off the entry
// chosen before.
void TreasureListFormController::SelectTreasure(TreasureItem& item) {
  const auto selected = m_View.Selected.Object();
  selected->SetParent(item.Go(), false);
  selected->SetLocalPosition(Vector3(0));
  selected->SetActive(true);
}

void TreasureListFormController::ShowTreasureInfo(const DRTreasure& row) {
  m_CurSelectId = row.Id;
  m_View.SelectName->SetText(row.TreasureName.ToString());
  m_View.Des->SetText(row.TreasureDis.ToString());
  Utility::SetSprite(m_View.SelectIcon, AssetUtility::GetSlgTreasureIconAsset(row.TreasureIcon));
  Utility::SetSprite(m_View.SelectBorder, QualityFrame(row.TreasureLvevl));
  const auto condition = m_View.UseCondition;
  // GetUseCondition also sets m_ConditionEnough, so this call is needed even where no text
  // results. An empty text hides the label.
  condition->SetText(GetUseCondition(row));
  condition->Object().SetActive(!condition->GetText().empty());
  m_View.Effect->SetText(GetEffect(row));
  TreasureState(row);
}

// A treasure without a condition (fewer than two values, or a kind of condition that this client does not know) may
// always be put in. The flag is set at every showing, so that the button never follows the treasure shown before.
Markup TreasureListFormController::GetUseCondition(const DRTreasure& row) {
  // The first value is the id of the attribute and the second the amount needed. An id without a
  // table row leaves the name empty, but the amount is still compared.
  const auto& para = row.PutConditionPara;
  m_ConditionEnough = true;
  if (para.size() < 2) return {};
  Markup name;
  int have = 0;
  if (row.PutConditionType == kNeedsStatistic) {
    if (const auto attribute = TableMgr::GetDataRow<DRStatisticsattributes>(para[0]))
      name = Markup::OfGame(attribute->AttributesDis);
    have = ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr{para[0]});
  } else if (row.PutConditionType == kNeedsAttribute) {
    if (const auto attribute = TableMgr::GetDataRow<DRPartsattributelibrary>(para[0]))
      name = Markup::OfGame(attribute->AttributesDis);
    have = ModelManager::Get<UserAttr>().GetAttr(EPlayerAttr{para[0]});
  } else {
    return {};
  }
  Markup haveText = Format("{0}"_markup, have);
  // Having 30 of 50 clears the flag and shows "30/50" with the 30 coloured. Having exactly 50 is
  // enough.
  if (have < para[1]) {
    m_ConditionEnough = false;
    haveText = UIExtension::WithColor(haveText, ColorDefine::TreasureUseConditionNotEnough());
  }
  return Localize("Treasure_Display", name, para[1], Format("{0}/{1}"_markup, haveText, para[1]));
}

// Worn is considered only for an owned treasure, which leaves three cases. Owned but not worn, for
// example, gives "treasure1", "treasure5" and the Equip state.
void TreasureListFormController::TreasureState(const DRTreasure& row) {
  const bool owned = Treasures().HasTreasure(row.Id);
  const bool worn = owned && Treasures().CheckEquipped(row.Id);
  const char* icon = owned ? "SlgBuildingView_846_Texture" : "SlgBuildingView_845_Texture";
  const char* state = worn ? "treasure3" : owned ? "treasure1" : "treasure2";
  m_EquipBtnState = worn ? EquipBtnState::HasBeen : owned ? EquipBtnState::Equip : EquipBtnState::NotGet;
  Utility::SetSprite(m_View.StateIcon, AssetUtility::GetANewUiAsset(icon));
  m_View.StateText->SetText(Localize(state));
  m_View.ExhibitStateLabel->SetText(Localize(worn ? "treasure6" : "treasure5"));
  // Only ownership disables the button. With an unmet condition it can still be pressed, and the
  // click then tells the player why nothing is put in.
  m_View.BtnExhibit->SetEnable(owned);
}

void TreasureListFormController::BtnExhibitClick() {
  if (m_EquipBtnState == EquipBtnState::HasBeen) {
    // Out of the slot that really holds it, which need not be the one this list was opened for.
    const int slot = Treasures().EquipedSlot(m_CurSelectId);
    return UserTreasure::NcEquipTreasure(slot == -1 ? m_CurEquipSlot : slot, kEmptySlot);
  }
  if (m_EquipBtnState != EquipBtnState::Equip) return;
  // The condition matters only for putting a treasure in; taking one out has already returned
  // above.
  if (!m_ConditionEnough) return ErrorCodeManager::ShowLocalizedMessage("treasure7");
  UserTreasure::NcEquipTreasure(m_CurEquipSlot, m_CurSelectId);
}

}  // namespace velmora
