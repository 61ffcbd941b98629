// The kinds of offer of the interactive item form, each with its cells, its widget and its answers to the run.
#include "pve/screens/npc/PveInteractiveKinds.h"

#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "pve/screens/npc/PveAttributeAward.h"

namespace velmora {
namespace {

// Compared for equality with the hero's count of professions at their highest level.
constexpr int kAllProfessionsAtTheirBest = 9;
// Key of the spending count in the run's globalDictionary; its absence marks a run that has not
// opened a store yet.
constexpr const char* kStoreCoinsKey = "NpcStoreAncientCoins";

}  // namespace

// The college

void PveInteractiveCollege::Init(const PveInteractiveItemView& view) {
  m_Root = view.College.Object();
  m_ProfessionTip = view.ProfessionTip.Object();
  m_OKBtn = view.OKBtn;
  m_LevelUpBtn = view.LevelUpBtn;
  m_InterCollege.Init(view.College);
  m_InterCollege.InitDetail(view.ProfessionDetail);
}

// With every profession at its best there is nothing to learn, and an offer of no profession is passed by, so that
// those after it move up.
bool PveInteractiveCollege::Open(const pve::OpenCollegeBehaviorParam& param, pve::Pve& run) {
  // Cleared before the early return, so that CellCount is zero when everything is learnt.
  m_CellProfessionIds.clear();
  const auto hero = run.GetHero();
  if (hero && hero->GetProfessionMaxLevelCount() == kAllProfessionsAtTheirBest) {
    m_ProfessionTip->SetActive(true);
    return false;
  }
  // Cell indexes refer to this filtered list, not to the parameter's: offers {0, 12, 7} give two
  // cells, and index 0 is profession 12.
  std::ranges::copy_if(param.professionTableIds, std::back_inserter(m_CellProfessionIds),
                       [](int id) { return id > 0; });
  if (m_CellProfessionIds.empty()) Log::Warning("The college offers no profession");
  return !m_CellProfessionIds.empty();
}

// Empty when there is no offer, so that the caller has nothing to select.
std::optional<int> PveInteractiveCollege::FirstOffer() const {
  if (m_CellProfessionIds.empty()) return std::nullopt;
  return m_CellProfessionIds.front();
}

void PveInteractiveCollege::FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) {
  cell.SetProfessionInfo(m_CellProfessionIds.at(static_cast<size_t>(index)), run, onCell);
}

void PveInteractiveCollege::ShowWidget(bool shown) { m_Root->SetActive(shown); }

// A profession the hero has is raised a level, one he lacks is learnt: the button says which.
void PveInteractiveCollege::ShowInfo(int id, pve::Pve& run) {
  m_InterCollege.SetProfessionInfo(id, run);
  const auto hero = run.GetHero();
  const bool owned = hero && hero->GetProfessionById(id);
  m_LevelUpBtn->Object().SetActive(owned);
  m_OKBtn->Object().SetActive(!owned);
}

// No id is passed: the widget was given the profession in ShowInfo, and the form lets OK through
// only after a cell was chosen.
void PveInteractiveCollege::Answer(pve::Pve& /*run*/, const Action& done) { m_InterCollege.OnClickStudy(done); }

void PveInteractiveCollege::Refuse(pve::Pve& run) { run.Inputs().SendOpenCollegeFinishClientEvent(false, 0, false); }

// Hides the level-up button and the notice, which OnOpen does not reset; OK is left alone, since
// the form shows it again at each opening.
void PveInteractiveCollege::Clear() {
  m_CellProfessionIds.clear();
  m_ProfessionTip->SetActive(false);
  m_LevelUpBtn->Object().SetActive(false);
  m_InterCollege.ClearObjs();
  m_InterCollege.Detail().CloseUI();
}

// The store

void PveInteractiveStore::Init(const PveInteractiveItemView& view) {
  m_Root = view.Store.Object();
  m_InterStore.Init(view.Store);
}

// The first store of a run starts the count of what such stores were paid, and its announcement with it.
void PveInteractiveStore::Open(const Ref<pve::OpenStoreBehaviorParam>& param, pve::Pve& run) {
  // Kept beside the copied cell list because ShowInfo looks the chosen good up in the parameter's
  // own lists.
  m_OpenStoreParam = param;
  auto& global = run.pveData->globalDictionary;
  if (!global.contains(kStoreCoinsKey)) {
    global[kStoreCoinsKey] = 0;
    // This object outlives a single run, so the flag of an earlier run is lowered here; otherwise
    // the new run would never get its announcement.
    m_IsStoreTip = false;
  }
  m_CellOffers = param->storeItemInfos;
  const auto spent = global.find(kStoreCoinsKey);
  // The threshold is inclusive: a count of 299 leaves the dearer goods out, 300 brings them in.
  const bool unlocked = spent != global.end() && spent->second >= kCoinOffersFrom;
  // All three must hold: a store of the CostCoin type, some dearer goods to show, and enough
  // spent.
  m_Better = param->openStoreType == pve::OpenStoreType::CostCoin && !param->storeItemInfosByCoins.empty() && unlocked;
  if (m_Better) {
    // Appended after the plain goods, so four plain and two dearer ones fill cells 0 to 3 and 4 to
    // 5.
    m_CellOffers.insert(m_CellOffers.end(), param->storeItemInfosByCoins.begin(), param->storeItemInfosByCoins.end());
  }
}

void PveInteractiveStore::TellOfBetterGoods(pve::Pve& run) {
  // While m_Better is false the exchange is not evaluated, so a store without dearer goods does
  // not use up the announcement.
  if (m_Better && !std::exchange(m_IsStoreTip, true)) pve::PopTipBehavior::ClientPopTip(run, "UIPvePopupTips15");
}

void PveInteractiveStore::FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) {
  cell.SetStoreInfo(m_CellOffers.at(static_cast<size_t>(index)), run, onCell);
}

void PveInteractiveStore::ShowWidget(bool shown) { m_Root->SetActive(shown); }

// A cell names its good by the serial id of the item on offer; the plain goods are looked through first.
void PveInteractiveStore::ShowInfo(int serialId, pve::Pve& run) {
  if (!m_OpenStoreParam) return;
  const auto matches = [serialId](const pve::PveStoreItemInfo& offer) {
    return offer.itemEntity && offer.itemEntity->serialId == serialId;
  };
  for (const auto* list : {&m_OpenStoreParam->storeItemInfos, &m_OpenStoreParam->storeItemInfosByCoins}) {
    if (const auto found = std::ranges::find_if(*list, matches); found != list->end()) {
      return m_InterStore.SetStoreInfo(*found, run);
    }
  }
}

// The widget carries out the purchase of the good last given to it by ShowInfo and receives `done`
// to close the form.
void PveInteractiveStore::Answer(pve::Pve& /*run*/, const Action& done) { m_InterStore.OnClickeBuyBtn(done); }

void PveInteractiveStore::Refuse(pve::Pve& run) { run.Inputs().SendOpenStoreFinishClientEvent(false, 0); }

// m_IsStoreTip is kept, because it has to last across the stores of one run.
void PveInteractiveStore::Clear() {
  m_CellOffers.clear();
  m_OpenStoreParam = nullptr;
  m_Better = false;
}

// Rummaging

void PveInteractiveRummaging::Init(const PveInteractiveItemView& view) {
  m_Root = view.Rummaging.Object();
  m_InteractiveRummaging.Init(view.Rummaging);
}

// A search offers as many places as it has loot for, three at most.
void PveInteractiveRummaging::Open(const Ref<pve::ThreeChooseOneBehaviorParam>& param) {
  m_ThreeChooseOneParam = param;
  const size_t places = param->lootWeightIds.size();
  if (places < m_ThreeChooseOneCount) Log::Warning("Only {0} places to search of {1}", places, m_ThreeChooseOneCount);
  // Five loot weights still give three cells, two give two cells and the warning above, and none
  // gives no cells.
  m_Places = static_cast<int>(std::min(places, size_t{m_ThreeChooseOneCount}));
}

// The index itself serves as the place's id, which ShowInfo and Answer then use to index the loot
// weights.
void PveInteractiveRummaging::FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) {
  cell.SetRummagingInfo(index, run, onCell);
}

void PveInteractiveRummaging::ShowWidget(bool shown) { m_Root->SetActive(shown); }

void PveInteractiveRummaging::ShowInfo(int id, pve::Pve& /*run*/) {
  // Remembered before the checks, so Answer knows the place even when the owner can't be found.
  m_ThreeChooseOneIndex = id;
  if (!m_ThreeChooseOneParam) return;
  if (const auto owner = m_ThreeChooseOneParam->Owner()) m_InteractiveRummaging.SetRummagingInfo(*owner, id);
}

void PveInteractiveRummaging::Answer(pve::Pve& run, const Action& done) {
  if (!m_ThreeChooseOneParam) return;
  const auto& places = m_ThreeChooseOneParam->lootWeightIds;
  // Leaves without calling `done`, so the form stays open and the run has heard nothing.
  if (m_ThreeChooseOneIndex < 0 || m_ThreeChooseOneIndex >= static_cast<int>(places.size())) return;
  m_InteractiveRummaging.OnClickRummaging();
  // The run gets the loot weight id, not the index: with weights {4, 8, 6}, place 1 sends 8. It is
  // sent before `done`, because closing clears the parameter that `places` refers to.
  run.Inputs().SendThreeChooseOneToPveEvent(true, places[m_ThreeChooseOneIndex]);
  done();
}

void PveInteractiveRummaging::Refuse(pve::Pve& run) { run.Inputs().SendThreeChooseOneToPveEvent(false, -1); }

// The sea daughter

void PveInteractiveSeaDaughter::Init(const PveInteractiveItemView& view) {
  m_Root = view.AttributeAdditive.Object();
  m_InteractiveAttAdditive.Init(view.AttributeAdditive);
}

// A blessing needs its offer and its price; what lacks either is not offered.
void PveInteractiveSeaDaughter::Open(const Ref<pve::InteractivePanelBehaviorParam>& param, pve::Pve& run) {
  m_InteractiveAdditiveParam = param;
  // Points into the run's own data rather than copying it, so blessings bought meanwhile are seen;
  // Clear has to drop it.
  m_AdditiveDic = &run.MainData().AdditiveDic;
  m_Behaviors.clear();
  // Without an owner the list stays empty and no cells are offered.
  if (const auto owner = param->Owner()) {
    for (const auto& group : owner->Behaviors().GetBehaviorGroups(pve::BehaviorGroupEvent::NPCAttChange)) {
      // Each group contributes its first behaviour at most; null and empty groups are passed over,
      // so later offers move up.
      if (group && !group->GetBehaviors().empty()) m_Behaviors.push_back(group->GetBehaviors().front());
    }
  }
  m_PriceIds = PveAttributeAward::PriceIds();
  // The shortest of the three decides: four behaviours and two prices make two offers. Both lists
  // are cut to that length so that one index fits both.
  const size_t offered = std::min({size_t{AttCount}, m_Behaviors.size(), m_PriceIds.size()});
  if (offered < AttCount) Log::Warning("The sea daughter offers {0} blessings of {1}", offered, AttCount);
  m_Behaviors.resize(offered);
  m_PriceIds.resize(offered);
}

void PveInteractiveSeaDaughter::FillCell(PveItemCell& cell, int index, pve::Pve& run,
                                         const Delegate<void(int)>& onCell) {
  const auto at = static_cast<size_t>(index);
  // The index is passed a second time as the cell's id, which ShowInfo gets back on selection.
  cell.SetAttAdditiveInfo(m_Behaviors.at(at), m_PriceIds.at(at), run, onCell, index);
}

void PveInteractiveSeaDaughter::ShowWidget(bool shown) { m_Root->SetActive(shown); }

void PveInteractiveSeaDaughter::ShowInfo(int id, pve::Pve& run) {
  const auto owner = m_InteractiveAdditiveParam ? m_InteractiveAdditiveParam->Owner() : nullptr;
  // Checking against m_Behaviors covers m_PriceIds too, since Open cut both to the same length.
  if (!owner || !m_AdditiveDic || id < 0 || id >= static_cast<int>(m_Behaviors.size())) return;
  const auto at = static_cast<size_t>(id);
  m_InteractiveAttAdditive.SetAttAdditiveInfo(*owner, m_Behaviors[at], m_PriceIds[at], *m_AdditiveDic, run);
}

void PveInteractiveSeaDaughter::Answer(pve::Pve& /*run*/, const Action& done) {
  m_InteractiveAttAdditive.OnClickAttAdditive(done);
}

void PveInteractiveSeaDaughter::Refuse(pve::Pve& run) { run.Inputs().SendInteractivePanelFinishEventToPve(false, -1); }

// The form clears every kind on closing, so this also empties the list that the blessings view has
// filled in the shared widget.
void PveInteractiveSeaDaughter::Clear() {
  m_Behaviors.clear();
  m_PriceIds.clear();
  m_InteractiveAttAdditive.ClearList();
  m_InteractiveAdditiveParam = nullptr;
  m_AdditiveDic = nullptr;
}

// The list of blessings

void PveInteractiveBlessings::Init(const PveInteractiveItemView& view) { m_Root = view.AttributeAdditive.Object(); }

void PveInteractiveBlessings::Open(pve::Pve& run) {
  // The widget is shared with the sea daughter, so its rows are removed before the list is built
  // anew.
  m_Widget.ClearList();
  m_Widget.OnShowAttributeItem(run.MainData().AdditiveDic, "", "", true);
}

void PveInteractiveBlessings::ShowWidget(bool shown) { m_Root->SetActive(shown); }

// Sends the same event as the sea daughter's refusal, although this view never made the run wait.
void PveInteractiveBlessings::Refuse(pve::Pve& run) { run.Inputs().SendInteractivePanelFinishEventToPve(false, -1); }

}  // namespace velmora
