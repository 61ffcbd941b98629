/*
 * Lists what breaking up one part gives back and, on confirmation, sends the request and plays the
 * gain effect. The part's id comes with the opening; YieldOf works out items and counts from the
 * part's stars and level, ShowItemList requests a pooled cell for each, and DecomposeClick reads
 * the cells back to start the effect from their places on screen. m_Popped keeps the requested
 * cells so that they can be recycled, while m_rcList holds those the effect starts from. Closing
 * gives the cells back.
 */
#include "heroes/smithy/SmithyDecomposeDetailFormController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRPartsdecompose.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/RectTransform.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "heroes/smithy/SmithyPartCell.h"
#include "heroes/smithy/SmithyParts.h"
#include "messages/Admiral.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "panels/effects/ItemGetEffectHelper.h"

namespace velmora {
namespace {

// Merges by item id so that an item from two sources takes one cell. With (7, 2) listed, adding 3
// of item 7 makes it (7, 5) in its old place, while a new item goes to the end. The order of the
// calls is therefore the order on screen.
void Add(SmithyDecomposeDetailFormController::Yields& yields, int item, int count) {
  const auto known = std::ranges::find(yields, item, &std::pair<int, int>::first);
  if (known == yields.end()) {
    yields.emplace_back(item, count);
  } else {
    known->second += count;
  }
}

}  // namespace

// The materials of the part's stars, then what its strengthening steps come back as.
SmithyDecomposeDetailFormController::Yields SmithyDecomposeDetailFormController::YieldOf(int64_t partId) {
  Yields yields;
  const auto part = ModelManager::Get<AdmiralConfig>().TryGetPart(partId);
  if (!part) {
    Log::Error("found part failed partID = {0}", partId);
    return yields;
  }
  const auto stars = TableMgr::GetDataRow<DRPartsdecompose>(part->Star);
  if (!stars) return yields;
  // Material ids run on from the chip's, or start at the chip's own id when there are no chips.
  // With 5 chips and materials 2, 0, 1 the list is (130110, 5), (130111, 2), (130113, 1); with no
  // chips it is (130110, 2), (130112, 1). A zero count is left out but still uses up its id.
  const int first = stars->MaterialChip >= 1 ? kChipItem + 1 : kChipItem;
  if (stars->MaterialChip >= 1) Add(yields, kChipItem, stars->MaterialChip);
  for (int k = 0; k < std::ssize(stars->Material); ++k) {
    if (stars->Material[k] > 0) Add(yields, first + k, stars->Material[k]);
  }
  const auto steps = TableMgr::GetDataRow<DRIntensivedata>(part->TableId());
  // Levels count from 1 and the array from 0, so level 3 reads entry 2. A part at level 0 has no
  // step to return and gives only the materials of its stars.
  if (!steps || part->Level < 1 || part->Level > std::ssize(steps->intensiveData)) return yields;
  // Only the entry of the present level is read; lower levels are not added up here.
  const auto loot = TableMgr::GetDataRow<DRLootfix>(steps->intensiveData[part->Level - 1].DecomposeId);
  if (!loot) return {};
  for (const auto& entry : loot->lootfix) {
    // The count is the entry's Min, and an Id of zero or less marks an entry to skip. An item that
    // the stars already gave is added to that line.
    if (entry.Id > 0) Add(yields, entry.Id, entry.Min);
  }
  return yields;
}

SmithyDecomposeDetailFormController::Parameters SmithyDecomposeDetailFormController::Sample() {
  return SmithyParts::SamplePartId();
}

void SmithyDecomposeDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto pattern = m_View.item.Object();
  // The pattern only marks the place: it is hidden, and its parent becomes the parent of the
  // pooled cells.
  pattern->SetActive(false);
  m_ItemRoot = pattern->Parent();
}

void SmithyDecomposeDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto part = OpenedWith<Parameters>(userData);
  // Without a part id there is nothing to show or send, so the form closes before any button is
  // connected.
  if (!part) return Close();
  ShowUI(*part);
  Scope& open = WhileOpen();
  open.Listen(m_View.CloseButton->OnClick, this, &Self::Close);
  open.Listen(m_View.CancelButton->OnClick, this, &Self::Close);
  open.Listen(m_View.OkButton->OnClick, this, &Self::DecomposeClick);
}

void SmithyDecomposeDetailFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  ClearItemList();
}

void SmithyDecomposeDetailFormController::ShowUI(int64_t partId) {
  // Kept for DecomposeClick, which sends this id.
  m_partId = partId;
  ShowItemList(YieldOf(partId));
}

void SmithyDecomposeDetailFormController::ClearItemList() {
  // The scope given to the pending pops ends before the lists are emptied, so that cells of the
  // old list are not added to the next one.
  m_WhileListed.End();
  m_rcList.clear();
  // The exchange empties m_Popped before the first Recycle, so the loop runs over a list of its
  // own that nothing else can change.
  for (const auto& cell : std::exchange(m_Popped, {})) cell->Recycle();
}

void SmithyDecomposeDetailFormController::ShowItemList(const Yields& yields) {
  // Clearing first lets the list be shown again without stacking new cells on the old ones.
  ClearItemList();
  for (const auto& [item, count] : yields) {
    const auto row = TableMgr::GetDataRow<DRSlgprop>(item);
    // An item without a row gets no cell, and so no part in the effect either.
    if (!row) continue;
    const DisplayParam param{.Id = item,
                             .Quality = row->Grade,
                             .Icon = AssetUtility::GetSlgPropIconAsset(row->Texture),
                             .Name = row->Name.GetString(),
                             .Value = std::to_string(count)};
    // A pooled cell may be ready at once, or once its template has loaded; it is listed when ready.
    m_Popped.push_back(UIEntityBase::Pop<SmithyPartCell>(
        m_WhileListed, param, {this, [this](SmithyPartCell& cell) {
                                 cell.SetParent(m_ItemRoot);
                                 const auto popped = std::ranges::find_if(
                                     m_Popped, [&](const auto& one) { return one.Get() == &cell; });
                                 if (popped != m_Popped.end()) m_rcList.push_back(*popped);
                               }}));
  }
}

// The effect plays at once; the items arrive with the server's changes to the bag.
void SmithyDecomposeDetailFormController::DecomposeClick() {
  AdmiralConfig::NcDecompoundPart(m_partId);
  auto effects = ItemGetEffectHelper::CreateEffectParameters();
  for (const auto& cell : m_rcList) {
    if (!cell->Param || !cell->Object()) continue;
    // The count is read back from the text that ShowItemList wrote, so Value has to stay a bare
    // number: std::stoi would throw on "x5" and read "1,200" as 1.
    effects.AddItem(static_cast<int>(cell->Param->Id), std::stoi(cell->Param->Value.Literal()),
                    Utility::UI::RectTransform2ScreenP(cell->Object()->GetComponent<RectTransform>()));
  }
  ItemGetEffectHelper::ShowEffect(std::move(effects));
  // Closing comes last because OnClose recycles the cells whose positions the effect has just
  // taken.
  Close();
}

}  // namespace velmora
