#include "pve/screens/flow/PveItemBagTabs.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DREntityattributes.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRProfessionattribute.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIEntityBase.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using pve::AttributeDefine;
using pve::EffectSource;

constexpr EffectSource kOwnSources[] = {EffectSource::Suit, EffectSource::None, EffectSource::Profession,
                                        EffectSource::Trait};
constexpr EffectSource kWornSources[] = {EffectSource::None, EffectSource::Rune, EffectSource::Runeword,
                                         EffectSource::Horadric};

std::string Decimal(int value) { return Format("{0}", value); }

}  // namespace

// The hero's card

void PveHeroCardInfo::Init(const Handle<SceneObject>& go) { m_Go = go; }

void PveHeroCardInfo::UpdateInfo(pve::HeroEntity& hero) {
  ReferenceCollector& rc = RcOf(m_Go);
  rc.Get<Text>("LifeText")->SetText(Decimal(hero.GetFinalAttribute(AttributeDefine::HP)));
  rc.Get<Text>("MaxLifeText")->SetText(Format("/{0}", hero.GetFinalAttribute(AttributeDefine::HPMax)));
  for (const auto& [key, attribute] : {std::pair{"IntelligenceText", AttributeDefine::Intelligence},
                                       std::pair{"AttackText", AttributeDefine::Attack}}) {
    const int value = hero.GetFinalAttribute(attribute);
    const auto text = rc.Get<Text>(key);
    text->SetText(Decimal(value));
    PveClient::ResetAttributeTextColor(text, &hero, value, attribute);
  }

  m_WhilePortrait.End();
  if (const auto mainHero = EntityClientHelper::GetMainHeroData(hero.tableId)) {
    const Handle<SceneObject> holder = rc.Get("HeroIcon");
    UIEntityBase::Pop<HeroMaskIcon>(m_WhilePortrait, mainHero->Id,
                                    {this, [holder](HeroMaskIcon& icon) {
                                       if (!holder) return;
                                       icon.SetParent(holder);
                                       // A portrait from the pool keeps the place
                                       // of its last holder otherwise.
                                       icon.Target->GetComponent<RectTransform>()->FillParent();
                                     }});
  }
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(hero.tableId, prop);
  Utility::SetSprite(rc.Get<Image>("HeroGradeIcon"),
                     AssetUtility::GetHeroCardEdge(AssetUtility::Ur2ImageExt(card ? card->UR : 0)), true, false);
  const Handle<pve::HeroEntity> owner = &hero;
  rc.Get<CommonButton>("HeroBgBtn")->OnClick.Set(Action(this, [owner] {
    if (!owner) return;
    UIExtension::OpenUIForm(UIFormId::PveEntityDetail,
                            OpenEntityDetailParam(owner.Get(), OpenEntityDetailParam::OpenType::ItemBag));
  }));
}

// An attribute row

void AttItem::OnShowAttInfo(const std::string& name, const std::string& value) {
  RC().Get<Text>("AttName")->SetText(name);
  RC().Get<Text>("AttValue")->SetText(value);
}

// The attributes tab

void PveItemBagAttribute::Init(const Handle<SceneObject>& go) {
  m_Go = go;
  ReferenceCollector& rc = RcOf(go);
  m_BaseAttList.Bind(rc.Get("BaseAttRoot"), rc.Get("BaseAttItem"), {this, &PveItemBagAttribute::FillBaseAtt});
  m_AttachAttList.Bind(rc.Get("AttachAttRoot"), rc.Get("AttItem"), {this, &PveItemBagAttribute::FillAttachAtt});
}

void PveItemBagAttribute::OnOpenItemBagAttribute(pve::Pve& pve) {
  m_Go->SetActive(true);
  ClearAttItems();
  const auto hero = pve.GetHero();
  if (!hero) return;
  for (const AttributeDefine define : hero->Attributes().GetAttributeDefines()) {
    const auto row = TableMgr::FindDataRow<DREntityattributes>(static_cast<int>(define));
    if (!row || !EqualsIgnoreCase(row->Display, "true")) continue;
    int value = 0;
    if (define == AttributeDefine::AttackSubtractByValueToEnemy) {
      for (const EffectSource source : kOwnSources) value += hero->Attributes().GetAttribute(source, define);
      for (const auto& worn : hero->GetEquipmentItems()) {
        for (const EffectSource source : kWornSources) value += worn->Attributes().GetAttribute(source, define);
      }
    } else {
      value = hero->GetFinalAttribute(define);
    }
    m_AttItemInfoList.push_back({.AttDefine = define,
                                 .AttName = row->Des.Val(),
                                 .AttValue = row->Percent == 1 ? Format("{0}%", value) : Decimal(value),
                                 .Sort = row->Order,
                                 .AttType = BagAttType{row->AttributeType},
                                 .Percent = row->Percent});
  }
  std::ranges::stable_sort(m_AttItemInfoList, {}, &AttItemInfo::Sort);
  OnShowBaseAtt(*hero);
  OnShowAttachAtt();
}

void PveItemBagAttribute::OnShowBaseAtt(pve::HeroEntity& hero) {
  m_BaseLines.clear();
  for (const AttItemInfo& info : m_AttItemInfoList) {
    if (info.AttType != BagAttType::BaseAtt) continue;
    const bool isHp = info.AttDefine == AttributeDefine::HP;
    m_BaseLines.emplace_back(info.AttName, isHp ? Format("{0}/{1}", hero.GetFinalAttribute(AttributeDefine::HP),
                                                         hero.GetFinalAttribute(AttributeDefine::HPMax))
                                                : info.AttValue);
  }
  m_BaseAttList.Show(CountOf(m_BaseLines));
}

void PveItemBagAttribute::OnShowAttachAtt() {
  m_AttachLines.clear();
  for (const AttItemInfo& info : m_AttItemInfoList) {
    if (info.AttType == BagAttType::AttachAtt) m_AttachLines.emplace_back(info.AttName, info.AttValue);
  }
  m_AttachAttList.Show(CountOf(m_AttachLines));
}

void PveItemBagAttribute::ClearAttItems() {
  m_BaseAttList.Clear();
  m_AttachAttList.Clear();
  m_BaseLines.clear();
  m_AttachLines.clear();
  m_AttItemInfoList.clear();
}

// A description line and a level

void ProfessionAttDesItem::Init(const Handle<SceneObject>& go) {
  m_Go = go;
  go->SetActive(true);
  RcOf(go).Get("CollegeAttDescText")->SetActive(false);
  RcOf(go).Get("CollegeAttDescBg")->SetActive(false);
}

void ProfessionAttDesItem::OnShowAtt(const std::string& desc) {
  RcOf(m_Go).Get("CollegeAttDescText")->SetActive(true);
  RcOf(m_Go).Get("CollegeAttDescBg")->SetActive(true);
  RcOf(m_Go).Get<Text>("CollegeAttDescText")->SetText(Markup::OfGameString(desc));
}

void ProfessionAttInfo::Init(const Handle<SceneObject>& go) {
  m_Go = go;
  const auto content = RcOf(go).Get("DescContent");
  m_Lines.clear();
  for (int index = 0; index < m_ProfessionItemCount; ++index) {
    if (const auto line = content->Find(Format("CollegeAttDescItem{0}", index))) m_Lines.push_back(line);
  }
}

void ProfessionAttInfo::OnShowAttribute(int professionId, int professionAttributeId, int index) {
  const std::vector<std::string> parts =
      Split(EntityClientHelper::GetProfessionDescInCollege(professionId, professionAttributeId).Source(), '\n');
  RcOf(m_Go).Get<Text>("BodyTitleText")->SetText(Format("Lv.{0}", index));
  if (m_Items.empty()) {
    for (const auto& line : m_Lines) m_Items.emplace_back().Init(line);
  }
  for (int line = 0; line < CountOf(m_Items); ++line) {
    if (line < CountOf(parts)) {
      m_Items[line].OnShowAtt(parts[line]);
    } else {
      m_Items[line].Init(m_Lines[line]);
    }
  }
}

// A profession row

ProfessionBagItem::ProfessionBagItem(ListCell& cell) : ListRow(cell), m_Go(Object()) {
  ReferenceCollector& rc = RC();
  rc.Get<CommonButton>("BagItemBg")->OnClick.Set(Action(this, &ProfessionBagItem::OnOpenProfessionDetail));
  m_ProfessionAttInfoAtt.Init(rc.Get("ProfessionAtt"));
  m_ProfessionAttInfoAttMax.Init(rc.Get("ProfessionAttMax"));
}

void ProfessionBagItem::OnShowProfessionHead(pve::Pve& pve, int professionId, int index,
                                             const Delegate<void(int)>& action) {
  OnCloseProfessionDetail();
  m_Pve = &pve;
  m_ProfessionId = professionId;
  m_Index = index;
  m_Action = action;
  ReferenceCollector& rc = RcOf(m_Go);
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  const auto step = profession ? TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionId) : nullptr;
  const auto card = step ? TableMgr::GetDataRow<DRAvatarcards>(step->AvatarId) : nullptr;
  Utility::SetSprite(rc.Get<Image>("ProfessionIcon"), AssetUtility::GetPveProfessionIcon(card ? card->Texture : ""));
  rc.Get<Text>("ProfessionNameText")->SetText(card ? card->Name.Val() : "");
  rc.Get<Text>("ProfessionDesc")->SetText(card ? card->Des.Val() : "");
  rc.Get("ProfessionBody")->SetActive(false);
  rc.Get("Dot")->SetActive(false);
}

void ProfessionBagItem::OnOpenProfessionDetail() {
  if (m_IsOpen) return OnCloseProfessionDetail();
  m_IsOpen = true;
  ReferenceCollector& rc = RcOf(m_Go);
  rc.Get("ProfessionBody")->SetActive(true);
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  const auto held = hero ? hero->GetProfessionById(m_ProfessionId) : nullptr;
  if (held) {
    const auto current = TableMgr::GetDataRow<DRProfessionattribute>(held->professionAttributeTableId);
    m_ProfessionAttInfoAtt.OnShowAttribute(m_ProfessionId, held->professionAttributeTableId,
                                           current ? current->ProfessionLv : 0);
    const auto profession = TableMgr::GetDataRow<DRProfession>(m_ProfessionId);
    const auto last = profession ? TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionMax) : nullptr;
    if (last) m_ProfessionAttInfoAttMax.OnShowAttribute(m_ProfessionId, last->Id, last->ProfessionLv);
  }
  if (m_Action) m_Action(m_ProfessionId);
  rc.Get("Dot")->SetActive(true);
}

void ProfessionBagItem::OnCloseProfessionDetail() {
  RcOf(m_Go).Get("ProfessionBody")->SetActive(false);
  RcOf(m_Go).Get("Dot")->SetActive(false);
  m_IsOpen = false;
}

// The professions tab

void PveItemBagProfession::Init(const Handle<SceneObject>& go) {
  m_Go = go;
  ReferenceCollector& rc = RcOf(go);
  m_HeldRows.Bind(rc.Get("HeldProfessions"), rc.Get("ProfessionBagItem"), {this, &PveItemBagProfession::FillHeld});
  m_FreeRows.Bind(rc.Get("FreePlaces"), rc.Get("ProfessionBagItemOpen"), {this, [](ListCell&, int) {}});
  m_LockedRows.Bind(rc.Get("LockedPlaces"), rc.Get("ProfessionBagItemLock"), {this, [](ListCell&, int) {}});
}

void PveItemBagProfession::FillHeld(ProfessionBagItem& row, int index) {
  const Held& held = m_Held.at(index);
  m_Shown.push_back(&row);
  if (m_Pve)
    row.OnShowProfessionHead(*m_Pve, held.ProfessionId, held.Level, {this, &PveItemBagProfession::OnClickProfessionBg});
}

void PveItemBagProfession::OnOpenItemBagProfession(pve::Pve& pve) {
  m_Go->SetActive(true);
  ClearBagItems();
  const auto hero = pve.GetHero();
  if (!hero) return;
  m_Pve = &pve;
  for (const pve::EntityProfession& profession : hero->GetProfessions()) {
    const bool listed = std::ranges::any_of(
        m_Held, [&profession](const Held& held) { return held.ProfessionId == profession.professionTableId; });
    if (!listed) m_Held.push_back({.ProfessionId = profession.professionTableId, .Level = profession.professionLevel});
  }
  const int slots = hero->GetProfessionSlotCount();
  const int held = hero->GetProfessionCount();
  const auto show = [this](auto& rows, const char* key, int count) {
    RcOf(m_Go).Get(key)->SetActive(count > 0);
    rows.Show(count);
  };
  show(m_HeldRows, "HeldProfessions", CountOf(m_Held));
  show(m_FreeRows, "FreePlaces", slots - held);
  show(m_LockedRows, "LockedPlaces", kPlaces - slots);
  if (!m_Shown.empty()) m_Shown.front()->OnOpenProfessionDetail();
}

void PveItemBagProfession::OnClickProfessionBg(int professionId) {
  for (ProfessionBagItem* row : m_Shown) {
    if (row->ProfessionId() != professionId) row->OnCloseProfessionDetail();
  }
}

int PveItemBagProfession::OpenRows() const {
  int open = 0;
  for (const ProfessionBagItem* row : m_Shown) open += row->GetDetailIsOpen() ? 1 : 0;
  return open;
}

void PveItemBagProfession::ClearBagItems() {
  for (ProfessionBagItem* row : m_Shown) row->OnCloseProfessionDetail();
  m_Shown.clear();
  m_Held.clear();
  m_HeldRows.Clear();
  m_FreeRows.Clear();
  m_LockedRows.Clear();
  m_Pve = nullptr;
}

// The profession places and their learning

void PveHeroProfession::Init(const Handle<SceneObject>& go, const Handle<SceneObject>& popRoot) {
  m_Go = go;
  m_Pop = popRoot;
  const auto cell = RcOf(go).Get("PveProfessionCellTemplate");
  cell->SetActive(false);
  popRoot->SetActive(false);
  currentProfessionInfo.Init(RcOf(popRoot).Get("CurrentProfessionInfo"));
  nextProfessionInfo.Init(RcOf(popRoot).Get("NextProfessionInfo"));
  for (PveProfessionCellInfo& info : m_ProfessionCellInfos) info.Init(cell->Clone(cell->Parent()));
}

void PveHeroProfession::Open(pve::Pve& pve, bool normal) {
  m_Pve = &pve;
  m_WhileOpen.End();
  m_WhileOpen.Subscribe<EAPveBattleProfessionChange>(this, &PveHeroProfession::RefreshProfession);
  RcOf(m_Pop).Get<CommonButton>("PopBack")->OnClick.Set(Action(this, &PveHeroProfession::PopBack));
  RcOf(m_Pop).Get<CommonButton>("PopMask")->OnClick.Set(Action(this, &PveHeroProfession::PopBack));
  ReferenceCollector& rc = RcOf(m_Go);
  rc.Get<CommonButton>("NextPage")->OnClick.Set(Action(this, &PveHeroProfession::NextPage));
  rc.Get<CommonButton>("PrePage")->OnClick.Set(Action(this, &PveHeroProfession::PrePage));
  curPage = 0;
  RefreshProfessionGrid();
  rc.Get("Mask")->SetActive(!normal);
  if (!normal) {
    rc.Get("PrePage")->SetActive(false);
    rc.Get("NextPage")->SetActive(false);
  }
  currentProfessionInfo.SetPve(m_Pve);
  nextProfessionInfo.SetPve(m_Pve);
}

void PveHeroProfession::Close() {
  m_WhileOpen.End();
  m_Pop->SetActive(false);
}

int PveHeroProfession::SlotCount() const {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  return hero ? hero->GetProfessionSlotCount() : 0;
}

// A full last page is followed by one of locked places.
bool PveHeroProfession::HasNextPage() const { return SlotCount() / MaxProfessionPerPage >= curPage + 1; }

void PveHeroProfession::RefreshProfessionGrid() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero) return;
  const auto& professions = hero->GetProfessions();
  const int slots = hero->GetProfessionSlotCount();
  for (int cell = 0; cell < MaxProfessionPerPage; ++cell) {
    const int place = MaxProfessionPerPage * curPage + cell;
    const pve::EntityProfession* held = place < CountOf(professions) ? &professions[place] : nullptr;
    PveProfessionCellInfo& info = m_ProfessionCellInfos[cell];
    if (place < slots || held) {
      const int professionId = held ? held->professionTableId : 0;
      info.UpdateInfoAsProfessionGridCell(held, Action(this, [this, professionId] { OpenLearnPanel(professionId); }));
    } else {
      info.UpdateInfoAsProfessionGridCell(nullptr, {});
      info.SetCanUse(false);
    }
  }
  ReferenceCollector& rc = RcOf(m_Go);
  rc.Get("PrePage")->SetActive(curPage >= 1);
  rc.Get("NextPage")->SetActive(HasNextPage());
}

void PveHeroProfession::NextPage() {
  if (!HasNextPage()) return;
  ++curPage;
  RefreshProfessionGrid();
}

void PveHeroProfession::PrePage() {
  if (curPage < 1) return;
  --curPage;
  RefreshProfessionGrid();
}

void PveHeroProfession::PopBack() { m_Pop->SetActive(false); }

// The profession is looked up again at the tap, so that a level learned since shows.
void PveHeroProfession::OpenLearnPanel(int professionTableId) {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  const auto profession = hero ? hero->GetProfessionById(professionTableId) : nullptr;
  if (!profession) return;
  ReferenceCollector& rc = RcOf(m_Pop);
  const int cur = profession->professionAttributeTableId;
  const int next = profession->nextProfessionAttributeTableId;
  const bool learned = cur >= 1;
  const auto levelOf = [](int step) {
    const auto row = TableMgr::GetDataRow<DRProfessionattribute>(step);
    return row ? row->ProfessionLv : 0;
  };

  currentProfessionInfo.UpdateInfoAsProfessionUpgradeCell(cur);
  rc.Get("CurrentProfessionInfoRoot")->SetActive(learned);
  if (learned) {
    rc.Get<Text>("CurrentProfessionTraitInfo")
        ->SetText(EntityClientHelper::GetProfessionDescInCollege(professionTableId, cur));
    currentProfessionInfo.SetCanUseInProfession(true);
    currentProfessionInfo.SetProfessionId(professionTableId, levelOf(cur));
  }
  rc.Get("NextProfessionInfoRoot")->SetActive(next > 0);
  rc.Get("CostInfoText")->SetActive(next > 0);
  nextProfessionInfo.SetCanUseInProfession(!learned);
  nextProfessionInfo.SetTraitChange(learned);
  currentProfessionInfo.SetPopLine(learned);
  if (next > 0) {
    nextProfessionInfo.SetProfessionId(professionTableId, levelOf(next));
    nextProfessionInfo.UpdateInfoAsProfessionUpgradeCell(next);
    const auto step = TableMgr::GetDataRow<DRProfessionattribute>(next);
    const int price = step ? step->Cost : 0;
    const bool enough = hero->GetFinalAttribute(AttributeDefine::AncientCoins) >= price;
    const Markup priceText = UIExtension::WithColor(
        Decimal(price), enough ? ColorDefine::AncientCostEnough() : ColorDefine::AncientCostNotEnough());
    rc.Get<Text>("CostInfoText")
        ->SetText(UIExtension::WithColor(Format("{0}{1}"_markup, Localize("UIPrefabProfessionText1"), priceText),
                                         ColorDefine::AncientCostEnough()));
    rc.Get<Text>("NextProfessionTraitInfo")->SetText(EntityClientHelper::GetProfessionDesc(professionTableId, next));
  }
  m_Pop->SetActive(true);
  rc.Get<CommonButton>("StudyProfessionButton")->OnClick.Set(Action(this, [this, professionTableId, next] {
    PopBack();
    LearnProfession(professionTableId, next);
  }));
  rc.Get("StudyProfessionButton")->SetActive(next > 0);
}

void PveHeroProfession::LearnProfession(int professionTableId, int professionAttributeTableId) {
  if (m_Pve) m_Pve->Inputs().SendLearnProfessionEventToPve(true, professionTableId, professionAttributeTableId);
}

}  // namespace velmora
