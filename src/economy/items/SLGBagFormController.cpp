/*
 * Lists the player's bag for one tab and lets an item be chosen and used. Rebuild drives it:
 * ClearBagItem drops the old cells, m_UpdateVersion moves on, and RefleshBagItem sorts the bag and
 * asks for one cell per matching item. Cells arrive through OnCellReady, which places them in rows
 * and selects the first. OnClickItem hands a cell to ItemTip, whose buttons start the use of the
 * item. A bag refresh event then either updates the counts in place or rebuilds. m_Listing and
 * m_UpdateVersion together keep cells of an earlier listing out.
 */
#include "economy/items/SLGBagFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/widgets/CommonText.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/items/ShopGoods.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

constexpr int kCellsInRow = 4;
// Upper bound of the batch button; OfferBatch lowers it to what is owned.
constexpr int kBatchUse = 10;
constexpr int kUsable = 1;

using EItemTypeTab = SLGBagFormController::EItemTypeTab;

UserBagModel& Bag() { return ModelManager::Get<UserBagModel>(); }

}  // namespace

SLGBagFormController::~SLGBagFormController() = default;

// Two items without rows compare equal, so the stable sort keeps their order. With rows, grade 3
// id 5 comes before grade 2 id 9, and grade 3 id 9 before both.
bool SLGBagFormController::SortItems(const UserBagModel::Item& x, const UserBagModel::Item& y) {
  if (x.New != y.New) return x.New;
  const auto xRow = TableMgr::FindDataRow<DRSlgprop>(x.ID);
  const auto yRow = TableMgr::FindDataRow<DRSlgprop>(y.ID);
  if (!xRow || !yRow) return xRow && !yRow;
  if (xRow->Grade != yRow->Grade) return xRow->Grade > yRow->Grade;
  return x.ID > y.ID;
}

// ---- the tip ----

SLGBagFormController::ItemTip::ItemTip(const Panel& panel) : m_Panel(panel) {
  m_ArrowGo_Pos = m_Panel.Keys.Arrow_GO.Object()->LocalPosition();
  UIEntityBase::Pop<SlgBagPropNew>(m_WhileAlive, {}, {this, &ItemTip::OnCellReady});
}

// The tip's own cell may arrive after an item was chosen. Setup could then only note m_TableId, so
// the display is caught up here; with 0 the cell stays hidden.
void SLGBagFormController::ItemTip::OnCellReady(SlgBagPropNew& cell) {
  m_SlgBagProp = RefTo(&cell);
  cell.SetParent(m_Panel.Keys.SelectItem);
  if (m_TableId != 0) {
    cell.SetSlgPropBaseInfo(m_TableId, false, true);
    cell.SetActive(true);
  } else {
    cell.SetActive(false);
  }
}

namespace {

// Halfway between opposite corners, so the pivot does not matter: corners at x 100 and 180 give
// 140. The layout is updated first because the corners depend on it.
float MiddleX(SceneObject& object) {
  RectTransform& rect = *RectTransform::Of(object);
  rect.UpdateLayout();
  const auto corners = rect.WorldCorners();
  return (corners[0].x + corners[2].x) / 2;
}

}  // namespace

// The cell stands in a row of the list and the pointer in the tip, which share no parent: the pointer moves from its
// place in the template by the distance between the two middles.
void SLGBagFormController::ItemTip::PointAt(SceneObject& cell) {
  SceneObject& arrow = *m_Panel.Keys.Arrow_GO.Object();
  // Going back to the template place keeps shifts from adding up. With the arrow's middle at 200
  // and the cell's at 340, x grows by 140; y and z stay.
  arrow.SetLocalPosition(m_ArrowGo_Pos);
  // On opening the tip has only just been shown and is not yet in its place: its layout comes first.
  RectTransform::Of(arrow)->UpdateLayout();
  Vector3 position = arrow.Position();
  position.x += MiddleX(cell) - MiddleX(arrow);
  arrow.SetPosition(position);
}

void SLGBagFormController::ItemTip::Setup(SlgBagPropNew& cell, const Handle<SceneObject>& /*parent*/) {
  m_Panel.Object()->SetActive(true);
  PointAt(*cell.Object());
  const int id = cell.GetParam() ? cell.GetParam()->Id : 0;
  Setup(TableMgr::FindDataRow<DRSlgprop>(id));
}

void SLGBagFormController::ItemTip::Setup(Ptr<const DRSlgprop> row) {
  // Set before SetItemCount, which finds the row again through m_TableId.
  m_TableId = row ? row->Id : 0;
  // Both buttons start hidden, so the early returns below leave none of the last item's buttons
  // standing.
  m_Panel.Keys.Use_Btn->Object().SetActive(false);
  m_Panel.Keys.UseTenTimesBtn->Object().SetActive(false);
  if (m_SlgBagProp) {
    m_SlgBagProp->SetSlgPropBaseInfo(m_TableId, false, true);
    m_SlgBagProp->SetActive(true);
  }
  if (!row) return;
  const int64_t owned = Bag().GetItemNumById(row->Id);
  SetItemCount(owned);
  m_Panel.Keys.Title_Txt->SetText(row->Name);
  m_Panel.Keys.UseDes_Tex->SetText(row->Des);
  if (owned <= 0 || row->Use != kUsable) return;
  m_Panel.Keys.Use_Btn->Object().SetActive(true);
  m_Panel.Keys.Use_Btn->OnClick.Set(this, [this, id = row->Id] {
    if (const auto item = TableMgr::FindDataRow<DRSlgprop>(id)) OnClickUseItem(*item, 1);
  });
  if (owned >= 2) OfferBatch(*row, owned);
}

void SLGBagFormController::ItemTip::OfferBatch(const DRSlgprop& row, int64_t owned) {
  // Owning 7 offers 7, owning 25 offers 10. The smaller value is taken in 64 bits, so a large
  // count is not cut by the cast.
  const int times = static_cast<int>(std::min<int64_t>(kBatchUse, owned));
  m_Panel.Keys.UseTenTimesBtn->Object().SetActive(true);
  m_Panel.Keys.UseBtn_Txt->SetText(Localize("SlgbagUseItem_2", times));
  m_Panel.Keys.UseTenTimesBtn->OnClick.Set(this, [this, id = row.Id, times] {
    if (const auto item = TableMgr::FindDataRow<DRSlgprop>(id)) OnClickUseItem(*item, times);
  });
}

void SLGBagFormController::ItemTip::RefreshCount() {
  // With no item shown there is nothing to count: the tip stays blank.
  if (m_TableId == 0) return;
  SetItemCount(Bag().GetItemNumById(m_TableId));
}

// Besides the text this renews the batch button, whose handler holds a fixed number: after 10 of
// 12 are used it must offer 2, and with 1 left it hides. Use_Btn is not touched; when a listed
// item runs out, OnItemRefresh rebuilds the list and clears the tip.
void SLGBagFormController::ItemTip::SetItemCount(int64_t num) {
  m_Panel.Keys.Item_Num->SetText(Localize("SlgbagItmePlayerHold", num));
  const auto row = TableMgr::FindDataRow<DRSlgprop>(m_TableId);
  if (!row || row->Use != kUsable) return;
  m_Panel.Keys.UseTenTimesBtn->Object().SetActive(num > 1);
  if (num >= 2) OfferBatch(*row, num);
}

void SLGBagFormController::ItemTip::OnClickUseItem(const DRSlgprop& row, int times) {
  const Action use(
      this, [id = row.Id, times] { SLGItemHelper::UseItem2Server(id, 0, Msg::ESpeedUpTypeEnum::SuNone, times); });
  SLGItemHelper::OnClickUseItem(row, use);
}

void SLGBagFormController::ItemTip::Clear() {
  m_Panel.Keys.Use_Btn->Object().SetActive(false);
  m_Panel.Keys.UseTenTimesBtn->Object().SetActive(false);
  if (m_SlgBagProp) m_SlgBagProp->SetActive(false);
  // Zero is what RefreshCount and OnCellReady test for, so neither brings the old item back.
  m_TableId = 0;
  m_Panel.Keys.Title_Txt->SetText("");
  m_Panel.Keys.UseDes_Tex->SetText("");
  m_Panel.Keys.Item_Num->SetText("");
}

// ---- the form ----

void SLGBagFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // Binding comes first: the tabs copy their handles from the view, and the tip reads its arrow's
  // place from it.
  m_View.Bind(RC());
  m_Tabs = ItemTabs::Of(m_View);
  m_View.DiamondShop->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::Shop, EShopType::StDiamondShop); });
  m_View.LeagueShop->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::Shop, EShopType::StLeagueShop); });
  m_View.Cabin->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::AdmiralInventory); });
  m_Tip = std::make_unique<ItemTip>(m_View.MiddleContainer);
  m_Rows.Bind(m_View.BagItemContent.Object(), m_View.ItemHorizontalContent.Object(),
              {this, [this](ListCell& row, int index) {
                 if (index >= CountOf(m_RowObjects)) m_RowObjects.resize(index + 1);
                 m_RowObjects[index] = row.transform();
               }});
  AddEvents();
  ++m_UpdateVersion;
}

void SLGBagFormController::AddEvents() {
  for (const auto& [tab, button] : m_Tabs.ByKind) button->AddTabClickEvent({this, &Self::onSwitchItemTab});
  m_View.ReturnBtn->OnClick.Add(this, [] { UIExtension::CloseUIForm(UIFormId::SLGBag); });
}

void SLGBagFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_eSelectItemTab = EItemTypeTab::Resource;
  for (const auto& [tab, button] : m_Tabs.ByKind) m_View.Tab->RegisterTab(*button);
  m_View.Tab->TurnTabOn(m_Tabs.Resource);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::OnItemRefresh);
  Rebuild();
}

void SLGBagFormController::OnClose(const UserData& userData) {
  ClearBagItem();
  UGuiFormController::OnClose(userData);
  m_View.BagItemContent.Object()->SetLocalPosition({0, 0, 0});
}

void SLGBagFormController::onSwitchItemTab(CommonTab& target, const PointerEventData& /*eventData*/) {
  const auto found =
      std::ranges::find_if(m_Tabs.ByKind, [&](const auto& entry) { return entry.second.Get() == &target; });
  if (found == m_Tabs.ByKind.end() || found->first == m_eSelectItemTab) return;
  m_eSelectItemTab = found->first;
  Rebuild();
}

void SLGBagFormController::RefleshUI() { Rebuild(); }

void SLGBagFormController::Rebuild() {
  ClearBagItem();
  ++m_UpdateVersion;
  RefleshBagItem();
}

// Added items can change the order and number of cells, so they need a full rebuild; otherwise the
// counts change in place and the selection stays.
void SLGBagFormController::OnItemRefresh(const UserBagModel::EAUserItemRefresh& e) {
  if (e.AddItem) return Rebuild();
  m_Tip->RefreshCount();
  for (const auto& cell : m_BagItems) {
    const int id = cell->GetParam() ? cell->GetParam()->Id : 0;
    const int64_t count = Bag().GetItemNumById(id);
    // Leaving the loop here matters: Rebuild empties m_BagItems, which the loop is walking.
    if (count <= 0) return Rebuild();
    cell->SetCount(count);
  }
}

void SLGBagFormController::OnClickItem(SlgBagPropNew& cell) {
  m_Tip->Setup(cell, cell.Object()->Parent());
  m_View.SelectImage.Object()->SetParent(cell.Object(), false);
  m_View.SelectImage.Object()->SetAsFirstSibling();
  m_View.SelectImage.Object()->SetLocalPosition({0, 0, 0});
  m_View.SelectImage.Object()->SetActive(true);
}

void SLGBagFormController::ClearBagItem() {
  // The marker sits inside the chosen cell, so it is moved back to the form before that cell is
  // recycled; otherwise it would leave with it.
  m_View.SelectImage.Object()->SetParent(Object(), false);
  m_View.SelectImage.Object()->SetActive(false);
  m_Listing.End();
  for (const auto& cell : std::exchange(m_BagItems, {})) cell->Recycle();
  m_Rows.Clear();
  m_Tip->Clear();
  m_SelectedFirst = false;
}

void SLGBagFormController::RefleshBagItem() {
  m_Tabs.NameByKindOfItem();

  std::vector<UserBagModel::Item> items;
  for (const auto& [id, item] : Bag().GetItems()) items.push_back(item);
  std::ranges::stable_sort(items, &Self::SortItems);

  std::vector<int> newIds;
  int popped = 0;
  for (const UserBagModel::Item& item : items) {
    if (item.Num <= 0) continue;
    const auto row = TableMgr::FindDataRow<DRSlgprop>(item.ID);
    if (!row) {
      Log::Error("drItem == null item.ID = {0}", item.ID);
      continue;
    }
    if (row->Page != static_cast<int>(m_eSelectItemTab)) continue;
    SlgBagPropNew::Param param{.New = item.New, .Num = item.Num, .Id = item.ID, .ver = m_UpdateVersion};
    param.ClilckAction = {this, &Self::OnClickItem};
    UIEntityBase::Pop<SlgBagPropNew>(m_Listing, param,
                                     {&m_Listing, [this](SlgBagPropNew& cell) { OnCellReady(cell); }});
    ++popped;
    // Only items of the open tab are collected, so new ones on other tabs keep their mark until
    // that tab is listed. The param above took item.New before the tag is cleared below.
    if (item.New) newIds.push_back(item.ID);
  }
  // Counts cells asked for, not delivered, so the notice does not wait for them.
  m_View.Noitem.Object()->SetActive(popped == 0);
  if (newIds.empty()) return;
  UserBagModel::NcCloseSlgPropNewTag(newIds);
  Bag().ClearNewTag(newIds);
}

Handle<SceneObject> SLGBagFormController::RowFor(int cell) {
  // The cells come one by one, each when it is ready, so the rows grow with them.
  const int row = cell / kCellsInRow;
  // Cells 0 to 3 give row 0; cell 4 gives row 1, for which Show(2) is called. Show must fill
  // m_RowObjects before it returns, as the entry is read at once and at() throws when it is
  // absent.
  if (row >= m_Rows.Count()) m_Rows.Show(row + 1);
  return m_RowObjects.at(row);
}

void SLGBagFormController::OnCellReady(SlgBagPropNew& cell) {
  // A cell of an earlier listing, told by its version, goes back unused.
  if (!cell.GetParam() || cell.GetParam()->ver != m_UpdateVersion) return cell.Recycle();
  const int id = cell.GetParam()->Id;
  cell.SetParent(m_View.BagItemContent.Object());
  cell.SetSlgPropBaseInfo(id, false, true);
  m_BagItems.push_back(RefTo(&cell));
  // The cell is already in m_BagItems, so the place is its own: the third to arrive gets 2. It
  // must be in its row before OnClickItem, because PointAt measures where it stands.
  cell.SetParent(RowFor(CountOf(m_BagItems) - 1));
  if (m_SelectedFirst) return;
  m_SelectedFirst = true;
  OnClickItem(cell);
}

}  // namespace velmora
