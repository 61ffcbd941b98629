/*
 * Shows a merchant's goods as a grid of cells and swaps it for the detail of one good when its
 * cell is tapped. OnOpen keeps the parameter and the run, and OnOpenStorePanel then draws the
 * grid; the same method redraws it after a refocus and on the way back from a detail. The cells
 * are filled by index from m_ShownOffers, so that list has to be complete before the grid is told
 * its size. The coin counter in the run's dictionary decides whether the better goods join the
 * list.
 */
#include "pve/screens/npc/PveStorePanelFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRPrice.h"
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
#include "pve/screens/common/ViewElements.h"

namespace velmora {
namespace {

using Self = PveStorePanelFormController;
using pve::EntityType;
using pve::PveStoreItemInfo;

// A scroll, two pieces of gear and the staff; the second piece is sold. The stew waits among the better goods.
constexpr int kSamplePrices[] = {1, 29, 38, 58};
constexpr int kSampleBetterPrice = 57;

}  // namespace

// The cell

PveStoreCellInfo::PveStoreCellInfo(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  Object()->GetComponent<CommonButton>()->OnClick.Add(this, &PveStoreCellInfo::Tap);
}

// Keeps its own copy of the offer, which Tap later checks and hands on. The sold mark and the
// price are set as opposites on each call, so refilling the cell after a purchase swaps one for
// the other.
void PveStoreCellInfo::UpdateInfo(const PveStoreItemInfo& storeItemInfo, OnTap onTap) {
  m_Offer = storeItemInfo;
  m_OnTap = std::move(onTap);
  const int tableId = storeItemInfo.itemTableId;
  Utility::SetSprite(m_View.ItemIcon, EntityClientHelper::GetEntityIconPath(tableId));
  m_View.BoughtRoot->SetActive(storeItemInfo.isBought);
  m_View.CostRoot->SetActive(!storeItemInfo.isBought);
  const EntityType type = pve::EntityHelper::GetEntityType(tableId);
  m_View.ScrollBg.Object()->SetActive(type == EntityType::Scroll);
  m_View.ItemBg.Object()->SetActive(type != EntityType::Scroll);
  m_View.CostText->SetText(Format("{0}", storeItemInfo.price));
  // The currency picture comes from the price row; if the row is not found, the icon keeps the
  // sprite it had.
  if (const auto price = TableMgr::GetDataRow<DRPrice>(storeItemInfo.priceId)) {
    Utility::SetSprite(m_View.Icon, AssetUtility::GetANewUiAsset(price->MoneyTypeIcon));
  }
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  // Only equipment with a card gets stars; everything else counts as 0, which switches all of them
  // off.
  const int stars = type == EntityType::Equipment && card ? card->Star : 0;
  static_assert(std::tuple_size_v<decltype(m_View.StarBg)> == MaxStarNum);
  // A card with Star 3 lights indexes 0 to 2 and hides 3 and 4, background and star together. A
  // value above MaxStarNum would light all five. The assertion above stops the build if the view's
  // array and the constant drift apart.
  for (int index = 0; index < MaxStarNum; ++index) {
    const auto& star = m_View.StarBg[index];
    star.Object()->SetActive(index < stars);
    star.Keys.Star.Object()->SetActive(index < stars);
  }
}

void PveStoreCellInfo::Tap() {
  // A sold good stays on the grid but no longer opens its detail.
  if (m_OnTap && !m_Offer.isBought) m_OnTap(m_Offer);
}

// The form

Self::Parameters Self::Sample() {
  auto param = MakeRef<pve::OpenStoreBehaviorParam>();
  pve::Pve& run = PveSampleRun::Run();
  param->pve = &run;
  param->Bind(PveSampleRun::Hero());
  param->openStoreType = pve::OpenStoreType::CostCoin;
  for (const int priceId : kSamplePrices) {
    // A price for which no offer can be made is skipped, so the sample may hold fewer goods than
    // the list has prices. The sold mark below goes to the second good actually created.
    if (auto good = PveStoreItemInfo::Create(run, priceId)) param->storeItemInfos.push_back(std::move(*good));
  }
  if (param->storeItemInfos.size() > 1) param->storeItemInfos[1].isBought = true;
  if (auto good = PveStoreItemInfo::Create(run, kSampleBetterPrice)) {
    param->storeItemInfosByCoins.push_back(std::move(*good));
  }
  return param;
}

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto pattern = m_View.PveStoreCellTemplate.Object();
  // The template's parent becomes the container of the cells, and FillCell is the callback that
  // fills each of them.
  m_StoreCells.Bind(pattern->Parent(), pattern, {this, &Self::FillCell});
  m_PveItemInfoPop.Init(m_View.PveItemInfoPopRoot.Object());
  m_IsTip = false;
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Parameters param = OpenedWith(userData, Parameters());
  m_OpenStoreBehaviorParam = param;
  m_Pve = param ? param->pve : nullptr;
  // Cleared before the check below, so an opening that fails does not keep the goods of an earlier
  // store.
  m_StoreCells.Clear();
  if (!param || !m_Pve) {
    Log::Warning("The merchant's goods opened without a store of the run.");
    return Close();
  }
  // emplace inserts the counter at 0 only when the key is absent, so a run that has already spent
  // 120 keeps its 120. A fresh insertion means that this run had no counter yet, and the tip about
  // the better goods may then be shown again.
  if (m_Pve->pveData->globalDictionary.emplace(kStoreCoinsKey, 0).second) m_IsTip = false;
  // The tap on the merchant ended the turn; the answer is the player's move, or the run would drop it and wait.
  m_Pve->pveData->waitForPlayer = true;
  OnOpenStorePanel();
}

void Self::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  // A refocus may bring a new parameter, which replaces the old one together with its run. Without
  // one, the goods are redrawn from the parameter already held.
  if (const Parameters param = OpenedWith(userData, Parameters())) {
    m_OpenStoreBehaviorParam = param;
    m_Pve = param->pve;
  }
  if (m_OpenStoreBehaviorParam && m_Pve) OnOpenStorePanel();
}

void Self::OnOpenStorePanel() {
  m_View.StorePanel.Object()->SetActive(true);
  m_PveItemInfoPop.Disable();
  // The mask has to be set back to Back here, because the detail points it at this method while it
  // is open.
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.CloseStore->OnClick.Set(Action(this, &Self::Back));
  RefreshStoreGrid(m_OpenStoreBehaviorParam->storeItemInfos, m_OpenStoreBehaviorParam->storeItemInfosByCoins);
  // The merchant is looked up by serial id on each drawing; if the run no longer has it, the
  // general title is used.
  const auto merchant = m_Pve->GetEntity(m_OpenStoreBehaviorParam->serialId);
  m_View.StoreTitleText->SetText(merchant ? Markup::OfGameString(pve::EntityHelper::GetEntityName(merchant->tableId))
                                          : Localize("PveStore_Title"));
}

void Self::FillCell(PveStoreCellInfo& cell, int index) {
  // The index counts through ordinary and better goods alike, and at() throws if the grid asks for
  // more cells than there are offers.
  cell.UpdateInfo(m_ShownOffers.at(index), {this, &Self::OpenItemInfoPopPanel});
}

void Self::RefreshStoreGrid(const std::vector<PveStoreItemInfo>& storeItemInfos,
                            const std::vector<PveStoreItemInfo>& storeItemInfosByCoins) {
  m_ShownOffers = storeItemInfos;
  const auto& spent = m_Pve->pveData->globalDictionary;
  const auto counter = spent.find(kStoreCoinsKey);
  // All the conditions must hold: a store that takes coins, better goods to show, and a counter of
  // at least kCoinOffersFrom. With four goods and one better one, a counter of 299 gives four
  // cells; at 300 there are five, the better one last at index 4.
  const bool better = m_OpenStoreBehaviorParam->openStoreType == pve::OpenStoreType::CostCoin &&
                      !storeItemInfosByCoins.empty() && counter != spent.end() && counter->second >= kCoinOffersFrom;
  if (better) m_ShownOffers.insert(m_ShownOffers.end(), storeItemInfosByCoins.begin(), storeItemInfosByCoins.end());
  m_StoreCells.Show(static_cast<int>(m_ShownOffers.size()));
  if (!better) return;
  // exchange sets the flag and returns its old value, so the tip pops up on the first drawing with
  // better goods and not on each redraw.
  if (!std::exchange(m_IsTip, true)) pve::PopTipBehavior::ClientPopTip(*m_Pve, "UIPvePopupTips15");
}

void Self::OpenItemInfoPopPanel(const PveStoreItemInfo& storeItemInfo) {
  m_View.StorePanel.Object()->SetActive(false);
  // While the detail is open, a tap on the mask leads back to the goods and does not refuse the
  // merchant.
  m_View.Mask->OnClick.Set(Action(this, &Self::OnOpenStorePanel));
  if (m_Pve)
    m_PveItemInfoPop.UpdateInfoAsStore(*m_Pve, storeItemInfo.itemEntity, Action(this, &Self::OnOpenStorePanel));
}

void Self::Back() {
  // Tells the run that the visit ended without a purchase, then closes. OnOpen left the run
  // waiting for the player, and this is the answer it waits for.
  if (m_Pve) m_Pve->Inputs().SendOpenStoreFinishClientEvent(false, 0);
  Close();
}

// From a good's detail back to the goods; from the goods out, with the refusal.
void Self::OnEscape() {
  if (m_PveItemInfoPop.IsShown()) return OnOpenStorePanel();
  Back();
}

}  // namespace velmora
