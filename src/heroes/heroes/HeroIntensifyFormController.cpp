/*
 * Runs the screen on which a hero's required items are equipped, composed or looked up until the
 * next title can be conferred. ShowCostTypeItems rebuilds the item list from the hero's state and
 * selects the first row; LoadIntensifyItem puts one item in the middle with its materials, and
 * CheckBtnStatus derives the single action that OnEquip carries out. Clicking a material drills
 * into it and pushes the item it came from on a back stack, which a click on the middle item pops.
 * Requests go to the models, and the screen refreshes when their events arrive and the matching
 * effects have finished playing.
 */
#include "heroes/heroes/HeroIntensifyFormController.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRConferringcomposeitem.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/effects/TimedEffects.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

using State = CostTypeItem::CostItemState;

constexpr float m_Duration = 0.3f;
constexpr float kGatherSeconds = 0.5f;
// Copy i sets off 0.1 * i seconds late: the third starts at 0.2 and lands at 0.7.
constexpr float kGatherStagger = 0.1f;
constexpr float kGatherScaleSeconds = 1;
constexpr float kCefengDelay = 0.4f;
// The three AttributeType values this screen has labels for; entries of other types are passed
// over.
constexpr int kHp = 6000;
constexpr int kAttack = 6001;
constexpr int kWit = 6002;

const UserHeros& Heroes() { return ModelManager::Get<UserHeros>(); }
int64_t Owned(int itemId) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId); }

// The entries of a recipe that name an item.
std::vector<const DRConferringcomposeitem::ConferringComposeItem*> Materials(const DRConferringcomposeitem& recipe) {
  std::vector<const DRConferringcomposeitem::ConferringComposeItem*> materials;
  for (const auto& entry : recipe.conferringComposeItem) {
    // Blank slots and ids without an item row are dropped here, so callers can dereference the row
    // of each entry they get.
    if (entry.ComposeItem > 0 && TableMgr::FindDataRow<DRSlgprop>(entry.ComposeItem)) materials.push_back(&entry);
  }
  return materials;
}

// A recipe that leads back to itself would never end: no chain is longer than the table.
bool ComposeEnough(int composeId, bool deep, size_t depth) {
  // An id of 0 or below means the item has no recipe, which counts as not composable, just like an
  // unknown id.
  const auto recipe = composeId > 0 ? TableMgr::FindDataRow<DRConferringcomposeitem>(composeId) : nullptr;
  if (!recipe || depth > TableMgr::Rows<DRConferringcomposeitem>().size()) return false;
  for (const auto* entry : Materials(*recipe)) {
    if (Owned(entry->ComposeItem) >= entry->ComposeItemNum) continue;
    const auto material = TableMgr::FindDataRow<DRSlgprop>(entry->ComposeItem);
    // Reached only for a short material. Say a recipe needs 2 of an item and the bag holds 1: a
    // shallow check fails at once, while a deep one goes on if that item's own recipe can be met.
    if (!deep || !ComposeEnough(material->ComposeTempletId, true, depth + 1)) return false;
  }
  return true;
}

const char* TypeLabel(int type) {
  switch (type) {
    case 13: return "SLGUIPrefabConferringName13";
    case 14: return "SLGUIPrefabConferringName14";
    case 15: return "SLGUIPrefabConferringName15";
    case 16: return "SLGUIPrefabConferringName16";
    default: return nullptr;
  }
}

}  // namespace

CostTypeItem::CostTypeItem(ListCell& cell) : ListRow(cell), m_Go(cell.transform()) { m_View.Bind(RC()); }

void CostTypeItem::SetData(const DRSlgprop& item, CostItemState state) {
  // Set before the cell is popped, because the callback below reads State to decide whether to
  // grey the icon.
  State = state;
  CostProp = &item;
  Id = item.Id;
  const char* label = TypeLabel(item.Type);
  m_View.LabType->SetText(label ? Localize(label) : Markup());
  UIEntityBase::Pop<SlgBagPropNew>(WhileShown(),
                                   SlgBagPropNew::Param{.Id = item.Id,
                                                        .ClilckAction = {this, [this](SlgBagPropNew&) { ClickItem(); }},
                                                        .GoodsType = LootGoodsType::Slgprop},
                                   {this, [this](SlgBagPropNew& cell) {
                                      cell.SetParent(m_View.ItemParent.Object());
                                      cell.SetGray(State == State::NotEnough);
                                    }});
  CheckStatus();
  // Besides hiding the effect, this replaces any finish callback left from the row's previous use
  // with an empty one.
  SetEffectVisible(false);
  m_Go->SetActive(true);
  SetSelect(false);
}

void CostTypeItem::CheckStatus() {
  m_View.CanAdd.Object()->SetActive(State == State::CanAdd || State == State::CanCompose);
  m_View.CanNot.Object()->SetActive(State == State::NotEnough);
}

void CostTypeItem::ClickItem() {
  // An equipped item can't be selected, so it never becomes the current item through a click.
  if (State != State::Equipped && CostProp) OnClick(*CostProp);
}

void CostTypeItem::SetEffectVisible(bool visible, Action finish) {
  const auto effect = m_View.EFF_CeFeng.Object();
  // Switched off first so that an effect already showing starts over, and the callback is in place
  // before it is switched on again.
  effect->SetActive(false);
  if (const auto duration = effect->GetComponent<UIEffectDuration>()) duration->onFinish = std::move(finish);
  effect->SetActive(visible);
}

IntensifyItem::IntensifyItem(const Handle<SceneObject>& go) : m_Go(go) {
  m_View.Bind(*go->GetComponent<ReferenceCollector>());
}

void IntensifyItem::SetData(const DRSlgprop& item) {
  Item = &item;
  Id = item.Id;
  // The cell is reused while the row lives. After Dispose it is null, and the next SetData pops a
  // new one.
  if (!m_Cell) {
    m_Cell = UIEntityBase::Pop<SlgBagPropNew>(
        SlgBagPropNew::Param{.Id = item.Id,
                             .ClilckAction = {this, [this](SlgBagPropNew&) { ClickItem(); }},
                             .GoodsType = LootGoodsType::Slgprop},
        {this, [this](SlgBagPropNew& cell) { cell.SetParent(m_View.ItemParent.Object()); }});
  } else {
    m_Cell->SetSlgPropBaseInfo(item.Id, false, true);
  }
  m_Go->SetActive(true);
}

void IntensifyItem::SetNum(int64_t owned, int need) {
  // Kept for more than the label: ClickItem passes it on, and the form reads it back when it
  // drills down or reloads the middle item.
  NeedNum = need;
  const auto label = m_View.LabNum;
  label->SetText(Format("{0}/{1}", owned, need));
  label->SetColor(owned < need ? Color::FromBytes(0xE0, 0x58, 0x4A) : Color::White());
}

void IntensifyItem::ClickItem() {
  if (Item) OnClick(*Item, NeedNum);
}

void IntensifyItem::Dispose() {
  m_Go->SetActive(false);
  // The member is emptied before the cell is recycled, so a second Dispose finds nothing to
  // return.
  if (const auto cell = std::exchange(m_Cell, nullptr)) cell->Recycle();
  OnClick = {};
}

HeroIntensifyFormController::HeroIntensifyFormController() = default;
HeroIntensifyFormController::~HeroIntensifyFormController() = default;

HeroIntensifyFormController::Parameters HeroIntensifyFormController::Sample() {
  const auto& heroes = ModelManager::Get<UserHeros>().HerosDict();
  return heroes.empty() ? TableMgr::Rows<DRMainhero>()[0].Id : heroes.begin()->first;
}

bool HeroIntensifyFormController::CheckComposeEnough(int composeId, bool deep) {
  return ComposeEnough(composeId, deep, 0);
}

void HeroIntensifyFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  for (const Handle<SceneObject>& hidden :
       {m_View.Cost.Object(), m_View.ComposeEffect.Object(), m_View.EquipEffect.Object()})
    hidden->SetActive(false);
  // One template serves twice: a clone of it becomes the middle item, and the material list makes
  // its rows from it.
  const auto item = m_View.Item.Object();
  m_CenterItem = std::make_unique<IntensifyItem>(item->Clone(m_View.CenterSlot.Object()));
  m_CostList.Bind(m_View.CostGroup.Object(), m_View.Cost.Object(), {this, &Self::FillCost});
  m_MaterialList.Bind(m_View.ComposeGroup.Object(), item, {this, &Self::FillMaterial});
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.BlackBg->OnClick.Add(this, &Self::Close);
  m_View.BtnEquip->OnClick.Add(this, &Self::OnEquip);
  // These two callbacks stay the same for the life of the form. The one on EquipEffect is set at
  // each equip, since it carries the item's id.
  m_View.ComposeEffect.Object()->GetComponent<UIEffectDuration>()->onFinish = Action(this, &Self::ComposeEffectFinish);
  m_View.CefengEffect.Object()->GetComponent<UIEffectDuration>()->onFinish = Action(this, &Self::CefengEffectFinish);
}

void HeroIntensifyFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto hero = OpenedWith<Parameters>(userData);
  if (!hero) return Close();
  m_Hero = TableMgr::GetDataRow<DRMainhero>(*hero);
  m_CurItem = nullptr;
  m_BackStack.clear();
  WhileOpen().Subscribe<UserHeros::EAHeroEquip>(this, &Self::OnEvtHeroEquip);
  WhileOpen().Subscribe<UserBagModel::EAItemCompose>(this, &Self::OnEvtItemCompose);
  WhileOpen().Subscribe<UserHeros::EAHeroConferring>(this, &Self::OnEAHeroConferring);
  ShowCostTypeItems();
  // Set at each opening because Dispose in OnClose clears it.
  m_CenterItem->OnClick = {this, [this](const DRSlgprop&, int) { RecordBack(); }};
  // The conferring animation hides the list, so a form opened again has to bring it back.
  m_View.CostGroup.Object()->SetActive(true);
  m_View.CefengEffect.Object()->SetActive(false);
  m_View.ComposeEffect.Object()->SetActive(false);
}

void HeroIntensifyFormController::OnClose(const UserData& userData) {
  ClearMaterials();
  ClearCosts();
  m_CenterItem->Dispose();
  UGuiFormController::OnClose(userData);
}

int HeroIntensifyFormController::ConferringId() const {
  if (!m_Hero) return 0;
  const auto hero = Heroes().GetHeroDataById(m_Hero->Id);
  // A hero the player doesn't have yet has no data of its own, so the title id in its table row
  // stands in.
  return hero ? hero->ConferringId : m_Hero->Conferringid;
}

bool HeroIntensifyFormController::NeedsItem(int itemId) const {
  return m_Need && std::ranges::find(m_Need->NeedItem, itemId) != m_Need->NeedItem.end();
}

CostTypeItem::CostItemState HeroIntensifyFormController::CheckItemState(const DRSlgprop& item) const {
  const auto hero = Heroes().GetHeroDataById(m_Hero->Id);
  // Order matters: a worn item counts as Equipped whatever the bag holds, and one in the bag is
  // offered for wearing before its recipe is considered.
  if (hero && hero->HasEquip(item.Id)) return State::Equipped;
  if (Owned(item.Id) >= 1) return State::CanAdd;
  return CheckComposeEnough(item.ComposeTempletId, true) ? State::CanCompose : State::NotEnough;
}

void HeroIntensifyFormController::FillCost(CostTypeItem& row, int index) {
  const Cost& cost = m_Costs.at(index);
  row.SetData(*cost.Item, cost.State);
  row.OnClick = {this, &Self::ShowItems};
  // Rows are collected in the order they are filled, which makes m_CostItems follow the sorted
  // m_Costs.
  m_CostItems.push_back(&row);
}

void HeroIntensifyFormController::FillMaterial(IntensifyItem& row, int index) {
  const auto* entry = m_Materials.at(index);
  // The recipe's materials all have their rows.
  const DRSlgprop& material = *TableMgr::FindDataRow<DRSlgprop>(entry->ComposeItem);
  row.SetData(material);
  row.SetNum(Owned(material.Id), entry->ComposeItemNum);
  row.OnClick = {this, [this, &row](const DRSlgprop& item, int need) { DrillDown(row, item, need); }};
  m_ComposeItems.push_back(&row);
}

void HeroIntensifyFormController::ClearCosts() {
  // These are plain pointers to the list's rows, so they are dropped before the list is cleared.
  m_CostItems.clear();
  m_CostList.Clear();
}

void HeroIntensifyFormController::ClearMaterials() {
  // Each row returns its item cell to the pool before the list lets go of the rows.
  for (IntensifyItem* row : m_ComposeItems) row->Dispose();
  m_ComposeItems.clear();
  m_MaterialList.Clear();
}

void HeroIntensifyFormController::ShowCostTypeItems() {
  ClearCosts();
  // Comes first because it blanks the bonus labels, which LoadIntensifyItem fills again for the
  // selected item.
  CalcEquipedAttr();
  m_Need = TableMgr::FindDataRow<DRConferringneeditem>(ConferringId());
  if (!m_Need) return;
  m_Costs.clear();
  for (const int id : m_Need->NeedItem) {
    const auto item = id > 0 ? TableMgr::FindDataRow<DRSlgprop>(id) : nullptr;
    if (item) m_Costs.push_back({item, CheckItemState(*item)});
  }
  // Sorts by the enum's numbers: CanAdd 0, CanCompose 1, NotEnough 2, Equipped 3. States 3, 2, 0
  // become 0, 2, 3, so the first row is the one nearest to being worn, and an Equipped first row
  // proves that the rest are worn too. Renumbering the enum would break both. Rows in the same
  // state keep the table's order.
  std::ranges::stable_sort(m_Costs, {}, [](const Cost& cost) { return static_cast<int>(cost.State); });
  // FillCost reads m_Costs by index, so the vector must be complete by now. The lines below rely
  // on the rows having been filled when Show returns.
  m_CostList.Show(CountOf(m_Costs));

  // Without a cell there is nothing to choose, as when every item is on.
  const bool allOn = m_CostItems.empty() || m_CostItems.front()->State == State::Equipped;
  m_View.ItemInfo.Object()->SetActive(!allOn);
  m_View.EquipAll.Object()->SetActive(allOn);
  if (allOn) {
    m_CurItem = nullptr;
    // Goes before CheckBtnStatus, which writes a different text to the same label when the hero's
    // level is too low.
    ShowCefengName();
    CheckBtnStatus();
    return;
  }
  ShowItems(*m_CostItems.front()->CostProp);
}

void HeroIntensifyFormController::CalcEquipedAttr() {
  for (const Handle<CommonText>& label : {m_View.LabAddHp, m_View.LabAddAttack, m_View.LabAddWit}) label->SetText("");
  const int conferringId = ConferringId();
  const auto need = TableMgr::FindDataRow<DRConferringneeditem>(conferringId);
  if (!need) {
    Log::Error("cannot found DRConferringneeditem by {0}", conferringId);
    return;
  }
  const auto hero = Heroes().GetHeroDataById(m_Hero->Id);
  // Totals over worn items only: two worn items granting 30 and 20 of kHp show 50. A type that
  // stays at 0 has its row hidden below.
  std::map<int, int> sums{{kHp, 0}, {kAttack, 0}, {kWit, 0}};
  for (const int id : need->NeedItem) {
    const auto item = id > 0 && hero && hero->HasEquip(id) ? TableMgr::FindDataRow<DRSlgprop>(id) : nullptr;
    const auto attribute = item ? TableMgr::FindDataRow<DRAttribute>(item->AttributeId) : nullptr;
    if (!attribute) continue;
    for (const auto& entry : attribute->attributeDefine) {
      if (sums.contains(entry.AttributeType)) sums[entry.AttributeType] += entry.SubPara;
    }
  }
  for (const auto& [type, text] :
       {std::pair<int, Handle<CommonText>>{kHp, m_View.LabHp}, {kAttack, m_View.LabAttack}, {kWit, m_View.LabWit}}) {
    text->SetText(Format("{0}", sums[type]));
    text->Object().Parent()->SetActive(sums[type] > 0);
  }
  // Nothing worn yet: no line that names nothing.
  m_View.WornRow.Object()->SetActive(std::ranges::any_of(sums, [](const auto& sum) { return sum.second > 0; }));
}

void HeroIntensifyFormController::LoadIntensifyItem(const DRSlgprop& item, int need) {
  // Must be set before LoadComposeItems and CheckBtnStatus, which both read it.
  m_CurItem = &item;
  m_CenterItem->SetData(item);
  m_CenterItem->SetNum(Owned(item.Id), need);
  std::map<int, Handle<CommonText>> labels{
      {kAttack, m_View.LabAddAttack}, {kHp, m_View.LabAddHp}, {kWit, m_View.LabAddWit}};
  for (const auto& [type, label] : labels) label->SetText("");
  std::set<int> granted;
  if (const auto attribute = TableMgr::FindDataRow<DRAttribute>(item.AttributeId)) {
    for (const auto& entry : attribute->attributeDefine) {
      if (!labels.contains(entry.AttributeType)) continue;
      labels[entry.AttributeType]->SetText(Format("+{0}", entry.SubPara));
      granted.insert(entry.AttributeType);
    }
  }
  // A row shows only what this item grants.
  for (const auto& [type, label] : labels) label->Object().Parent()->SetActive(granted.contains(type));
  LoadComposeItems(item.ComposeTempletId);
  CheckBtnStatus();
}

void HeroIntensifyFormController::LoadComposeItems(int composeId) {
  ClearMaterials();
  if (composeId < 1) {
    m_View.Compose.Object()->SetActive(false);
    return;
  }
  const auto recipe = TableMgr::FindDataRow<DRConferringcomposeitem>(composeId);
  if (!recipe) {
    Log::Error("cannot found DRConferringcomposeitem by {0}", composeId);
    return;
  }
  // A required item that is already in the bag gets equipped, not made, so its materials are
  // hidden. An owned item that the title doesn't ask for, reached by drilling down, still shows
  // its recipe.
  if (m_CurItem && Owned(m_CurItem->Id) > 0 && NeedsItem(m_CurItem->Id)) {
    m_View.Compose.Object()->SetActive(false);
    return;
  }
  // Points into the table's recipe row and must be filled before Show, as FillMaterial looks
  // entries up by index.
  m_Materials = Materials(*recipe);
  m_MaterialList.Show(CountOf(m_Materials));
  m_View.Compose.Object()->SetActive(!m_ComposeItems.empty());
}

void HeroIntensifyFormController::ShowItems(const DRSlgprop& item) {
  // Choosing from the list starts a new path, so going back can't lead into the item chosen
  // before.
  m_BackStack.clear();
  LoadIntensifyItem(item, 1);
  for (const auto& cell : m_CostItems) cell->SetSelect(cell->Id == item.Id);
}

void HeroIntensifyFormController::CheckBtnStatus() {
  m_State = BtnState::None;
  m_View.BtnCefeng.Object()->SetActive(false);
  const auto button = m_View.BtnEquip;
  std::string label;
  const auto hero = Heroes().GetHeroDataById(m_Hero->Id);
  // Ids of 0 or below are empty slots. For a hero the player doesn't have, each real id counts as
  // missing.
  const bool missing =
      m_Need && std::ranges::any_of(m_Need->NeedItem, [&](int id) { return id > 0 && !(hero && hero->HasEquip(id)); });
  if (m_CurItem && missing) {
    button->SetEnable(true);
    // Being in the bag isn't enough: an intermediate material the title doesn't list falls through
    // to Compose or Get.
    if (Owned(m_CurItem->Id) > 0 && NeedsItem(m_CurItem->Id)) {
      m_State = BtnState::Equip;
      label = "SLGUIPrefabConferringBtn2";
    } else if (m_CurItem->ComposeTempletId > 0) {
      m_State = BtnState::Compose;
      label = "lordButton13";
      // Shallow on purpose of the request, which composes this one item; the list's CanCompose
      // looks deeper. If 2 of a material are needed, 1 is owned and another can be made, the row
      // says CanCompose while this button stays disabled until the material has been composed.
      button->SetEnable(CheckComposeEnough(m_CurItem->ComposeTempletId, false));
    } else {
      m_State = BtnState::Get;
      label = "Obtain";
    }
  } else {
    m_State = BtnState::Upgrade;
    label = "SLGUIPrefabConferringBtn1";
    // False without hero data or without a title row, which leaves the button showing but
    // disabled.
    const bool leveled = hero && m_Need && hero->Level >= m_Need->NeedLevel;
    button->SetEnable(leveled);
    m_View.BtnCefeng.Object()->SetActive(leveled);
    if (!leveled && m_Need) {
      const auto card = TableMgr::FindDataRow<DRAvatarcards>(m_Hero->Avatarid);
      m_View.EquipAll->SetText(Localize("CeFengTip2", card ? card->Name.ToString() : "", m_Need->NeedLevel));
    }
  }
  m_View.LabBtn->SetText(Localize(label));
}

void HeroIntensifyFormController::ShowCefengName() {
  std::string title;
  if (m_Need) {
    for (const int id : m_Need->NeedItem) {
      const auto item = id > 0 ? TableMgr::FindDataRow<DRSlgprop>(id) : nullptr;
      if (!item || item->Type != 14) continue;
      // Two lookups: the first turns the grade into the key of the title's name, the second turns
      // that key into the name. Only the first item of type 14 is used.
      title = Localize(Localize("HeroNobility", item->Grade).Source()).Source();
      break;
    }
  }
  const auto card = TableMgr::FindDataRow<DRAvatarcards>(m_Hero->Avatarid);
  m_View.EquipAll->SetText(Localize("CeFengTip1", card ? card->Name.ToString() : "", title));
}

void HeroIntensifyFormController::OnEquip() {
  // Acts on the state CheckBtnStatus last derived. Equip, Compose and Get are set only when there
  // is a current item, so m_CurItem can be dereferenced in those cases; code that clears it must
  // call CheckBtnStatus again.
  switch (m_State) {
    case BtnState::Upgrade: return UserHeros::NcHeroConferring(m_Hero->Id);
    case BtnState::Equip: return SendEquip();
    case BtnState::Compose: return ModelManager::Get<UserBagModel>().NcComposeItem(m_CurItem->Id, 1);
    case BtnState::Get: UIExtension::OpenUIForm(UIFormId::ItemGetWay, m_CurItem->Id); return;
    case BtnState::None: return;
  }
}

void HeroIntensifyFormController::SendEquip() {
  if (m_CurItem) UserHeros::NcHeroEquip(m_Hero->Id, m_CurItem->Id);
}

// A copy of `from` that flies to `to` and is gone when it lands; the item panel hides meanwhile.
Handle<SceneObject> HeroIntensifyFormController::FlyFrom(const Handle<SceneObject>& from, const Handle<SceneObject>& to,
                                                         float seconds) {
  // Cloned under the form's own object, not beside the original, so the copy outlives a row that
  // is disposed while it flies.
  const auto copy = from->Clone(Object());
  copy->SetPosition(from->Position());
  m_View.ItemInfo.Object()->SetActive(false);
  Tweens::Move(copy, to->Position(), seconds).OnComplete(Action(this, [this, copy] {
    if (copy) copy->Destroy();
    m_View.ItemInfo.Object()->SetActive(true);
  }));
  return copy;
}

void HeroIntensifyFormController::DrillDown(IntensifyItem& cell, const DRSlgprop& item, int need) {
  FlyFrom(cell.Go(), m_CenterItem->Go(), m_Duration);
  if (item.ComposeTempletId > 0) {
    // Pushed before the load, which overwrites both values. Going from item A (need 1) into
    // material B (need 3) stores {A, 1} and shows B against 3; RecordBack then restores A with 1.
    m_BackStack.push_back({m_CurItem ? m_CurItem->Id : 0, m_CenterItem->NeedNum});
    LoadIntensifyItem(item, need);
  } else {
    UIExtension::OpenUIForm(UIFormId::ItemGetWay, item.Id);
  }
}

void HeroIntensifyFormController::RecordBack() {
  if (m_BackStack.empty()) return;
  const ComposePropRecord record = m_BackStack.back();
  m_BackStack.pop_back();
  // Flies before loading, while the middle still shows the item being left, so that is what the
  // copy looks like.
  FlyFrom(m_CenterItem->Go(), m_View.ComposeGroup.Object(), m_Duration);
  if (const auto item = TableMgr::FindDataRow<DRSlgprop>(record.Id)) LoadIntensifyItem(*item, record.Num);
}

void HeroIntensifyFormController::OnEvtHeroEquip(const UserHeros::EAHeroEquip& evt) {
  const auto effect = m_View.EquipEffect.Object();
  effect->SetActive(false);
  // Two effects run in sequence: the shared one here, then the one on the item's row, and only
  // then is the list rebuilt with the new state. The row is looked up by id when the first ends,
  // since rows may have been refilled by then.
  effect->GetComponent<UIEffectDuration>()->onFinish = Action(this, [this, equipId = evt.EquipId] {
    const auto cell = std::ranges::find(m_CostItems, equipId, [](const auto& each) { return each->Id; });
    if (cell == m_CostItems.end()) return;
    (*cell)->SetEffectVisible(true, Action(this, &Self::ShowCostTypeItems));
  });
  effect->SetActive(true);
}

void HeroIntensifyFormController::OnEvtItemCompose() {
  const auto effect = m_View.ComposeEffect.Object();
  // Off and on again restarts the effect if another compose finishes while it is still playing.
  effect->SetActive(false);
  effect->SetActive(true);
}

void HeroIntensifyFormController::ComposeEffectFinish() {
  // Reloads the middle item with the same need, updating counts, materials and button. It doesn't
  // go through ShowItems, which would empty the back stack and lose the way to the parent item.
  if (m_CurItem) LoadIntensifyItem(*m_CurItem, m_CenterItem->NeedNum);
}

void HeroIntensifyFormController::OnEAHeroConferring() {
  const auto target = m_View.CefengEffect.Object();
  for (int i = 0; i < CountOf(m_CostItems); ++i) {
    // Copies are made while the list is still visible and hang under the form's object, so they
    // remain on screen when CostGroup is hidden below.
    const auto copy = m_CostItems[i]->Go()->Clone(Object());
    copy->SetPosition(m_CostItems[i]->Go()->Position());
    Tweens::Move(copy, target->Position(), kGatherSeconds)
        .SetDelay(kGatherStagger * static_cast<float>(i))
        .SetEase(Ease::InBack)
        .OnComplete(Action(this, [this, copy] {
          if (copy) copy->Destroy();
          m_View.ItemInfo.Object()->SetActive(true);
        }));
    Tweens::Scale(copy, 0.5f, kGatherScaleSeconds);
  }
  m_View.CostGroup.Object()->SetActive(false);
  // The effect starts at 0.4 seconds, just before the first copy lands at 0.5.
  GameCore::Timer().AddTask(WhileOpen(), kCefengDelay, false,
                            Action(this, [this] { m_View.CefengEffect.Object()->SetActive(true); }));
}

void HeroIntensifyFormController::CefengEffectFinish() {
  Close();
  EAPlayCefengEffect::Fire();
}

void HeroIntensifyFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroIntensify_diqi") {
    if (!m_CurItem) return;
    // Sent before the next row is selected, because SendEquip takes its item from m_CurItem and
    // ShowItems replaces that.
    SendEquip();
    if (m_CostItems.size() >= 2) ShowItems(*m_CostItems[1]->CostProp);
  } else if (evt == "touch_HeroIntensify_juewei") {
    SendEquip();
  } else if (evt == "touch_HeroIntensify_cefeng") {
    UserHeros::NcHeroConferring(m_Hero->Id);
  }
}

}  // namespace velmora
