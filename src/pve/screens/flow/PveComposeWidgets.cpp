/*
 * Drives the parts of the compose screen: the four item places, the scrolling formulas and the
 * panel with the result. Each part is bound once through its `Init`, and the calls that show or
 * fill it rely on the handles stored there. The places are redrawn from a map of slot to entity
 * id, while the formulas are read from the compose table on each showing. The formula list and the
 * result panel both keep a callback from the call that shows them, and run it once when they
 * close.
 */
#include "pve/screens/flow/PveComposeWidgets.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRCompose.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"

namespace velmora {

// The places

std::string PveComposeItem::PlaceName(int slot) { return Format("Item{0:D2}", slot); }

// The public template `Init` in the header gathers the four cells and ends here. `RefreshUI` and
// `ClearUI` go through the stored handles without checking them, so this must come first.
void PveComposeItem::Init(const Handle<SceneObject>& view, const std::array<ItemCellInfo, kSlots>& cells) {
  m_Obj = view;
  view->SetActive(true);
  itemCellInfos = cells;
}

void PveComposeItem::RefreshUI(const std::map<int, int>& composeItemDic, pve::Pve& pve, const Deselected& deselected,
                               const Action& empty) {
  // Walks the slots rather than the map, so places missing from the map are drawn as empty too.
  // With a map of {1: 70}, slot 1 looks up entity 70, and slots 0, 2 and 3 show their plus.
  for (int slot = 0; slot < kSlots; ++slot) {
    ItemCellInfo& cell = itemCellInfos[slot];
    const auto filled = composeItemDic.find(slot);
    // An id that the run no longer resolves to an entity counts as an empty place.
    const auto entity = filled == composeItemDic.end() ? nullptr : pve.GetEntity(filled->second);
    cell.plusButton->Object().SetActive(!entity);
    if (!entity) {
      Utility::ClearSprite(cell.icon);
      // Without `empty`, the plus keeps whatever handler it had.
      if (empty) cell.plusButton->OnClick.Set(empty);
      continue;
    }
    Utility::SetSprite(cell.icon, EntityClientHelper::GetEntityIconPath(entity->tableId), true, false);
    // Both the delegate and the slot are captured by value: the tap comes long after this call's
    // reference parameters are gone, and must report the slot of this pass of the loop.
    cell.iconButton->OnClick.Set(Action(this, [deselected, slot] {
      if (deselected) deselected(slot);
    }));
  }
}

// Changes the look alone: the click handlers stay as the last `RefreshUI` left them.
void PveComposeItem::ClearUI() {
  for (ItemCellInfo& cell : itemCellInfos) {
    cell.plusButton->Object().SetActive(true);
    Utility::ClearSprite(cell.icon);
  }
}

// A formula

PveComposeFormulaInfo::PveComposeFormulaInfo(ListCell& cell) : ListRow(cell) {
  Object()->SetLocalScale(1);
  m_View.Bind(RC());
}

void PveComposeFormulaInfo::SetDrCompose(const DRCompose& row) {
  SetSprite(row);
  SetDes(row);
  SetIcon(row);
}

// Exactly one of the two marks is visible at a time.
void PveComposeFormulaInfo::SetActive(bool active) {
  m_View.Activated->SetActive(active);
  m_View.NotActive->SetActive(!active);
}

// A unit beyond the fourth has no picture to go in, and is left out.
void PveComposeFormulaInfo::SetSprite(const DRCompose& row) {
  // The index runs on across all ingredients, so it restarts for each row. Needs of 1 and 2 units
  // fill images 0, 1 and 2, and image 3 stays cleared.
  m_IconIndex = 0;
  for (const auto& image : m_View.item) Utility::ClearSprite(image);
  for (const auto& need : row.composeInfo) {
    for (int unit = 0; unit < need.NeedNum; ++unit) {
      if (m_IconIndex >= kImages) {
        Log::Warning("The formula {0} needs more than {1} units.", row.Id, kImages);
        return;
      }
      Utility::SetSprite(m_View.item[m_IconIndex++], EntityClientHelper::GetEntityIconPath(need.NeedEntity), true,
                         false);
    }
  }
}

void PveComposeFormulaInfo::SetDes(const DRCompose& row) {
  Ptr<const DRSlgprop> prop;
  // The call returns the avatar card, or fills `prop` when the entity is a prop. The card's name
  // wins, and with neither the text is just the count, such as " x2".
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(row.ComposeEntity, prop);
  const std::string name = card ? card->Name.Val() : prop ? prop->Name.Val() : "";
  m_View.des->SetText(Format("{0} x{1}", name, row.ComposeEntityNum));
}

void PveComposeFormulaInfo::SetIcon(const DRCompose& row) {
  Utility::SetSprite(m_View.Icon, AssetUtility::GetCardIconAsset(row.TypeIcon), true, false);
}

// The list

void PveComposeItemFormula::Init(const Handle<SceneObject>& view, const PveComposeFormulaView& keys) {
  m_Obj = view;
  view->SetActive(false);
  m_FormulaObjList.Bind(keys.FormulaItem.Object(), keys.FormulaTemplate.Object(),
                        {this, &PveComposeItemFormula::FillFormula});
  keys.ObtainClose->OnClick.Set(Action(this, &PveComposeItemFormula::Close));
  keys.Mask->OnClick.Set(Action(this, &PveComposeItemFormula::Close));
}

// A second showing without a close in between lists the formulas again rather than every formula twice.
void PveComposeItemFormula::ShowFormula(const Action& action) {
  // The action is replaced even when the list is already open, so just the latest one runs at the
  // close.
  m_Action = action;
  m_Obj->SetActive(true);
  m_FormulaObjList.Show(CountOf(TableMgr::Rows<DRCompose>()));
}

void PveComposeItemFormula::FillFormula(PveComposeFormulaInfo& info, int index) {
  const auto rows = TableMgr::Rows<DRCompose>();
  // The row count was taken when the list was shown, so the index is checked against the table as
  // it is read now.
  if (index < CountOf(rows)) info.SetDrCompose(rows[index]);
}

void PveComposeItemFormula::Close() {
  m_Obj->SetActive(false);
  m_FormulaObjList.Clear();
  // The member is emptied before the call. A second close then runs nothing, and an action that
  // shows the list again keeps the new action it stores.
  if (const Action action = std::exchange(m_Action, {})) action();
}

// The result

void PveComposeObtainItem::Init(const Handle<SceneObject>& view, const Handle<SceneObject>& composeObj,
                                const Handle<Image>& icon, const Handle<Text>& name,
                                std::initializer_list<Handle<CommonButton>> closers) {
  m_GameObj = view;
  m_ComposeObj = composeObj;
  view->SetActive(false);
  // The places start hidden as well, until their host or `ObtainUIClose` shows them.
  composeObj->SetActive(false);
  m_ObtainIcon = icon;
  m_ObtainName = name;
  // Every closer leads to the same close, so the action runs whichever button is tapped.
  for (const auto& closer : closers) closer->OnClick.Set(Action(this, &PveComposeObtainItem::ObtainUIClose));
}

void PveComposeObtainItem::ShowObtainItem(const std::vector<pve::DistributeItemInfo>& composeList,
                                          const Action& action) {
  m_Aciton = action;
  m_ComposeObj->SetActive(false);
  m_GameObj->SetActive(true);
  if (composeList.empty()) return;
  // One result is shown, the first of the list; further entries are not read.
  const int tableId = composeList.front().itemTableId;
  Utility::SetSprite(m_ObtainIcon, EntityClientHelper::GetEntityIconPath(tableId), true, false);
  m_ObtainName->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(tableId)));
}

void PveComposeObtainItem::ObtainUIClose() {
  m_GameObj->SetActive(false);
  m_ComposeObj->SetActive(true);
  // Runs last, when the result is hidden and the places are back, so the action may open the
  // result again without this close undoing it.
  if (const Action action = std::exchange(m_Aciton, {})) action();
}

// False before `Init` too, when there is no view yet.
bool PveComposeObtainItem::IsShown() const { return m_GameObj && m_GameObj->ActiveSelf(); }

}  // namespace velmora
