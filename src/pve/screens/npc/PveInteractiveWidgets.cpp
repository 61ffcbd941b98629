/*
 * Shows what an NPC offers, as cells to pick from and as detail sections for the store, the
 * blessing, rummaging and the college with its overlay of levels. A tapped cell passes its TableId
 * to the callback it was given. A detail section is bound by Init, then given an entry to
 * remember, and its click handler works from that remembered state, so the order is Init, set,
 * click. Where coins are involved, the price on the cell and the price tested on the click both go
 * through Reduced with the same channel, which keeps them equal.
 */
#include "pve/screens/npc/PveInteractiveWidgets.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRPrice.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRProfessionattribute.h"
#include "data/rows/DRSuit.h"
#include "dungeon/behaviours/Behavior.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/rules/GlobalInterfaceHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using pve::AttributeChangeBehavior;
using pve::AttributeDefine;
using pve::BehaviorGroupEvent;
using pve::ConsumeCoinsChannel;

// What a visited NPC does once it has served: its farewell, and leaving the board.
constexpr int kFarewellBehaviours[] = {1050001, 1110001};
// A suit piece in a store is shown greyed, as a suit that is not complete.
constexpr Color kSuitNotTogether{155 / 255.0f, 139 / 255.0f, 106 / 255.0f, 1};
// The same colour as kSuitNotTogether in hex: 9b is 155, 8b is 139 and 6a is 106. Change both
// together, since one colours the suit's attributes and the other its traits.
constexpr const char* kSuitNotTogetherStr = "#9b8b6a";
// This is searched for literally in the attribute text. If that text is written with another
// colour, the replacement finds nothing and the suit keeps its normal look.
constexpr const char* kSuitAttributeColour = "#7B5644FF";

// Without a hero there is nothing to reduce the price by, so the full price comes back.
int Reduced(pve::Pve& run, ConsumeCoinsChannel channel, int price) {
  const auto hero = run.GetHero();
  return hero ? pve::GlobalInterfaceHelper::GetReducingConsumptionCoins(*hero, channel, price, false) : price;
}

// A missing hero counts as having 0 coins, so any price above 0 is refused.
int CoinsOf(pve::Pve& run) {
  const auto hero = run.GetHero();
  return hero ? hero->GetFinalAttribute(AttributeDefine::AncientCoins) : 0;
}

// Null for a missing behaviour, one of another kind, or one without parameters, so callers need a
// single test. The result points into the behaviour, which must be kept alive while it is used.
const pve::AttributeChangeParam* FirstChange(const Ref<pve::BehaviorBase>& behaviour) {
  const auto change = behaviour ? behaviour.As<AttributeChangeBehavior>() : nullptr;
  return change && !change->attributeChangeParams.empty() ? &change->attributeChangeParams.front() : nullptr;
}

// The lookup returns a card or fills prop instead. The card wins, then the prop, and an id known
// to neither gives an empty name.
std::string CardName(int tableId) {
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  return card ? card->Name.Val() : prop ? prop->Name.Val() : "";
}

std::string CardDesc(int tableId) {
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  return card ? card->Des.Val() : prop ? prop->Des.Val() : "";
}

// The cast matters for text outside ASCII: its bytes can be negative as plain char, and
// std::isspace is undefined for those.
std::string TrimEnd(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// The seven rows of a level's description, hidden. The college and the overlay of levels each hold a set, of the
// same keys.
template <class Keys>
std::vector<CollegeDescRow> DescRows(const Keys& view) {
  static_assert(std::tuple_size_v<decltype(view.DescItem)> == InteractiveCollege::m_MaxCount,
                "the templates hold seven rows of description");
  std::vector<CollegeDescRow> rows;
  for (const auto& item : view.DescItem) {
    // A slot without an object still takes its place in the list, which is why the users of a row
    // test it before touching it.
    rows.push_back({item.Object(), item.Keys.CollegeAttDescText});
    if (item.Object()) item.Object()->SetActive(false);
  }
  return rows;
}

}  // namespace

// Rows

void CollegeDescItem::OnShowAttInfo(const std::string& desc) {
  if (!m_Row.row) return;
  m_Row.row->SetActive(true);
  m_Row.text->SetText(Markup::OfGameString(desc));
}

void CollegeDescItem::ClearObj() {
  if (m_Row.row) m_Row.row->SetActive(false);
}

// A cell

PveItemCell::PveItemCell(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // The listener is added once per cell. Reset and the Set methods change what a tap reports, not
  // who listens.
  Object()->GetComponent<CommonButton>()->OnClick.Add(this, &PveItemCell::OnSelectedItemCell);
}

// Makes a reused cell inert: without a run and a callback a tap does nothing until the next Set
// method. CollegeRoot is not touched here, as each of the Set...Info methods puts it right itself.
void PveItemCell::Reset() {
  ShowSelectedIcon(false);
  TableId = 0;
  m_Action = nullptr;
  m_Pve = nullptr;
  m_View.CostRoot.Object()->SetActive(false);
  m_View.ItemCellNameText->SetText("");
}

void PveItemCell::SetCost(int value) {
  m_View.CostRoot.Object()->SetActive(true);
  m_View.CostText->SetText(Format("{0}", value));
}

void PveItemCell::SetStoreInfo(const pve::PveStoreItemInfo& offer, pve::Pve& run, const Delegate<void(int)>& callback) {
  m_View.CollegeRoot.Object()->SetActive(false);
  m_Pve = &run;
  m_Action = callback;
  // Despite its name this holds the item's serialId here, the number the store event also uses. An
  // offer without an item gives 0.
  TableId = offer.itemEntity ? offer.itemEntity->serialId : 0;
  m_View.ItemCellNameText->SetText(CardName(offer.itemTableId));
  Utility::SetSprite(m_View.ItemIcon, EntityClientHelper::GetEntityIconPath(offer.itemTableId));
  SetCost(Reduced(run, ConsumeCoinsChannel::Store, offer.price));
}

void PveItemCell::SetAttAdditiveInfo(const Ref<pve::BehaviorBase>& behaviour, int priceId, pve::Pve& run,
                                     const Delegate<void(int)>& callback, int index) {
  m_View.CollegeRoot.Object()->SetActive(false);
  // For a blessing the callback receives the position in the offer, not a table id.
  TableId = index;
  const auto change = FirstChange(behaviour);
  // Leaving before the callback is stored means that a cell fresh from Reset cannot be picked when
  // its behaviour changes no attribute.
  if (!change) {
    m_View.CostRoot.Object()->SetActive(false);
    return;
  }
  m_Action = callback;
  m_Pve = &run;
  Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetANewUiAsset(change->IconName));
  const auto price = TableMgr::GetDataRow<DRPrice>(priceId);
  SetCost(Reduced(run, ConsumeCoinsChannel::All, price ? price->Num : 0));
  m_View.ItemCellNameText->SetText(Localize(change->DescIndex, Format("{0}", change->value)));
}

void PveItemCell::SetRummagingInfo(int index, pve::Pve& run, const Delegate<void(int)>& callback) {
  static constexpr const char* kIcons[] = {"SlgBuildingView_290_Texture", "SlgBuildingView_291_Texture",
                                           "SlgBuildingView_292_Texture"};
  TableId = index;
  m_Pve = &run;
  m_Action = callback;
  m_View.CostRoot.Object()->SetActive(false);
  m_View.CollegeRoot.Object()->SetActive(false);
  // kIcons has three entries, so kPlaces must not grow past three without a new icon. An index
  // outside the range leaves the icon and name as they were.
  if (index < 0 || index >= InteractiveRummaging::kPlaces) return;
  Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetANewUiAsset(kIcons[index]));
  m_View.ItemCellNameText->SetText(Localize(InteractiveRummaging::TitleKey(index)));
}

void PveItemCell::SetProfessionInfo(int professionId, pve::Pve& run, const Delegate<void(int)>& callback) {
  // The run has to be stored first, because both calls below look up the hero through it.
  m_Pve = &run;
  TableId = professionId;
  m_Action = callback;
  SetProfessionRes(professionId);
  OnShowMark(professionId);
}

void PveItemCell::SetProfessionRes(int professionId) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  if (!profession) return Log::Error("The college offers profession {0}, which has no row", professionId);
  // The icon and name are reached in three steps: the profession's row leads to an attribute row,
  // and its AvatarId to the card. If a step is missing, the old icon and name stay, but the cost
  // is still worked out.
  const auto start = TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionId);
  const auto card = start ? TableMgr::GetDataRow<DRAvatarcards>(start->AvatarId) : nullptr;
  if (card) {
    Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetPveProfessionIcon(card->Texture));
    m_View.ItemCellNameText->SetText(card->Name);
  }
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  const auto owned = hero ? hero->GetProfessionById(professionId) : nullptr;
  // A new profession costs its own Cost, an owned one the Cost of its next level, and one at its
  // last level has no cost. With a Cost of 50 and a next level at 80, the cell starts from 50
  // until it is learnt and from 80 afterwards, before any reduction.
  std::optional<int> cost = profession->Cost;
  if (owned) {
    const auto next = TableMgr::GetDataRow<DRProfessionattribute>(owned->nextProfessionAttributeTableId);
    cost = next ? std::optional<int>(next->Cost) : std::nullopt;
  }
  // At the last level the cost display is left alone, so it is the earlier Reset that keeps it
  // hidden.
  if (cost && m_Pve) SetCost(Reduced(*m_Pve, ConsumeCoinsChannel::Profession, *cost));
}

// An owned profession is marked as a level-up and any other as new. With no hero it counts as new.
void PveItemCell::OnShowMark(int professionId) {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  const bool owned = hero && hero->GetProfessionById(professionId);
  m_View.CollegeRoot.Object()->SetActive(true);
  m_View.LevelUp.Object()->SetActive(owned);
  m_View.NewIcon.Object()->SetActive(!owned);
}

void PveItemCell::OnSelectedItemCell() {
  // Tapping the cell that is already selected does not run the callback a second time.
  if (m_View.SelectedIcon.Object()->ActiveSelf()) return;
  if (m_Pve && m_Action) m_Action(TableId);
}

void PveItemCell::ShowSelectedIcon(bool isShow) { m_View.SelectedIcon.Object()->SetActive(isShow); }

// The store

void InteractiveStore::Init(const decltype(PveInteractiveItemView::Store)& element) { m_View = element.Keys; }

void InteractiveStore::SetStoreInfo(const pve::PveStoreItemInfo& offer, pve::Pve& run) {
  m_Pve = &run;
  m_StoreItemInfo = offer;
  m_TableId = offer.itemTableId;
  m_View.StoreTitle->SetText(CardName(m_TableId));
  m_View.StoreDescText->SetText(TrimEnd(CardDesc(m_TableId)));
  // A scroll makes do with its title and description, so the attribute view is hidden; equipment
  // fills that view through RefreshInfo.
  switch (pve::EntityHelper::GetEntityType(m_TableId)) {
    case pve::EntityType::Scroll: m_View.StoreScrollView->SetActive(false); break;
    case pve::EntityType::Equipment:
      m_View.StoreScrollView->SetActive(true);
      RefreshInfo(offer);
      break;
    default: break;
  }
}

// Equipment has two layouts. A SuitId below 1 means no suit, and the item's own text fills the
// plain view; otherwise that text moves to the suit view, with the suit's attributes and traits
// below it.
void InteractiveStore::RefreshInfo(const pve::PveStoreItemInfo& offer) {
  const Markup text = offer.itemEntity ? RefreshTraitInfo(*offer.itemEntity) : Markup();
  const auto equip = pve::EntityHelper::GetEntityDefineTable<DREquip>(offer.itemTableId);
  if (!equip || equip->SuitId < 1) {
    SetSuitView(false);
    m_View.AttDescText->SetText(text);
    return;
  }
  SetSuitView(true);
  const auto suit = TableMgr::GetDataRow<DRSuit>(equip->SuitId);
  Markup attributes;
  Markup traits;
  if (suit && suit->Attribute >= 1) {
    // The attribute text has its colour written inside it, so the colour is swapped in the source.
    // The trait text is wrapped in the colour as a whole.
    attributes = Markup::OfGameString(ReplaceAll(EntityClientHelper::GetAttributeDesc(suit->Attribute, true).Source(),
                                                 kSuitAttributeColour, kSuitNotTogetherStr));
  }
  if (suit && suit->TraitRandomId >= 1) {
    traits = UIExtension::WithColor(EntityClientHelper::GetTraitDesc(suit->TraitRandomId), kSuitNotTogether);
  }
  m_View.SuitAttDescText->SetText(text);
  m_View.SuitTraitDescText->SetText(Format("{0}{1}{2}"_markup, attributes, "\n", traits));
}

// An attribute id below 1 means the item has none. Each trait adds a line break and its
// description, and empty entries are skipped.
Markup InteractiveStore::RefreshTraitInfo(const pve::ItemBase& entity) {
  const int attributeId = entity.Attributes().GetAttributeTableId();
  if (attributeId < 1 && entity.GetTraits().empty()) return {};
  Markup text = attributeId > 0 ? EntityClientHelper::GetAttributeDesc(attributeId, true) : Markup();
  for (const auto& trait : entity.GetTraits()) {
    if (trait) text += "\n" + EntityClientHelper::GetTraitDesc(trait->tableId);
  }
  return text;
}

void InteractiveStore::SetSuitView(bool isSuit) {
  m_View.HaveSuit->SetActive(isSuit);
  m_View.StoreAttDescView->SetActive(!isSuit);
}

// The core takes the coins and tests everything again; here only the coins are looked at.
void InteractiveStore::OnClickeBuyBtn(const Action& callback) {
  if (!m_Pve || !m_StoreItemInfo) return;
  m_Action = callback;
  const int price = Reduced(*m_Pve, ConsumeCoinsChannel::Store, m_StoreItemInfo->price);
  // Having exactly the price is enough: 30 coins buy an item at 30, while 29 bring up the tip and
  // send nothing.
  if (CoinsOf(*m_Pve) < price) return pve::PopTipBehavior::ClientPopLocalizedTip(*m_Pve, "UIPvePopupTips2");
  SendBuyStoreEvent();
}

// The run is told which item by its serialId, so an offer without an item sends nothing and does
// not run the callback either.
void InteractiveStore::SendBuyStoreEvent() {
  if (!m_Pve || !m_StoreItemInfo || !m_StoreItemInfo->itemEntity) return;
  m_Pve->Inputs().SendOpenStoreFinishClientEvent(true, m_StoreItemInfo->itemEntity->serialId);
  if (m_Action) m_Action();
}

// The sea daughter's blessing

void InteractiveAttAdditive::Init(const decltype(PveInteractiveItemView::AttributeAdditive)& element) {
  m_View = element.Keys;
  m_AttributeItemList.Bind(m_View.AdditiveContent.Object(), m_View.AttributeItem.Object(),
                           {this, &InteractiveAttAdditive::FillAttributeItem});
}

void InteractiveAttAdditive::SetAttAdditiveInfo(pve::EntityBase& npc, const Ref<pve::BehaviorBase>& behaviour,
                                                int priceId, OrderedMap<std::string, int>& additiveDic, pve::Pve& run) {
  const auto change = FirstChange(behaviour);
  if (!change) return;
  m_Entity = &npc;
  m_Behavior = behaviour;
  m_PriceId = priceId;
  // The dictionary is kept by address and written to on purchase, so it has to live as long as
  // this widget can be clicked.
  m_AdditiveDic = &additiveDic;
  m_Pve = &run;
  ClearList();
  // The preview works on a copy, so looking at a blessing does not change the bonuses the player
  // really has.
  OrderedMap<std::string, int> preview = additiveDic;
  // The key is the localized text with its placeholder still unfilled. SendAdditiveAttEvent builds
  // it the same way, so that repeated blessings add up in one row.
  const std::string key = Localize(change->DescIndex).Source();
  m_View.AdditiveTitle->SetText(Localize("DungeonText47"));
  // If the bonus is already owned, its row is marked with the new total: with 10 owned and 5
  // offered, the row reads 10 and the added text is 15. If not, the offer joins the copy as a
  // plain row of 5 with no mark.
  if (const auto found = preview.find(key); found != preview.end()) {
    OnShowAttributeItem(preview, Format("{0}", found->second + change->value), key, false);
  } else {
    preview[key] = change->value;
    OnShowAttributeItem(preview, "", "", false);
  }
}

void InteractiveAttAdditive::OnShowAttributeItem(const OrderedMap<std::string, int>& additiveDic,
                                                 const std::string& addValue, const std::string& isAddStr,
                                                 bool isAddBuff) {
  // The list on its own has no blessing to preview, so no heading of one.
  m_View.AdditiveTitle.Object()->SetActive(!isAddBuff);
  // A list with nothing in it says why, or the player takes it for a fault.
  m_View.AdditiveEmpty.Object()->SetActive(isAddBuff && additiveDic.empty());
  m_Lines.clear();
  for (const auto& [format, amount] : additiveDic) {
    // At most the row whose key equals isAddStr is marked. An empty isAddStr, or the list on its
    // own, marks none.
    const bool marked = !isAddBuff && !isAddStr.empty() && format == isAddStr;
    m_Lines.push_back({.text = FormatList(format, std::array{Format("{0}", amount)}),
                       .added = marked ? addValue : "",
                       .marked = marked});
  }
  m_AttributeItemList.Show(CountOf(m_Lines));
}

void InteractiveAttAdditive::FillAttributeItem(Row& item, int index) {
  const Line& line = m_Lines.at(index);
  item.OnShowAttDesc(line.text, line.added, line.marked);
}

void InteractiveAttAdditive::OnClickAttAdditive(const Action& callback) {
  if (!m_Pve || !m_Entity) return;
  m_Action = callback;
  const auto price = TableMgr::GetDataRow<DRPrice>(m_PriceId);
  // The reduced price is kept in a member because ChangeAttribute subtracts this same amount after
  // the test has passed.
  m_MoneyValue = Reduced(*m_Pve, ConsumeCoinsChannel::All, price ? price->Num : 0);
  if (CoinsOf(*m_Pve) < m_MoneyValue) return pve::PopTipBehavior::ClientPopLocalizedTip(*m_Pve, "UIPvePopupTips2");
  SendAdditiveAttEvent();
}

// The order matters. The coins are taken, the NPC's groups are emptied and given the chosen
// blessing, and after that the run is told of the change, so it finds the new behaviours in place.
// The click handler has already made sure of the run and the NPC, which are used here without a
// test.
void InteractiveAttAdditive::SendAdditiveAttEvent() {
  ChangeAttribute();
  const auto& groups = m_Entity->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::NPCAttChange);
  // This empties the groups without removing them from the list, so the first one can be filled
  // again below.
  for (const auto& group : groups) group->RemoveBehavior();
  if (!groups.empty()) {
    groups.front()->AddBehavior(m_Behavior);
    for (const int id : kFarewellBehaviours)
      groups.front()->AddBehavior(pve::EntityHelper::CreateBehavior(*m_Entity, id));
  }
  m_Pve->Inputs().SendNpcAttChangeToPve(m_Entity->serialId);
  // Now the real dictionary gets the amount that SetAttAdditiveInfo added to its copy.
  if (const auto change = FirstChange(m_Behavior); change && m_AdditiveDic) {
    (*m_AdditiveDic)[Localize(change->DescIndex).Source()] += change->value;
  }
  // Fired after the total is updated, so that listeners who read the dictionary see the new
  // amount.
  if (m_AdditiveDic && !m_AdditiveDic->empty()) EAAdditiveAttributeEvent::Fire({.IsAdditive = true});
  // A purchase also ends with false and -1, because the blessing itself went out through the NPC
  // event above.
  m_Pve->Inputs().SendInteractivePanelFinishEventToPve(false, -1);
  if (m_Action) m_Action();
}

void InteractiveAttAdditive::ChangeAttribute() {
  const auto hero = m_Pve->GetHero();
  if (!hero) return;
  // Subtracting comes first, since the next call reports the balance that is left: with 100 coins
  // and a price of 30 it passes 70 and 30.
  hero->Attributes().SubtractAttribute(AttributeDefine::AncientCoins, m_MoneyValue);
  AttributeChangeBehavior::ClientAttributeChange(
      *m_Pve, hero->serialId, AttributeDefine::AncientCoins, hero->GetFinalAttribute(AttributeDefine::AncientCoins),
      m_MoneyValue, {.attributeChangeReasonType = pve::AttributeChangeReasonType::ProfessionCollege});
}

// Rows and lines are dropped together, as a row looks up its line by index.
void InteractiveAttAdditive::ClearList() {
  m_AttributeItemList.Clear();
  m_Lines.clear();
}

// Rummaging

std::string InteractiveRummaging::TitleKey(int index) { return Format("DungeonText{0}", 54 + index); }

void InteractiveRummaging::Init(const decltype(PveInteractiveItemView::Rummaging)& element) { m_View = element.Keys; }

void InteractiveRummaging::SetRummagingInfo(pve::EntityBase& entity, int index) {
  m_Entity = &entity;
  if (index < 0 || index >= kPlaces) return;
  m_View.RummagingTitle->SetText(Localize(TitleKey(index)));
  // Titles start at 54 and descriptions at 57, so index 1 uses DungeonText55 and DungeonText58. A
  // fourth place would give its title the key of the first description.
  m_View.RummagingDesc->SetText(Localize(Format("DungeonText{0}", 57 + index)));
}

// Nothing is sent from here. The farewell joins the first group of behaviours for a click and,
// unlike with a blessing, what the group already holds is kept.
void InteractiveRummaging::OnClickRummaging() {
  if (!m_Entity) return;
  const auto& groups = m_Entity->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click);
  if (groups.empty()) return Log::Warning("The searched {0} has nothing to do when tapped", m_Entity->tableId);
  for (const int id : kFarewellBehaviours)
    groups.front()->AddBehavior(pve::EntityHelper::CreateBehavior(*m_Entity, id));
}

// The profession's levels

void PveOpenProfessionDetailInfo::Init(const decltype(PveInteractiveItemView::ProfessionDetail)& element) {
  m_Obj = element.Object();
  m_View = element.Keys;
  m_Obj->SetActive(false);
  m_LvObjList = DescRows(m_View);
  // The three lambdas hold a bare this pointer, so this object must not move or be destroyed while
  // its buttons can still be tapped.
  m_View.RightPageButton->OnClick.Set(Action(kUnowned, [this] { OnClickRightBtn(); }));
  m_View.LeftPageButton->OnClick.Set(Action(kUnowned, [this] { OnClickLeftBtn(); }));
  m_View.UIBg->OnClick.Set(Action(kUnowned, [this] { CloseUI(); }));
}

void PveOpenProfessionDetailInfo::OpenDetailInfo(pve::Pve& pve, int professionId) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  if (!profession) return Log::Error("No profession {0} to show", professionId);
  SetTitle(professionId);
  m_ProfessionId = professionId;
  m_Obj->SetActive(true);
  const auto hero = pve.GetHero();
  const auto owned = hero ? hero->GetProfessionById(professionId) : nullptr;
  // Levels are walked by row id, so the ids from ProfessionMin to ProfessionMax have to be
  // consecutive, one for each level.
  m_MaxAttId = profession->ProfessionMax;
  m_MinAttId = profession->ProfessionMin;
  // A profession at its last level has no next one: its last is shown.
  m_IdIndex = owned ? std::clamp(owned->nextProfessionAttributeTableId, m_MinAttId, m_MaxAttId) : m_MinAttId;
  // OnSetDescItem appends rows and hides none, so whatever the last profession showed has to be
  // cleared first.
  ClearObjs();
  SetProfessionDesc(m_IdIndex);
  SetSwitchBtn();
}

void PveOpenProfessionDetailInfo::SetTitle(int professionId) {
  const auto card = pve::EntityHelper::GetProfessionAvatarcardsById(professionId);
  m_View.Title->SetText(card ? card->Name.Val() : "");
}

void PveOpenProfessionDetailInfo::SetProfessionDesc(int idIndex) {
  const auto level = TableMgr::GetDataRow<DRProfessionattribute>(idIndex);
  m_View.LevelText->SetText(Format("Lv.{0}", level ? level->ProfessionLv : 0));
  InteractiveCollege::OnSetDescItem(EntityClientHelper::GetProfessionDescInCollege(m_ProfessionId, idIndex),
                                    m_LvObjList, m_DescList);
}

// With levels from 11 to 13, the first page has just the right button, 12 has both and 13 just the
// left. A profession with a single level has neither.
void PveOpenProfessionDetailInfo::SetSwitchBtn() {
  m_View.RightPageButton.Object()->SetActive(m_IdIndex < m_MaxAttId);
  m_View.LeftPageButton.Object()->SetActive(m_MinAttId < m_IdIndex);
}

void PveOpenProfessionDetailInfo::OnClickRightBtn() {
  if (m_IdIndex >= m_MaxAttId) return;
  // Clearing comes before the new text: a level with two lines shown after one with five would
  // otherwise keep three old lines below it.
  ClearObjs();
  ++m_IdIndex;
  SetSwitchBtn();
  SetProfessionDesc(m_IdIndex);
}

void PveOpenProfessionDetailInfo::OnClickLeftBtn() {
  if (m_IdIndex <= m_MinAttId) return;
  ClearObjs();
  --m_IdIndex;
  SetSwitchBtn();
  SetProfessionDesc(m_IdIndex);
}

// Hides the rows in use and forgets them; the template rows in m_LvObjList stay for the next
// description.
void PveOpenProfessionDetailInfo::ClearObjs() {
  for (CollegeDescItem& row : m_DescList) row.ClearObj();
  m_DescList.clear();
}

void PveOpenProfessionDetailInfo::CloseUI() {
  m_Obj->SetActive(false);
  ClearObjs();
}

// The college

void InteractiveCollege::Init(const decltype(PveInteractiveItemView::College)& element) {
  m_View = element.Keys;
  m_NextLvObjList = DescRows(m_View);
  m_View.OpenDetailBtn->OnClick.Set(Action(kUnowned, [this] { OnOpenDetail(); }));
}

// The overlay lies outside the college's own element, so it is bound separately. This has to
// happen before OnOpenDetail can be used.
void InteractiveCollege::InitDetail(const decltype(PveInteractiveItemView::ProfessionDetail)& overlay) {
  m_DetailInfo.Init(overlay);
}

void InteractiveCollege::SetProfessionInfo(int professionId, pve::Pve& pve) {
  m_ProfessionId = professionId;
  m_Pve = &pve;
  const auto card = pve::EntityHelper::GetProfessionAvatarcardsById(professionId);
  m_View.CollegeTitle->SetText(card ? card->Name.Val() : "");
  OnShowAttribute();
}

// Shows what the next payment would bring: the first level for a profession not yet owned, the
// next level for an owned one, and the current level once there is no next. An owned profession
// whose next row is level 3 therefore reads "Lv.3".
void InteractiveCollege::OnShowAttribute() {
  // This hides every template row and not just the ones in m_DescList, so the list can simply be
  // emptied afterwards.
  SetLvObjHide();
  m_DescList.clear();
  const auto profession = TableMgr::GetDataRow<DRProfession>(m_ProfessionId);
  if (!profession || !m_Pve) return;
  const auto hero = m_Pve->GetHero();
  const auto owned = hero ? hero->GetProfessionById(m_ProfessionId) : nullptr;
  int row = profession->ProfessionMin;
  int level = 1;
  if (owned) {
    const auto next = TableMgr::GetDataRow<DRProfessionattribute>(owned->nextProfessionAttributeTableId);
    if (next) {
      row = next->Id;
      level = next->ProfessionLv;
    } else {
      // At its last level: what it does now is all there is to show.
      Log::Warning("Profession {0} has no level beyond row {1}", m_ProfessionId, owned->professionAttributeTableId);
      row = owned->professionAttributeTableId;
      level = owned->professionLevel;
    }
  }
  m_View.nextLevelText->SetText(Format("Lv.{0}", level));
  OnSetDescItem(EntityClientHelper::GetProfessionDescInCollege(m_ProfessionId, row), m_NextLvObjList, m_DescList);
}

void InteractiveCollege::OnSetDescItem(const Markup& text, const std::vector<CollegeDescRow>& rows,
                                       std::vector<CollegeDescItem>& shown) {
  // A line of the description, cut where the game's text breaks it.
  const auto lines = Split(text.Source(), '\n');
  // The shorter side decides. Nine lines on seven rows lose the last two, while four lines use the
  // first four rows and leave the rest as the caller had them, hidden if it cleared them first.
  const size_t count = std::min(lines.size(), rows.size());
  for (size_t index = 0; index < count; ++index) {
    CollegeDescItem& item = shown.emplace_back();
    item.Init(rows[index]);
    item.OnShowAttInfo(lines[index]);
  }
}

void InteractiveCollege::SetLvObjHide() {
  for (const CollegeDescRow& row : m_NextLvObjList) {
    if (row.row) row.row->SetActive(false);
  }
}

// Learning and levelling up share this handler. Each failed test returns before the event and the
// callback, so the caller hears back when a request was really sent. The coins are compared here
// but not taken.
void InteractiveCollege::OnClickStudy(const Action& action) {
  if (!m_Pve) return;
  m_Action = action;
  const auto hero = m_Pve->GetHero();
  const auto profession = TableMgr::GetDataRow<DRProfession>(m_ProfessionId);
  if (!hero || !profession) return;
  const auto owned = hero->GetProfessionById(m_ProfessionId);
  int cost = 0;
  if (owned) {
    const auto next = TableMgr::GetDataRow<DRProfessionattribute>(owned->nextProfessionAttributeTableId);
    if (!next) return Log::Warning("Profession {0} is at its last level", m_ProfessionId);
    cost = Reduced(*m_Pve, ConsumeCoinsChannel::Profession, next->Cost);
  } else {
    // Room for one more profession is asked about when learning a new one; a level-up adds none
    // and skips the test.
    if (!hero->IsCanAddProfession()) return pve::PopTipBehavior::ClientPopLocalizedTip(*m_Pve, "UIPvePopupTips3");
    cost = Reduced(*m_Pve, ConsumeCoinsChannel::Profession, profession->Cost);
  }
  if (CoinsOf(*m_Pve) < cost) return pve::PopTipBehavior::ClientPopLocalizedTip(*m_Pve, "UIPvePopupTips2");
  owned ? SendUpEvent() : SendStudyEvent();
  if (m_Action) m_Action();
  ClearObjs();
}

// Learning is sent as true and false around the id, and levelling up as the reverse, so exactly
// one of the two flags is set. Both senders rely on OnClickStudy having tested the run.
void InteractiveCollege::SendStudyEvent() {
  m_Pve->Inputs().SendOpenCollegeFinishClientEvent(true, m_ProfessionId, false);
}

void InteractiveCollege::SendUpEvent() {
  m_Pve->Inputs().SendOpenCollegeFinishClientEvent(false, m_ProfessionId, true);
}

void InteractiveCollege::ClearObjs() {
  for (CollegeDescItem& row : m_DescList) row.ClearObj();
  m_DescList.clear();
}

void InteractiveCollege::OnOpenDetail() {
  if (m_Pve) m_DetailInfo.OpenDetailInfo(*m_Pve, m_ProfessionId);
}

}  // namespace velmora
