/*
 * Runs one form for several kinds of offer: OnOpen picks a kind by which parameter is set, lets it
 * gather its offers, then shows its cells. A chosen cell comes back through OnSelectedCellItem,
 * and HanleByOpenType turns selection, OK and leaving into ShowInfo, Answer or Refuse on the
 * current kind. These calls need both m_Kind and m_Pve, which OnOpen sets and HandlerClose drops,
 * so an answer or refusal has to go out before the teardown. m_Answered keeps a refusal from
 * following an answer.
 */
#include "pve/screens/npc/PveInteractiveItemFormController.h"

#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PveSampleRun.h"
#include "pve/screens/npc/PveAttributeAward.h"

namespace velmora {
namespace {

using Self = PveInteractiveItemFormController;
using pve::OpenInteractivePanelType;

}  // namespace

// Three loot weights give three cells; binding the flotsam supplies the owner whose card fills the
// header.
Self::Parameters Self::Sample() {
  auto param = MakeRef<pve::ThreeChooseOneBehaviorParam>();
  param->pve = &PveSampleRun::Run();
  if (const auto flotsam = PveSampleRun::Flotsam()) param->Bind(*flotsam);
  param->lootWeightIds = {1, 2, 3};
  return {.threeChooseOne = param};
}

// The view is bound first, since the cell list, the buttons and the kinds all take their elements
// from it. Back and Mask both refuse, while OK and LevelUp both confirm.
void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Cells.Bind(m_View.CellItemRoot.Object(), m_View.PveItemCell.Object(), {this, &Self::FillCell});
  m_View.Back->OnClick.Set(Action(this, &Self::CloseUI));
  m_View.Mask->OnClick.Set(Action(this, &Self::CloseUI));
  m_View.OKBtn->OnClick.Set(Action(this, &Self::OnOkBtn));
  m_View.LevelUpBtn->OnClick.Set(Action(this, &Self::OnLevelUpBtn));
  m_CollegeKind.Init(m_View);
  m_StoreKind.Init(m_View);
  m_SeaDaughterKind.Init(m_View);
  m_RummagingKind.Init(m_View);
  m_BlessingsKind.Init(m_View);
}

// Resets what an earlier opening may have changed in the view, such as the group and OK hidden by
// the list of blessings. The choice flag is not reset here: HandlerClose has done it.
void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& param = *found;
  m_Answered = false;
  m_View.Group->SetActive(true);
  m_View.CellItem->SetActive(true);
  m_View.DetailInfomation->SetActive(false);
  m_View.OKBtn->Object().SetActive(true);
  m_Pve = nullptr;
  m_Kind = nullptr;
  m_OpenType = OpenInteractivePanelType::Normal;

  if (const auto& college = param.college) {
    m_Pve = college->pve;
    m_Kind = &m_CollegeKind;
    m_OpenType = m_Kind->Mode();
    SetHeader(pve::kCollegeId);
    if (m_Pve) {
      // Open comes before ShowKindCells, because CellCount reads the list that Open fills.
      const bool offers = m_CollegeKind.Open(*college, *m_Pve);
      ShowKindCells(offers, m_CollegeKind.FirstOffer());
    }
  }
  if (param.store && param.store->pve) {
    m_Pve = param.store->pve;
    m_Kind = &m_StoreKind;
    m_OpenType = m_Kind->Mode();
    m_StoreKind.Open(param.store, *m_Pve);
    ShowKindCells(true, std::nullopt);
    // Comes after the cells are shown, so the notice speaks of goods already on display.
    m_StoreKind.TellOfBetterGoods(*m_Pve);
    if (const auto merchant = m_Pve->GetEntity(param.store->serialId)) SetHeader(merchant->tableId);
  }
  if (param.panel && param.panel->pve) {
    m_Pve = param.panel->pve;
    if (param.panel->openType == OpenInteractivePanelType::PveBattleBuff) {
      // No header and no cells, so the list takes their place: a list to read, with nothing to confirm.
      m_Kind = &m_BlessingsKind;
      m_OpenType = m_Kind->Mode();
      m_View.Group->SetActive(false);
      m_View.CellItem->SetActive(false);
      m_View.DetailInfomation->SetActive(true);
      m_View.OKBtn->Object().SetActive(false);
      m_View.EntityName->SetText(Localize("PveAdditiveInformation_Title"));
      m_BlessingsKind.Open(*m_Pve);
      // Called directly, as there is no cell whose selection would bring up the widget.
      OnShowDetailInfomationObj();
    } else {
      m_Kind = &m_SeaDaughterKind;
      m_OpenType = m_Kind->Mode();
      m_SeaDaughterKind.Open(param.panel, *m_Pve);
      ShowKindCells(true, std::nullopt);
      SetHeader(pve::kSeaDaughterId);
    }
  }
  if (param.threeChooseOne && param.threeChooseOne->pve) {
    m_Pve = param.threeChooseOne->pve;
    m_Kind = &m_RummagingKind;
    m_OpenType = m_Kind->Mode();
    if (const auto owner = param.threeChooseOne->Owner()) SetHeader(owner->tableId);
    m_RummagingKind.Open(param.threeChooseOne);
    ShowKindCells(true, std::nullopt);
  }
  // The bonus view asks nothing: the run's turn is left as it is.
  if (m_Pve && m_Kind && m_Kind->Asks()) m_Pve->pveData->waitForPlayer = true;
}

// Tears down without telling the run anything; the refusal belongs to CloseUI or CloseEvent, while
// the kind is still set.
void Self::OnClose(const UserData& userData) {
  HandlerClose();
  UGuiFormController::OnClose(userData);
}

// The back key leaves as Back does: the run is waiting for an answer.
void Self::OnEscape() { CloseUI(); }

void Self::SetInteractiveInfo(const std::string& iconPath, const std::string& name, const std::string& desc) {
  Utility::SetSprite(m_View.EntityIcon, iconPath, true, false);
  m_View.EntityName->SetText(name);
  m_View.MessageText->SetText(desc);
}

// An entity without a card gets an empty name and description, but its icon is still looked up by
// id.
void Self::SetHeader(int entityTableId) {
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(entityTableId, prop);
  SetInteractiveInfo(EntityClientHelper::GetEntityIconPath(entityTableId), card ? card->Name.Val() : "",
                     card ? card->Des.Val() : "");
}

// A kind with nothing to offer shows neither cells nor OK; one with offers may have the first chosen at once.
void Self::ShowKindCells(bool offers, std::optional<int> chosen) {
  // Emptied before the cells are filled, because FillCell appends to it and old pointers would
  // otherwise stay in front.
  m_ShownCells.clear();
  m_Cells.Show(offers ? m_Kind->CellCount() : 0);
  if (!offers) {
    m_View.OKBtn->Object().SetActive(false);
    m_View.CellItem->SetActive(false);
    return;
  }
  if (chosen) OnSelectedCellItem(*chosen);
}

// Reset clears what the cell showed before, and the pointer is kept so that a later selection can
// mark or unmark it.
void Self::FillCell(PveItemCell& cell, int index) {
  cell.Reset();
  m_ShownCells.push_back(&cell);
  if (m_Kind && m_Pve) m_Kind->FillCell(cell, index, *m_Pve, OnCell());
}

// All widgets are hidden before the current one is shown. The order matters because the sea
// daughter and the blessings share one root: hiding after showing would blank it.
void Self::OnShowDetailInfomationObj() {
  for (PveInteractiveKind* kind : Kinds()) kind->ShowWidget(false);
  if (m_Kind) m_Kind->ShowWidget(true);
}

// The id is whatever the current kind gives its cells: a profession id for the college, an item's
// serial id for the store, a cell index for the other two that offer cells.
void Self::OnSelectedCellItem(int id) {
  m_IsSelected = true;
  for (PveItemCell* cell : m_ShownCells) cell->ShowSelectedIcon(cell->TableId == id);
  // The first choice opens the detail area and switches to the kind's widget; later choices find
  // it active and just refresh its contents.
  if (!m_View.DetailInfomation->ActiveSelf()) {
    m_View.DetailInfomation->SetActive(true);
    OnShowDetailInfomationObj();
  }
  HanleByOpenType(OperateType::OpenInfo, id);
}

// Does nothing without a run and a kind, so a call after HandlerClose has no effect.
void Self::HanleByOpenType(OperateType operate, int id) {
  if (!m_Pve || !m_Kind) return;
  // One refusal for each question, however the form is left.
  if (operate == OperateType::CloseUI) {
    // The flag is raised before Refuse runs, so a second close request finds it set and sends
    // nothing.
    if (!std::exchange(m_Answered, true)) m_Kind->Refuse(*m_Pve);
    return;
  }
  if (operate == OperateType::OpenInfo) return m_Kind->ShowInfo(id, *m_Pve);
  if (!m_IsSelected) return pve::PopTipBehavior::ClientPopTip(*m_Pve, m_Kind->NoChoiceTip());
  // The kind decides when to call this. Until it does, the form stays open and leaving still
  // counts as a refusal; once called, m_Answered is set before closing so no refusal follows.
  m_Kind->Answer(*m_Pve, Action(this, [this] {
    m_Answered = true;
    BuySeccessClose();
  }));
}

// The refusal goes first, because closing leads to HandlerClose, which drops the kind and the run
// needed to send it.
void Self::CloseUI() {
  HanleByOpenType(OperateType::CloseUI, 0);
  Close();
}

// The raw cell pointers go before the cells themselves. Every kind is cleared, not just the
// current one, so none keeps data of this opening.
void Self::HandlerClose() {
  m_View.DetailInfomation->SetActive(false);
  m_ShownCells.clear();
  m_Cells.Clear();
  m_IsSelected = false;
  for (PveInteractiveKind* kind : Kinds()) kind->Clear();
  m_Kind = nullptr;
  m_Pve = nullptr;
}

std::array<PveInteractiveKind*, 5> Self::Kinds() {
  return {&m_CollegeKind, &m_StoreKind, &m_RummagingKind, &m_SeaDaughterKind, &m_BlessingsKind};
}

}  // namespace velmora
