/*
 * Shows the admiral's treasure slots, with the treasure in each or the lock on those the level has
 * not opened. The cells are built once in OnInit, and their index is the slot number used by the
 * model, the events and the treasure list form. Opening the form or gaining a level refreshes the
 * locks, the treasures and the count in that order, while an equip event redraws one cell and the
 * count. A tap on an open cell leads to the treasure list for its slot.
 */
#include "heroes/admiral/AdmiralTreasureMainFormController.h"

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRTreasure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "heroes/admiral/AdmiralBaseInfo.h"
#include "models/ModelManager.h"
#include "models/admiral/UserTreasure.h"
#include "models/player/UserInfo.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

const UserTreasure& Treasures() { return ModelManager::Get<UserTreasure>(); }

// The open slots at the admiral's level; none without a row for it.
int OpenSlots() {
  const auto admiral = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  return admiral ? admiral->TreasureNum : 0;
}

}  // namespace

// The view is needed just to find the elements of this clone; the cell keeps handles to those it
// changes later.
AdmiralTreasureMainFormController::TreasureCell::TreasureCell(const Handle<SceneObject>& go) : m_Go(go) {
  AdmiralTreasureMainView::TreasureCellView view;
  view.Bind(*go->GetComponent<ReferenceCollector>());
  m_Icon = view.Icon;
  m_Name = view.Name.Object();
  m_NoItem = view.NoItem.Object();
  m_Lock = view.Lock.Object();
  m_NameText = view.NameText;
  view.BtnClick->OnClick.Add(this, &TreasureCell::BtnClick);
}

// A locked cell names the level that opens it instead of passing the tap on.
void AdmiralTreasureMainFormController::TreasureCell::BtnClick() {
  if (m_Unlock) return OnClick();
  ErrorCodeManager::ShowLocalizedMessage("lordButton17", m_OpenLevel);
}

void AdmiralTreasureMainFormController::TreasureCell::UnlockState(bool unlock) {
  m_Unlock = unlock;
  m_Lock->SetActive(!unlock);
}

// Ids below 1 mean an empty slot. The sign for that appears only on an unlocked cell, so
// UnlockState has to run first. The name is squeezed to zero width instead of being switched off,
// and the next treasure must set its scale back.
void AdmiralTreasureMainFormController::TreasureCell::SetTreasure(int id) {
  if (id < 1) {
    m_NameText->SetText("");
    Utility::ClearSprite(m_Icon);
    m_NoItem->SetActive(m_Unlock);
    m_Name->SetLocalScale({0, 1, 1});
    return;
  }
  m_Name->SetLocalScale({1, 1, 1});
  m_NoItem->SetActive(false);
  const auto treasure = TableMgr::GetDataRow<DRTreasure>(id);
  if (!treasure) return;
  m_NameText->SetText(treasure->TreasureName.ToString());
  Utility::SetSprite(m_Icon, AssetUtility::GetSlgTreasureIconAsset(treasure->TreasureIcon));
}

AdmiralTreasureMainFormController::AdmiralTreasureMainFormController() = default;
AdmiralTreasureMainFormController::~AdmiralTreasureMainFormController() = default;

// Walks the levels from 1 until one has more slots than the index. With 2, 2 and 3 slots at levels
// 1 to 3, index 2 opens at level 3. The walk ends at the first level without a row, so the levels
// must follow one another; an index that none opens gives the level after the last.
int AdmiralTreasureMainFormController::GetOpenLevel(int index) {
  int level = 1;
  for (auto admiral = TableMgr::FindDataRow<DRMainlord>(level); admiral;
       admiral = TableMgr::FindDataRow<DRMainlord>(++level)) {
    if (index < admiral->TreasureNum) return level;
  }
  return level;
}

void AdmiralTreasureMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_BaseInfo = std::make_unique<AdmiralBaseInfo>(m_View.AdmiralBaseInfo.Keys);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  // The pattern stays hidden and is only cloned, which is why InitTreasureGrid switches its cells
  // on.
  m_View.TreasureCell.Object()->SetActive(false);
  InitTreasureGrid();
}

void AdmiralTreasureMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Levels and treasures may have changed while the form was closed and not subscribed, so all is
  // read again.
  RefleshLevel();
  m_BaseInfo->OnShow();
  WhileOpen().Subscribe<UserTreasure::EAEquipTreasure>(
      this, [this](const UserTreasure::EAEquipTreasure& evt) { OnEvtEquipTreasure(evt.Id, evt.Slot); });
  WhileOpen().Subscribe<UserInfo::EALevelUp>(this, &Self::RefleshLevel);
}

void AdmiralTreasureMainFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_BaseInfo->OnClose();
}

void AdmiralTreasureMainFormController::InitTreasureGrid() {
  // A negative constant counts as no slots.
  const int count = std::max(GetIntConst(TableConst::TreasureSlots), 0);
  const auto grid = m_View.TreasureGrid.Object();
  const auto pattern = m_View.TreasureCell.Object();
  for (int i = 0; i < count; ++i) {
    const auto place = grid->Find(Format("Cell{0}", i));
    if (!place) {
      // The null entry keeps the later cells at their slot's index; the loops over treasureCells
      // test for it.
      treasureCells.push_back(nullptr);
      continue;
    }
    auto cell = std::make_unique<TreasureCell>(pattern->Clone(place));
    cell->OpenLevel(GetOpenLevel(i));
    cell->Go()->SetActive(true);
    // The index is captured by value, so each cell keeps its own slot after the loop moves on.
    cell->OnClick = Action(this, [this, i] { TreasureCellClick(i); });
    treasureCells.push_back(std::move(cell));
  }
}

void AdmiralTreasureMainFormController::RefleshLevel() {
  // The locks come first because SetTreasure reads them to decide whether an empty slot shows its
  // sign.
  TreasureCellState();
  ShowTreasures();
  EquipTreasureCount();
}

void AdmiralTreasureMainFormController::TreasureCellState() {
  const int open = OpenSlots();
  for (int i = 0; i < CountOf(treasureCells); ++i) {
    // Slots open from the front: with 3 open, indexes 0 to 2 are unlocked.
    if (treasureCells[i]) treasureCells[i]->UnlockState(i < open);
  }
}

void AdmiralTreasureMainFormController::ShowTreasures() {
  const auto& slots = Treasures().EquippedList();
  for (int i = 0; i < CountOf(treasureCells); ++i) {
    // The equipped list may be shorter than the grid; the cells past its end are given -1 and
    // shown empty.
    if (treasureCells[i]) treasureCells[i]->SetTreasure(IsValidIndex(slots, i) ? slots[i] : -1);
  }
}

void AdmiralTreasureMainFormController::EquipTreasureCount() {
  m_View.PutCount->SetText(Localize("treasure8", Treasures().GetEquippedNum(), OpenSlots()));
}

void AdmiralTreasureMainFormController::OnEvtEquipTreasure(int id, int slot) {
  // A slot outside the grid, or one without a cell, is skipped, but the count is still read again
  // from the model.
  if (const auto cell = ElementAt(treasureCells, slot); cell && *cell) (*cell)->SetTreasure(id);
  EquipTreasureCount();
}

void AdmiralTreasureMainFormController::TreasureCellClick(int index) {
  UIExtension::OpenUIForm(UIFormId::TreasureList, index);
}

}  // namespace velmora
