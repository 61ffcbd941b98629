/*
 * Offers up to three blessings for coins and carries out the purchase. SetAttributeItem pairs the
 * daughter's behaviours with price ids and fills the choices. A tap runs from the choice's
 * OnSelected to SetSelectedIcon, which records the index and the price, and OnOk then charges the
 * hero and hands the chosen behaviour to the run. The behaviours and price ids are parallel lists
 * sharing one index, and -1 means that nothing is chosen.
 */
#include "pve/screens/npc/PveAttributeAward.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRBehaviorgroup.h"
#include "data/rows/DREntity.h"
#include "data/rows/DRLootweight.h"
#include "data/rows/DRPrice.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/Behavior.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/PveScreenParams.h"

namespace velmora {
namespace {

using pve::AttributeChangeBehavior;
using pve::AttributeDefine;
using pve::BehaviorGroupEvent;

// What the daughter does once a blessing is granted: her farewell and her leaving the board.
constexpr int kFarewellBehaviours[] = {1050001, 1110001};

// Gives null for a missing behaviour, for one of another type and for one without changes. The
// pointer leads into the behaviour's own list, so the caller must keep the behaviour alive while
// using it.
const pve::AttributeChangeParam* FirstChange(const Ref<pve::BehaviorBase>& behaviour) {
  const auto change = behaviour ? behaviour.As<AttributeChangeBehavior>() : nullptr;
  return change && !change->attributeChangeParams.empty() ? &change->attributeChangeParams.front() : nullptr;
}

}  // namespace

// A choice

void PveAttributeAward::AttributeAwardItem::Init(const Choice& choice) {
  m_Obj = choice.Object();
  // A choice without an object stays inert, as the other methods test m_Obj before touching any
  // element.
  if (!m_Obj) return;
  m_SelectedIcon = choice.Keys.SelectedIcon.Object();
  m_AttIcon = choice.Keys.AttIcon;
  m_MoneyIcon = choice.Keys.MoneyIcon;
  m_Desc = choice.Keys.Desc;
  m_MoneyText = choice.Keys.MoneyText;
  // The handler captures this choice's address without tracking it, so the choice must stay in
  // place while the button can be clicked. It lives in the award's array.
  choice.Keys.Bg->OnClick.Set(Action(kUnowned, [this] { OnSelected(); }));
}

void PveAttributeAward::AttributeAwardItem::SetItemInfo(const Ref<pve::BehaviorBase>& behaviour, int priceId,
                                                        const Delegate<void(int)>& action, int index) {
  if (!m_Obj) return;
  m_Obj->SetActive(true);
  m_Index = index;
  // Cleared before the early return below, so a choice without a change cannot keep the callback
  // of an earlier offer.
  m_Action = nullptr;
  NotSeleted();
  const auto change = FirstChange(behaviour);
  if (!change) return;
  m_Action = action;
  Utility::SetSprite(m_AttIcon, AssetUtility::GetANewUiAsset(change->IconName));
  if (const auto price = TableMgr::GetDataRow<DRPrice>(priceId)) {
    Utility::SetSprite(m_MoneyIcon, AssetUtility::GetANewUiAsset(price->MoneyTypeIcon));
    m_MoneyText->SetText(Format("{0}", price->Num));
  }
  m_Desc->SetText(Localize(change->DescIndex, Format("{0}", change->value)));
}

// Lights only its own icon. The callback leads to SetSelectedIcon, which puts out the others.
void PveAttributeAward::AttributeAwardItem::OnSelected() {
  if (!m_Obj) return;
  m_SelectedIcon->SetActive(true);
  if (m_Action) m_Action(m_Index);
}

void PveAttributeAward::AttributeAwardItem::NotSeleted() {
  if (m_Obj) m_SelectedIcon->SetActive(false);
}

void PveAttributeAward::AttributeAwardItem::Hide() {
  NotSeleted();
  m_Action = nullptr;
  if (m_Obj) m_Obj->SetActive(false);
}

// The award

void PveAttributeAward::Init(const Collected<PveAttributeAwardView, SceneObject, RectTransform>& section) {
  m_Obj = section.Object();
  m_Obj->SetActive(false);
  const PveAttributeAwardView& view = section.Keys;
  // The loop below indexes both arrays up to ObjCount, so a template with another number of
  // choices must fail at compile time.
  static_assert(std::tuple_size_v<decltype(view.AttributeAwardItem)> == ObjCount,
                "the section's template holds three choices");
  for (int k = 0; k < ObjCount; ++k) m_AttributeAwardItems[k].Init(view.AttributeAwardItem[k]);
  view.OKBtn->OnClick.Set(Action(this, &PveAttributeAward::OnOk));
}

// The table's chain: the daughter's first behaviour group, its rolls, and the first entry of each roll's weights.
std::vector<int> PveAttributeAward::PriceIds() {
  std::vector<int> ids;
  const auto entity = TableMgr::GetDataRow<DREntity>(pve::kSeaDaughterId);
  const auto group = entity && !entity->behaviorGroupIds.empty()
                         ? TableMgr::GetDataRow<DRBehaviorgroup>(entity->behaviorGroupIds.front().BehaviorGroupId)
                         : nullptr;
  if (!group) {
    Log::Error("The sea daughter's prices are missing: no behaviour group under entity {0}", pve::kSeaDaughterId);
    return ids;
  }
  for (int k = 0; k < ObjCount && k < static_cast<int>(group->behaviorGroups.size()); ++k) {
    const auto weights = TableMgr::GetDataRow<DRLootweight>(group->behaviorGroups[k].Randid);
    if (!weights || weights->lootweight.empty()) {
      Log::Error("The sea daughter's price {0} has no weights row", k);
      // Stops instead of skipping. If roll 1 were skipped, the price of roll 2 would move to the
      // second blessing.
      break;
    }
    ids.push_back(weights->lootweight.front().Id);
  }
  return ids;
}

void PveAttributeAward::SetAttributeItem(pve::EntityBase& entity, int /*tableId*/,
                                         OrderedMap<std::string, int>& additiveDic, const Delegate<void(int)>& action) {
  m_Obj->SetActive(true);
  m_Action = action;
  // Only the address is kept and OnOk writes through it, so the caller's map must outlive the
  // offer.
  m_AdditiveDic = &additiveDic;
  m_Entity = &entity;
  // Forgets the choice of an earlier offer, so OnOk asks for a new one.
  m_Index = -1;
  m_Behaviors.clear();
  for (const auto& group : entity.Behaviors().GetBehaviorGroups(BehaviorGroupEvent::NPCAttChange)) {
    // Only the first behaviour of each group is offered, and empty groups are passed over.
    if (group && !group->GetBehaviors().empty()) m_Behaviors.push_back(group->GetBehaviors().front());
  }
  m_PriceIds = PriceIds();
  // A blessing needs both its offer and its price; what lacks one is not offered.
  const int offered =
      std::min<int>({ObjCount, static_cast<int>(m_Behaviors.size()), static_cast<int>(m_PriceIds.size())});
  if (offered < ObjCount) {
    Log::Warning("The sea daughter offers {0} blessings of {1}", offered, ObjCount);
  }
  // Both lists are cut to the same length, so one index is valid in either. Three behaviours with
  // two prices leave two blessings, and the third choice is hidden.
  m_Behaviors.resize(offered);
  m_PriceIds.resize(offered);
  for (int k = 0; k < ObjCount; ++k) {
    if (k < offered) {
      m_AttributeAwardItems[k].SetItemInfo(m_Behaviors[k], m_PriceIds[k],
                                           Delegate<void(int)>(this, &PveAttributeAward::SetSelectedIcon), k);
    } else {
      m_AttributeAwardItems[k].Hide();
    }
  }
}

void PveAttributeAward::SetSelectedIcon(int index) {
  // Checked against the price list, which ClearList empties, so a tap after a purchase selects
  // nothing.
  if (index < 0 || index >= static_cast<int>(m_PriceIds.size())) return;
  m_Index = index;
  for (int k = 0; k < ObjCount; ++k) {
    if (k != index) m_AttributeAwardItems[k].NotSeleted();
  }
  const auto price = TableMgr::GetDataRow<DRPrice>(m_PriceIds[index]);
  m_MoneyValue = price ? price->Num : 0;
}

// Despite its name this also takes the coins, so each call that returns true is a payment. A hero
// with 80 coins facing a price of 100 gets the tip and keeps them, while exactly 100 is enough.
bool PveAttributeAward::IsCanBuy() {
  const auto run = m_Entity ? m_Entity->pve : nullptr;
  const auto hero = run ? run->GetHero() : nullptr;
  if (!hero) return false;
  const int coins = hero->GetFinalAttribute(AttributeDefine::AncientCoins);
  if (coins < m_MoneyValue) {
    pve::PopTipBehavior::ClientPopLocalizedTip(*run, "UIPvePopupTips2");
    return false;
  }
  hero->Attributes().SubtractAttribute(AttributeDefine::AncientCoins, m_MoneyValue);
  AttributeChangeBehavior::ClientAttributeChange(
      *run, hero->serialId, AttributeDefine::AncientCoins, hero->GetFinalAttribute(AttributeDefine::AncientCoins),
      m_MoneyValue, {.attributeChangeReasonType = pve::AttributeChangeReasonType::ProfessionCollege});
  return true;
}

void PveAttributeAward::OnOk() {
  if (!m_Entity || !m_Entity->pve) return;
  pve::Pve& run = *m_Entity->pve;
  // Also catches an offer that was cleared, since m_Behaviors is then empty.
  if (m_Index < 0 || m_Index >= static_cast<int>(m_Behaviors.size())) {
    return pve::PopTipBehavior::ClientPopLocalizedTip(run, "UIPrefabShopDes2");
  }
  // The last test before anything changes, because it charges the hero.
  if (!IsCanBuy()) return;
  // Held by its own reference, since the groups are emptied next and ClearList drops the list it
  // came from.
  const Ref<pve::BehaviorBase> chosen = m_Behaviors[m_Index];
  const auto& groups = m_Entity->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::NPCAttChange);
  for (const auto& group : groups) group->RemoveBehavior();
  if (!groups.empty()) {
    // The first group now holds the bought blessing followed by the farewell behaviours. The
    // message below carries only the daughter's serial id, so the choice reaches the run through
    // her groups.
    groups.front()->AddBehavior(chosen);
    for (const int id : kFarewellBehaviours)
      groups.front()->AddBehavior(pve::EntityHelper::CreateBehavior(*m_Entity, id));
  }
  run.Inputs().SendNpcAttChangeToPve(m_Entity->serialId);
  if (const auto change = FirstChange(chosen); change && m_AdditiveDic) {
    (*m_AdditiveDic)[Localize(change->DescIndex).Source()] += change->value;
  }
  // Read before the callback, so whatever the host does to the map there cannot alter the answer.
  const bool bought = m_AdditiveDic && !m_AdditiveDic->empty();
  ClearList();
  m_Index = -1;
  // Called once the offer is cleared, so a host that asks during the callback finds nothing chosen
  // and nothing offered.
  if (m_Action) m_Action(-1);
  if (bought) {
    EAAdditiveAttributeEvent::Fire({.IsAdditive = true});
  }
}

// Drops the choice and the offer without buying. The section itself is not hidden here.
void PveAttributeAward::OnCloseAwardUI() {
  m_Index = -1;
  ClearList();
}

// Leaves m_Index alone, so both callers reset it themselves.
void PveAttributeAward::ClearList() {
  for (auto& item : m_AttributeAwardItems) item.NotSeleted();
  m_Behaviors.clear();
  m_PriceIds.clear();
}

}  // namespace velmora
