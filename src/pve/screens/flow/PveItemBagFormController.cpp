/*
 * Shows the hero's items in a paged bag and in the worn places, in a mode set by the open type:
 * browsing, or picking for a submission, a composition, a sacrifice, an inlay or a rune. OpenUI
 * stores the mode, and RefreshBag then reads the items and fills cells that are made once for a
 * place and reused. m_ItemEntityDict leads from a serial id to the cell that shows it; clicks and
 * counts go through it. The mode decides which cells are masked, what a click does and what the
 * run hears on closing, so a new mode touches all three.
 */
#include "pve/screens/flow/PveItemBagFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PveSampleRun.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using Self = PveItemBagFormController;
using pve::EntityType;
using pve::EquipSpecialType;
using OpenType = pve::PveItemBagFormOpenType;

// Props of this group take part in compositions.
constexpr int kComposeGroup = 4;
constexpr int kRuneSubtype = 2;

// Decides both the rune circles of a cell and the mask of the inlay mode, so the two agree on
// which pieces have sockets.
bool TakesInlays(int tableId) {
  return pve::EntityHelper::EquipmentIsCanInlay(tableId, EquipSpecialType::Mosaics, EquipSpecialType::WhiteDress);
}

// Equipment is judged by its special type and props by their groups, where one matching group is
// enough. Other entity types, and props without a row, cannot be composed.
bool IsComposable(const pve::ItemBase& item) {
  if (item.GetEntityType() == EntityType::Equipment) {
    return pve::EntityHelper::EquipmentIsCanInlay(item.tableId, EquipSpecialType::Compose, EquipSpecialType::None);
  }
  if (item.GetEntityType() != EntityType::Prop) return false;
  const auto row = pve::EntityHelper::GetEntityDefineTable<DRItem>(item.tableId);
  return row &&
         std::ranges::any_of(row->itemGroupIds, [](const auto& group) { return group.SpecialType == kComposeGroup; });
}

bool IsRune(const pve::ItemBase& item) {
  if (item.GetEntityType() != EntityType::Prop) return false;
  const auto row = pve::EntityHelper::GetEntityDefineTable<DRItem>(item.tableId);
  return row && row->Subtype == kRuneSubtype;
}

}  // namespace

// A cell

void EntityInItemBag::Show() {
  // A cell already on screen does not fade in again. A refresh of the bag hides its cells first,
  // so there the fade does replay.
  if (!Target || Target->ActiveSelf()) return;
  Target->SetActive(true);
  TweenAnimation::RestartById(*Target, "fade");
}

void EntityInItemBag::Hide() {
  if (Target) Target->SetActive(false);
}

EntityInItemBag::EntityInItemBag(Handle<SceneObject> target) : Target(std::move(target)) { m_View.Bind(RcOf(Target)); }

void EntityInItemBag::Init(const pve::ItemBase& item, bool isEquipmented, bool isMask, OpenType openType) {
  serialId = item.serialId;
  tableId = item.tableId;
  isEquiped = isEquipmented;
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  // An item without a card row gets no stars.
  startCount = card ? card->Star : 0;
  // A worn piece counts as 0, the value at which SetCountTmp hides the number.
  itemCount = isEquipmented ? 0 : item.count;
  const auto* equipment = dynamic_cast<const pve::EquipmentBase*>(&item);
  const bool takesInlays = equipment && TakesInlays(tableId);
  // Only entries above 0 are filled sockets: {5, 0, 7} gives 2. The circles tell how many are
  // filled, not which, so here the first two light up.
  const int circles =
      equipment ? static_cast<int>(std::ranges::count_if(equipment->inlayItems, [](int rune) { return rune > 0; })) : 0;

  Utility::SetSprite(m_View.ItemIcon_Img, EntityClientHelper::GetEntityIconPath(tableId), true);
  SetCount();
  SetStar();
  SetMask(isMask);
  // Circles appear only where runes matter, and only on pieces in the bag, since worn ones cannot
  // be picked in these modes.
  const bool showCircles =
      !isEquipmented && takesInlays && (openType == OpenType::InlayItem || openType == OpenType::SelectionRune);
  m_View.ItemRuneCircle->SetActive(showCircles);
  if (showCircles) SetSmallCircle(circles);
  m_View.ItemLevelRoot->SetActive(tableId == pve::kHoradricStaffId);
  // A level of 0 reads as Lv.1.
  m_View.ItemLevelText->SetText(Format("Lv.{0}", std::max(1, item.level)));
}

// Changes the text alone and leaves itemCount as it is, so ShowComposeCounts can subtract from the
// full count each time.
void EntityInItemBag::SetCountTmp(int count) {
  const auto& text = m_View.ItemNumber_Txt;
  text->Object().SetActive(count > 0);
  text->SetText(Format("{0}", count));
}

void EntityInItemBag::SetStar() {
  for (int star = 0; star < m_ItemTotalStar; ++star) {
    // Every star is set, on or off, because a reused cell may still show more stars from its
    // former item.
    m_View.Star[star]->Object().SetActive(star < startCount);
  }
}

void EntityInItemBag::SetSmallCircle(int circleCount) {
  for (int circle = 0; circle < m_SmallCircleCount; ++circle) {
    Utility::SetSprite(m_View.SmallCircle[circle],
                       AssetUtility::GetANewUiAsset(circle < circleCount ? "SelectedRune" : "NoSelectedRune"), true);
  }
}

void EntityInItemBag::SetMask(bool value) {
  // The flag does more than mirror the overlay: OnClickCell reads it to refuse the click.
  m_IsMasked = value;
  m_View.ItemMask->Object().SetActive(value);
}

// The form

Self::Parameters Self::Sample() {
  return {.heroEntity = &PveSampleRun::Hero(), .battleBagFormOpenType = OpenType::Normal};
}

// The panels are made here but get their views only in OnInit, so nothing may use them before
// that.
Self::PveItemBagFormController()
    : m_PveHeroCardInfo(std::make_unique<PveHeroCardInfo>()),
      m_PveItemInfoPop(std::make_unique<PveItemInfoPop>()),
      m_PveHeroProfession(std::make_unique<PveHeroProfession>()),
      m_PveItemBagAttribute(std::make_unique<PveItemBagAttribute>()),
      m_PveItemBagProfession(std::make_unique<PveItemBagProfession>()),
      m_PveComposeItem(std::make_unique<PveComposeItem>()),
      m_PveComposeItemFormula(std::make_unique<PveComposeItemFormula>()),
      m_PveComposeObtainItem(std::make_unique<PveComposeObtainItem>()) {}

Self::~PveItemBagFormController() = default;

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Mask->OnClick.Set(Action(this, &Self::CloseUI));
  m_View.CloseButton->OnClick.Set(Action(this, &Self::CloseUI));
  m_View.ComposeItemOk->OnClick.Set(Action(this, &Self::ComposeOkBtn));
  m_View.ComposeItemCancel->OnClick.Set(Action(this, &Self::ComposeCancelBtn));
  m_View.ComposeFormula->OnClick.Set(Action(this, &Self::ComposeFormulaBtn));
  for (const auto& [tab, handler] : {std::pair{Handle<CommonTab>(m_View.ItemBtn), &Self::OnClickItemBtn},
                                     std::pair{Handle<CommonTab>(m_View.ProfessionBtn), &Self::OnClickProfessionBtn},
                                     std::pair{Handle<CommonTab>(m_View.AttributeBtn), &Self::OnClickAttBtn}}) {
    // The lambda takes its own copy of the handler, as the list of pairs lives only as long as
    // this loop.
    const auto onClick = handler;
    tab->AddTabClickEvent({this, [this, onClick](CommonTab&, const auto&) { (this->*onClick)(); }});
  }
  m_View.Compose.Object()->SetActive(false);
  // Only clones of the template are shown; AddEntity makes one for each place when it is first
  // needed.
  m_View.PveBagItemTemplate->Object().SetActive(false);
  const auto grids = m_View.ItemRoot.Object();
  // The names carry two digits, so place 3 is Grid_03. The grids are appended in page order, which
  // FillOnePageItems relies on when it turns an item's index into a grid.
  for (int grid = 0; grid < m_PerPageCount; ++grid) m_Grids.push_back(grids->Find(Format("Grid_{0:D2}", grid)));
  const auto equipment = m_View.EquipmentRoot.Object();
  // The number in the name is the index into m_Equipments and has to match the Part of the
  // equipment row.
  for (int place = 0; place < kEquipmentPlaces; ++place) m_Equipments[place] = equipment->Find(Format("{0:D2}", place));

  m_PveHeroCardInfo->Init(m_View.PveHeroCard.Keys);
  m_PveItemInfoPop->Init(m_View.ItemInfoPopRoot.Object());
  m_PveHeroProfession->Init(m_View.PveHeroProfessionInItemBag.Keys, m_View.HeroProfessionPopRoot.Object(),
                            m_View.HeroProfessionPopRoot.Keys);
  m_PveComposeItemFormula->Init(m_View.ComposeItemFormula.Object(), m_View.ComposeItemFormula.Keys);
  m_PveComposeObtainItem->Init(m_View.ConfirmUI, m_View.ComposeUI.Object());
  m_PveComposeItem->Init(m_View.ComposeUI);
  m_PveItemBagAttribute->Init(m_View.AttributeGroup.Object(), m_View.AttributeGroup.Keys);
  m_PveItemBagProfession->Init(m_View.ProfessionGroup.Object(), m_View.ProfessionGroup.Keys);
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<EAPveBattleEquipItem>(this, &Self::EquipItem);
  WhileOpen().Subscribe<EAPveBattleUnequipItem>(this, &Self::UnequipItem);
  WhileOpen().Subscribe<EAPveBattleUseItem>(this, &Self::UseItem);
  WhileOpen().Subscribe<EAPveBattleProfessionChange>(this, &Self::ProfessionChange);
  WhileOpen().Subscribe<EAPveItemBagRefresh>(this, &Self::OnBagRefresh);
  m_View.LeftPageButton->OnClick.Set(Action(this, &Self::SwitchLeftItemPanel));
  m_View.RightPageButton->OnClick.Set(Action(this, &Self::SwitchRightPanel));
  m_IsComposeSuccess = false;
  // With all three flags down, OnClickItemBtn at the end does not take its tab for the current one
  // and lays it out.
  m_IsItemBag = m_IsProfession = m_IsAttribute = false;
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  OpenUI(*param);
  OnClickItemBtn();
}

// The form is refocused with one of two things: the result of a composition, which is tried first,
// or new open parameters. A null result changes nothing.
void Self::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  if (const auto result = OpenedWith<RefocusesWith>(userData)) {
    if (*result) ShowComposeResult(**result);
    return;
  }
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return;
  m_PveHeroProfession->Close();
  // A refocus may come while the obtained item is still on display; clicks on cells then have to
  // stay blocked.
  m_IsComposeSuccess = m_PveComposeObtainItem->IsShown();
  OpenUI(*param);
}

// Whatever closes the bag, its cells go back and its panels let go; the answers to the run are the buttons'.
void Self::OnClose(const UserData& userData) {
  m_PveHeroProfession->Close();
  m_PveComposeItemFormula->Close();
  m_PveItemInfoPop->Disable();
  ClearItemGrids();
  // In the compose mode OpenUI keeps the picks, so they have to go here or the next opening would
  // start with them.
  m_ComposeSlots.clear();
  m_PveItemBagAttribute->ClearAttItems();
  m_PveItemBagProfession->ClearBagItems();
  UGuiFormController::OnClose(userData);
}

void Self::OpenUI(const PveItemBagFormOpenParam& param) {
  // Kept whole, since JudgeMaskState needs the wanted item ids at each later refill, not only now.
  m_PveItemBagFormOpenParam = param;
  m_HeroEntity = param.heroEntity;
  m_Pve = m_HeroEntity ? m_HeroEntity->pve : nullptr;
  if (!m_HeroEntity || !m_Pve) {
    Log::Warning("The item bag opened without a hero.");
    return Close();
  }
  m_CurrentPage = 1;
  // Mode, page and picked piece are set before RefreshBag, which derives the masks and the page
  // from them.
  m_OpenItemBagType = param.battleBagFormOpenType;
  m_RuneSlotIndex = param.runeIndex;
  m_CurrentItemId = param.itemSerialId;
  m_Pve->pveData->ClearBehaviorGroups();
  m_PveItemInfoPop->Disable();
  RefreshBag();
  m_PveHeroProfession->Open(*m_Pve, m_OpenItemBagType == OpenType::Normal);
  if (m_OpenItemBagType == OpenType::ComposeItem) {
    m_View.ComposeObj.Object()->SetActive(true);
    m_View.NoComposeObj.Object()->SetActive(false);
    m_PveComposeItem->RefreshUI(m_ComposeSlots, *m_Pve, {this, &Self::Deselected});
  } else {
    m_ComposeSlots.clear();
    m_View.Compose.Object()->SetActive(false);
  }
}

void Self::RefreshBag() {
  if (!m_HeroEntity) return;
  m_ItemsArr = m_HeroEntity->GetItemBagItems();
  const int count = CountOf(m_ItemsArr);
  // Rounds up: if a page held 20, 41 items would make 3 pages and 40 would make 2. An empty bag
  // has 0 pages, so the right button stays hidden.
  m_TotalPageCount = count / m_PerPageCount + (count % m_PerPageCount != 0 ? 1 : 0);
  FillPanel();
  FillOnePageItems();
  FillEquipment();
  // Comes last, because filling a cell writes its full count again and the picks have to be taken
  // off afterwards.
  if (m_OpenItemBagType == OpenType::ComposeItem) ShowComposeCounts();
}

void Self::FillPanel() {
  if (m_HeroEntity) m_PveHeroCardInfo->UpdateInfo(*m_HeroEntity);
}

void Self::ClearItemGrids() {
  // The dictionary only points at the cells, which m_PlaceCells owns. Emptying it frees none of
  // them, and they wait hidden for the next fill.
  for (const auto& [serialId, cell] : std::exchange(m_ItemEntityDict, {})) cell->Hide();
}

// The page is not held to the page count: a page emptied by a use shows nothing, and the left button leads back.
void Self::FillOnePageItems() {
  ClearItemGrids();
  m_View.LeftPageButton.Object()->SetActive(m_CurrentPage > 1);
  m_View.RightPageButton.Object()->SetActive(m_CurrentPage < m_TotalPageCount);
  const int end = std::min(CountOf(m_ItemsArr), m_PerPageCount * m_CurrentPage);
  // With 20 to a page, page 2 covers the indices 20 to 39 and the remainder gives the grids 0 to
  // 19. An empty entry leaves its grid bare and does not shift the items behind it.
  for (int index = m_PerPageCount * (m_CurrentPage - 1); index < end; ++index) {
    if (m_ItemsArr[index]) AddEntity(m_Grids[index % m_PerPageCount], *m_ItemsArr[index], false);
  }
}

// Runs after the page is filled, so an item that is in both lists ends up in its worn place. An
// item without a valid part is logged and skipped, and the others still show.
void Self::FillEquipment() {
  for (const auto& item : m_HeroEntity->GetEquipmentItems()) {
    const auto equip = item ? pve::EntityHelper::GetEntityDefineTable<DREquip>(item->tableId) : nullptr;
    if (!equip || !IsValidIndex(m_Equipments, equip->Part)) {
      Log::Warning("The worn item {0} has no place among the hero's equipment.", item ? item->tableId : 0);
      continue;
    }
    AddEntity(m_Equipments[equip->Part], *item, true);
  }
}

void Self::AddEntity(const Handle<SceneObject>& place, pve::ItemBase& item, bool isEquiped) {
  // A reference into the map, so the cell made below is stored for its place and found again at
  // the next fill.
  auto& made = m_PlaceCells[place.Get()];
  if (!made) {
    made = std::make_unique<EntityInItemBag>(m_View.PveBagItemTemplate->Object().Clone(place));
    made->Hide();
  }
  EntityInItemBag* cell = made.get();
  // An item is shown once, in the last place that names it.
  if (const auto shown = m_ItemEntityDict.find(item.serialId);
      shown != m_ItemEntityDict.end() && shown->second != cell) {
    shown->second->Hide();
  }
  // Points to the new cell only after the old one is hidden; the other way round, the old cell
  // would be out of reach and stay on screen.
  m_ItemEntityDict[item.serialId] = cell;
  cell->Init(item, isEquiped, JudgeMaskState(isEquiped, item), m_OpenItemBagType);
  cell->Show();
  AddEntityEvent(*cell);
}

// True bars the item from being picked. The submit mode goes by table id alone and so accepts worn
// pieces too, while the other picking modes refuse them. Browsing masks nothing.
bool Self::JudgeMaskState(bool isEquiped, const pve::ItemBase& item) const {
  switch (m_OpenItemBagType) {
    case OpenType::SubmitItem: return !Contains(m_PveItemBagFormOpenParam.itemIds, item.tableId);
    case OpenType::ComposeItem: return isEquiped || !IsComposable(item);
    case OpenType::SacrificeItem: return isEquiped || item.GetEntityType() != EntityType::Equipment;
    case OpenType::InlayItem: return isEquiped || !TakesInlays(item.tableId);
    case OpenType::SelectionRune: return isEquiped || !IsRune(item);
    default: return false;
  }
}

void Self::AddEntityEvent(EntityInItemBag& cell) {
  const auto button = cell.Target->GetComponent<CommonButton>();
  // The handler keeps the ids and not the cell, because the cell may show another item by the time
  // of a click. OnClickCell looks the item up again.
  const int serialId = cell.serialId;
  const bool isEquiped = cell.isEquiped;
  button->OnClick.Set(Action(this, [this, serialId, isEquiped] { OnClickCell(serialId, isEquiped); }));
}

void Self::OnClickCell(int serialId, bool isEquiped) {
  const auto shown = m_ItemEntityDict.find(serialId);
  // While a composed item is on display no cell answers. An item that has left the view since the
  // handler was set is ignored as well.
  if (m_IsComposeSuccess || !m_Pve || shown == m_ItemEntityDict.end() || shown->second->IsMasked()) return;
  pve::Pve& run = *m_Pve;
  switch (m_OpenItemBagType) {
    case OpenType::SubmitItem: return m_PveItemInfoPop->UpdateInfoAsSubmit(run, serialId);
    case OpenType::ComposeItem: return SelectForCompose(*shown->second);
    case OpenType::SacrificeItem: return m_PveItemInfoPop->UpdateInfoAsSacrificeItem(run, serialId, false);
    case OpenType::InlayItem:
      m_PveItemInfoPop->UpdateInfoAsInlay(run, serialId);
      // Remembers the piece under its serial id, the same field from which the rune mode learns
      // which piece to work on.
      m_CurrentItemId = serialId;
      return;
    case OpenType::SelectionRune: {
      const auto equipment = m_HeroEntity->GetItemFromItemBagBySerialId(m_CurrentItemId).As<pve::EquipmentBase>();
      if (!equipment) return Log::Warning("The bag holds no piece {0} to set a rune in.", m_CurrentItemId);
      // The slot counts from 1 and the sockets from 0. With sockets {5, 0}, slot 1 gives index 0
      // and isAdd true, as a rune is already there; slot 2 gives false. So does a slot outside the
      // list.
      const int index = m_RuneSlotIndex - 1;
      const bool isAdd = IsValidIndex(equipment->inlayItems, index) && equipment->inlayItems[index] > 0;
      return m_PveItemInfoPop->UpdateInfoAsSelectedRune(run, serialId, m_CurrentItemId, isAdd, index);
    }
    default: return m_PveItemInfoPop->UpdateInfoAsItemBag(run, serialId, isEquiped);
  }
}

void Self::SwitchLeftItemPanel() {
  if (m_CurrentPage <= 1) return;
  --m_CurrentPage;
  // The bag is read anew, so the new page also shows changes made since the last fill.
  RefreshBag();
}

void Self::SwitchRightPanel() {
  if (m_CurrentPage >= m_TotalPageCount) return;
  ++m_CurrentPage;
  RefreshBag();
}

// The compose

void Self::SelectForCompose(EntityInItemBag& cell) {
  // When all slots are taken, a further click is dropped without a message.
  if (CountOf(m_ComposeSlots) >= PveComposeItem::kSlots) return;
  // Takes the lowest free slot: with 0 and 2 in use it is 1. One stack may fill several slots, one
  // unit each, until ShowComposeCounts masks it.
  int slot = 0;
  while (m_ComposeSlots.contains(slot)) ++slot;
  m_ComposeSlots[slot] = cell.serialId;
  m_PveComposeItem->RefreshUI(m_ComposeSlots, *m_Pve, {this, &Self::Deselected});
  ShowComposeCounts();
}

void Self::Deselected(int index) {
  // The other picks keep their slots, and the gap is the first to be filled again.
  m_ComposeSlots.erase(index);
  if (m_Pve) m_PveComposeItem->RefreshUI(m_ComposeSlots, *m_Pve, {this, &Self::Deselected});
  ShowComposeCounts();
}

void Self::ShowComposeCounts() {
  for (const auto& [serialId, cell] : m_ItemEntityDict) {
    if (cell->isEquiped) continue;
    // A stack of 3 that sits in two slots shows 1. A third pick brings it to 0, which hides the
    // number and masks the cell.
    const int taken = static_cast<int>(
        std::ranges::count_if(m_ComposeSlots, [id = serialId](const auto& slot) { return slot.second == id; }));
    const pve::ItemBase* item = nullptr;
    for (const auto& each : m_ItemsArr) {
      if (each && each->serialId == serialId) item = each.Get();
    }
    // Worked out anew from both reasons, so a deselected unit lifts the mask again, but only from
    // an item that can be composed at all.
    const bool masked = (item && JudgeMaskState(false, *item)) || cell->itemCount - taken < 1;
    cell->SetCountTmp(cell->itemCount - taken);
    cell->SetMask(masked);
  }
}

void Self::ComposeOkBtn() {
  if (!m_Pve) return;
  if (m_ComposeSlots.empty()) return pve::PopTipBehavior::ClientPopTip(*m_Pve, "UIPvePopupTips4");
  // The picks stay in their slots for now. A success clears them in ShowComposeResult, and after a
  // failure the player still has them.
  m_Pve->Inputs().SendComposeItemFinishClientEvent(true, m_ComposeSlots);
}

void Self::ComposeCancelBtn() {
  m_View.NoComposeObj.Object()->SetActive(true);
  m_View.ComposeObj.Object()->SetActive(false);
  m_PveComposeItem->ClearUI();
  // Called directly to turn the open form into a plain bag: OpenUI drops the picks and redraws
  // without compose masks. As the mode is then Normal, a later CloseUI does not answer the compose
  // question a second time.
  OnRefocus(PveItemBagFormOpenParam{.heroEntity = m_HeroEntity, .battleBagFormOpenType = OpenType::Normal});
  if (m_Pve) m_Pve->Inputs().SendComposeItemFinishClientEvent(false, {});
}

void Self::ComposeFormulaBtn() {
  m_PveComposeItemFormula->ShowFormula({this, &Self::CloseComposeSuccessUI});
  // The formula takes the place of the obtained item, and CloseComposeSuccessUI brings that back
  // once the formula is closed.
  if (m_IsComposeSuccess) m_View.ConfirmUI.Object()->SetActive(false);
}

void Self::CloseComposeSuccessUI() {
  if (m_IsComposeSuccess) m_View.ConfirmUI.Object()->SetActive(true);
}

void Self::ShowComposeResult(const pve::ComposeItemBehaviorParam& result) {
  // Lowered first, so a failed result frees the cells for clicks and leaves the rest as it was.
  m_IsComposeSuccess = false;
  if (!result.isComposeSuccess) return;
  m_IsComposeSuccess = true;
  m_PveComposeObtainItem->ShowObtainItem(result.composeList, {this, &Self::ConfirmComposeSuccess});
  // Has to come before RefreshBag, which would otherwise take the spent picks off the new counts.
  m_ComposeSlots.clear();
  m_PveComposeItem->ClearUI();
  RefreshBag();
}

void Self::LeaveCompose() {
  // Tells the run that the composition is given up. Unlike the cancel button this redraws no
  // cells, since CloseUI is about to close the form.
  if (m_Pve) m_Pve->Inputs().SendComposeItemFinishClientEvent(false, {});
  m_PveComposeItem->ClearUI();
  m_ComposeSlots.clear();
  m_View.ComposeObj.Object()->SetActive(false);
  m_View.NoComposeObj.Object()->SetActive(true);
}

// The tabs

void Self::OnClickTips(bool isItemBag, bool isProfession, bool isAttribute) {
  // The flags are set before TurnTabOn, so a tab event raised by that call would find its tab
  // current and return at once.
  m_IsItemBag = isItemBag;
  m_IsProfession = isProfession;
  m_IsAttribute = isAttribute;
  m_View.ItemGroup.Object()->SetActive(isItemBag);
  m_View.ProfessionGroup.Object()->SetActive(isProfession);
  m_View.AttributeGroup.Object()->SetActive(isAttribute);
  m_View.ItemBtnSelectedIcon.Object()->SetActive(isItemBag);
  m_View.ProfessionBtnSelectedIcon.Object()->SetActive(isProfession);
  m_View.AttBtnSelectedIcon.Object()->SetActive(isAttribute);
  m_View.Tab->TurnTabOn(isItemBag ? m_View.ItemBtn : isProfession ? m_View.ProfessionBtn : m_View.AttributeBtn);
}

void Self::OnClickItemBtn() {
  // Needs no run, unlike the other two tabs: the cells are filled by RefreshBag whichever tab is
  // showing.
  if (m_IsItemBag) return;
  OnClickTips(true, false, false);
  m_PveItemBagProfession->ClearBagItems();
  m_PveItemBagAttribute->ClearAttItems();
}

void Self::OnClickProfessionBtn() {
  if (m_IsProfession || !m_Pve) return;
  OnClickTips(false, true, false);
  m_PveItemBagProfession->OnOpenItemBagProfession(*m_Pve);
  // The panel being left drops its items, and opening it again builds them from the run as it is
  // then.
  m_PveItemBagAttribute->ClearAttItems();
}

void Self::OnClickAttBtn() {
  if (m_IsAttribute || !m_Pve) return;
  OnClickTips(false, false, true);
  m_PveItemBagAttribute->OnOpenItemBagAttribute(*m_Pve);
  m_PveItemBagProfession->ClearBagItems();
}

// The close and back buttons, and the back key: each waiting question of the run gets its answer.
void Self::CloseUI() {
  // Mode and run are both copied before Close, because the answer to the run goes out after it.
  const OpenType type = m_OpenItemBagType;
  if (type == OpenType::ComposeItem) LeaveCompose();
  ClearItemGrids();
  const Handle<pve::Pve> run = m_Pve;
  Close();
  // The compose mode has already answered through LeaveCompose. These two share one question, and
  // the reply here is the same empty one that the inlay bench sends.
  if ((type == OpenType::SelectionRune || type == OpenType::InlayItem) && run) {
    run->Inputs().SendInlayRunewordToItemClientEvent(0, 0, false, 0);
  }
}

// Null when the item is neither on the current page nor worn. The cell belongs to its place and
// may show another item after the next fill, so the pointer should not be kept.
const EntityInItemBag* Self::Cell(int serialId) const {
  const auto found = m_ItemEntityDict.find(serialId);
  return found == m_ItemEntityDict.end() ? nullptr : found->second;
}

}  // namespace velmora
