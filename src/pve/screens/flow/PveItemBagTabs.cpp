/*
 * Fills the side panels of the hero's bag: his card, his attributes, his professions, and the
 * paged profession places with their learning pop-up. Each panel is bound to its view once through
 * its Init or a row constructor, then filled again from the hero and the data tables when it is
 * opened or updated. The two list tabs first gather plain entries into vectors and then let row
 * lists call back by index to show them, so the vectors have to be complete before a list is
 * shown. Taps on a profession row go to the row first and from there to its tab, which folds the
 * other rows. Learning a level goes out as an input to the run, and the grid of places is redrawn
 * when the profession change event comes back.
 */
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

// Read from the hero's own attributes for the one attribute that the attributes tab adds up by
// hand.
constexpr EffectSource kOwnSources[] = {EffectSource::Suit, EffectSource::None, EffectSource::Profession,
                                        EffectSource::Trait};
// Read from each worn piece for the same sum. None stands in both lists, but the two are asked of
// different objects, so each entry counts a separate amount.
constexpr EffectSource kWornSources[] = {EffectSource::None, EffectSource::Rune, EffectSource::Runeword,
                                         EffectSource::Horadric};

std::string Decimal(int value) { return Format("{0}", value); }

}  // namespace

// The hero's card

void PveHeroCardInfo::UpdateInfo(pve::HeroEntity& hero) {
  m_View.LifeText->SetText(Decimal(hero.GetFinalAttribute(AttributeDefine::HP)));
  m_View.MaxLifeText->SetText(Format("/{0}", hero.GetFinalAttribute(AttributeDefine::HPMax)));
  for (const auto& [text, attribute] : {std::pair{Handle<Text>(m_View.IntelligenceText), AttributeDefine::Intelligence},
                                        std::pair{Handle<Text>(m_View.AttackText), AttributeDefine::Attack}}) {
    // Read once, so that the number shown and the colour chosen for it come from the same value.
    const int value = hero.GetFinalAttribute(attribute);
    text->SetText(Decimal(value));
    PveClient::ResetAttributeTextColor(text, &hero, value, attribute);
  }

  // Gives back the portrait of the previous update before another is asked for; otherwise
  // portraits would pile up under the same holder. A hero without main hero data is left with no
  // portrait.
  m_WhilePortrait.End();
  if (const auto mainHero = EntityClientHelper::GetMainHeroData(hero.tableId)) {
    // Held by handle and copied into the callback, which checks it before attaching the icon,
    // since the callback may find the holder gone.
    const Handle<SceneObject> holder = m_View.HeroIcon.Object();
    UIEntityBase::Pop<HeroMaskIcon>(m_WhilePortrait, mainHero->Id,
                                    {this, [holder](HeroMaskIcon& icon) {
                                       if (!holder) return;
                                       icon.SetParent(holder);
                                       // A portrait from the pool keeps the place
                                       // of its last holder otherwise.
                                       icon.Target->GetComponent<RectTransform>()->FillParent();
                                     }});
  }
  // Filled by the lookup as its second result, which the card has no use for.
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(hero.tableId, prop);
  // Without a card the edge of grade 0 is used, so the picture is set in either case.
  Utility::SetSprite(m_View.HeroGradeIcon,
                     AssetUtility::GetHeroCardEdge(AssetUtility::Ur2ImageExt(card ? card->UR : 0)), true, false);
  // The button outlives this call, so it keeps a handle and checks it at the tap rather than
  // keeping the bare reference.
  const Handle<pve::HeroEntity> owner = &hero;
  m_View.HeroBgBtn->OnClick.Set(Action(this, [owner] {
    if (!owner) return;
    UIExtension::OpenUIForm(UIFormId::PveEntityDetail,
                            OpenEntityDetailParam(owner.Get(), OpenEntityDetailParam::OpenType::ItemBag));
  }));
}

// An attribute row

// The base attributes' pattern holds the same keys as the attached ones'.
AttItem::AttItem(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

void AttItem::OnShowAttInfo(const std::string& name, const std::string& value) {
  m_View.AttName->SetText(name);
  m_View.AttValue->SetText(value);
}

// The attributes tab

void PveItemBagAttribute::Init(const Handle<SceneObject>& go, const PveItemBagView::AttributeGroupView& view) {
  m_Go = go;
  // Both lists are bound to member callbacks that read m_BaseLines and m_AttachLines by index, so
  // those vectors must stay in step with the counts given to Show.
  m_BaseAttList.Bind(view.BaseAttRoot.Object(), view.BaseAttItem.Object(), {this, &PveItemBagAttribute::FillBaseAtt});
  m_AttachAttList.Bind(view.AttachAttRoot.Object(), view.AttItem.Object(), {this, &PveItemBagAttribute::FillAttachAtt});
}

// Rebuilds the whole tab: clear, collect the attributes the table displays, sort, then split them
// over the two lists. The panel is switched on before the hero is looked up, so without a hero it
// stands open and empty.
void PveItemBagAttribute::OnOpenItemBagAttribute(pve::Pve& pve) {
  m_Go->SetActive(true);
  ClearAttItems();
  const auto hero = pve.GetHero();
  if (!hero) return;
  for (const AttributeDefine define : hero->Attributes().GetAttributeDefines()) {
    const auto row = TableMgr::FindDataRow<DREntityattributes>(static_cast<int>(define));
    // An attribute with no table row, or whose Display is not "true" in whatever case, is left out
    // of both lists.
    if (!row || !EqualsIgnoreCase(row->Display, "true")) continue;
    int value = 0;
    // This attribute is summed source by source instead of being taken as a final value. If the
    // hero's own four sources give 3, 0, 2 and 0, and two worn pieces give 4 each, the row shows 3
    // + 2 + 4 + 4 = 13.
    if (define == AttributeDefine::AttackSubtractByValueToEnemy) {
      for (const EffectSource source : kOwnSources) value += hero->Attributes().GetAttribute(source, define);
      for (const auto& worn : hero->GetEquipmentItems()) {
        for (const EffectSource source : kWornSources) value += worn->Attributes().GetAttribute(source, define);
      }
    } else {
      value = hero->GetFinalAttribute(define);
    }
    // Percent changes the text and not the number: a value of 15 is shown as "15%" when the column
    // is 1, and as "15" otherwise.
    m_AttItemInfoList.push_back({.AttDefine = define,
                                 .AttName = row->Des.Val(),
                                 .AttValue = row->Percent == 1 ? Format("{0}%", value) : Decimal(value),
                                 .Sort = row->Order,
                                 .AttType = BagAttType{row->AttributeType},
                                 .Percent = row->Percent});
  }
  // Stable, so attributes with the same Order keep the sequence in which the hero lists them. It
  // has to run before the split below, because both lists take their rows in this order.
  std::ranges::stable_sort(m_AttItemInfoList, {}, &AttItemInfo::Sort);
  OnShowBaseAtt(*hero);
  OnShowAttachAtt();
}

void PveItemBagAttribute::OnShowBaseAtt(pve::HeroEntity& hero) {
  m_BaseLines.clear();
  for (const AttItemInfo& info : m_AttItemInfoList) {
    if (info.AttType != BagAttType::BaseAtt) continue;
    // Life is written as current over maximum, such as 80/100, in place of the single value
    // collected for it.
    const bool isHp = info.AttDefine == AttributeDefine::HP;
    m_BaseLines.emplace_back(info.AttName, isHp ? Format("{0}/{1}", hero.GetFinalAttribute(AttributeDefine::HP),
                                                         hero.GetFinalAttribute(AttributeDefine::HPMax))
                                                : info.AttValue);
  }
  // Comes after the loop because the fill callback looks up m_BaseLines by index.
  m_BaseAttList.Show(CountOf(m_BaseLines));
}

void PveItemBagAttribute::OnShowAttachAtt() {
  m_AttachLines.clear();
  for (const AttItemInfo& info : m_AttItemInfoList) {
    // An entry whose type is neither base nor attached falls through both filters and gets no row,
    // though it stays in Listed().
    if (info.AttType == BagAttType::AttachAtt) m_AttachLines.emplace_back(info.AttName, info.AttValue);
  }
  m_AttachAttList.Show(CountOf(m_AttachLines));
}

// The row lists are emptied before the lines behind them, because the fill callbacks index those
// lines with at(), which throws past the end.
void PveItemBagAttribute::ClearAttItems() {
  m_BaseAttList.Clear();
  m_AttachAttList.Clear();
  m_BaseLines.clear();
  m_AttachLines.clear();
  m_AttItemInfoList.clear();
}

// A description line and a level

void ProfessionAttDesItem::Init(const Handle<SceneObject>& go) {
  m_View.Bind(RcOf(go));
  // The line's object stays active from here on; showing and hiding switch its text and background
  // instead.
  go->SetActive(true);
  Hide();
}

void ProfessionAttDesItem::Hide() {
  m_View.CollegeAttDescText->Object().SetActive(false);
  m_View.CollegeAttDescBg->Object().SetActive(false);
}

void ProfessionAttDesItem::OnShowAtt(const std::string& desc) {
  m_View.CollegeAttDescText->Object().SetActive(true);
  m_View.CollegeAttDescBg->Object().SetActive(true);
  // The description may carry the game's own text markup, so it is converted rather than set as
  // plain text.
  m_View.CollegeAttDescText->SetText(Markup::OfGameString(desc));
}

// The lines are named children of the content, not keys.
void ProfessionAttInfo::Init(const Handle<Text>& title, const Handle<SceneObject>& content) {
  m_Title = title;
  m_Lines.clear();
  for (int index = 0; index < m_ProfessionItemCount; ++index) {
    // A child that is missing is skipped and the later ones close up: without CollegeAttDescItem2,
    // the third line of a description goes to CollegeAttDescItem3.
    if (const auto line = content->Find(Format("CollegeAttDescItem{0}", index))) m_Lines.push_back(line);
  }
}

void ProfessionAttInfo::OnShowAttribute(int professionId, int professionAttributeId, int index) {
  // One description holds all the lines of a level, parted by line breaks. Each part goes to the
  // line object of the same position.
  const std::vector<std::string> parts =
      Split(EntityClientHelper::GetProfessionDescInCollege(professionId, professionAttributeId).Source(), '\n');
  m_Title->SetText(Format("Lv.{0}", index));
  // The line items are bound at the first showing, so a row that is never unfolded does not bind
  // them.
  if (m_Items.empty()) {
    for (const auto& line : m_Lines) m_Items.emplace_back().Init(line);
  }
  for (int line = 0; line < CountOf(m_Items); ++line) {
    if (line < CountOf(parts)) {
      m_Items[line].OnShowAtt(parts[line]);
    } else {
      m_Items[line].Hide();
    }
  }
}

// A profession row

ProfessionBagItem::ProfessionBagItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // Bound once for the life of the row. The handler reads the profession id at the tap, so it
  // follows whatever the row was last given.
  m_View.BagItemBg->OnClick.Set(Action(this, &ProfessionBagItem::OnOpenProfessionDetail));
  m_ProfessionAttInfoAtt.Init(m_View.ProfessionAtt.Keys);
  m_ProfessionAttInfoAttMax.Init(m_View.ProfessionAttMax.Keys);
}

void ProfessionBagItem::OnShowProfessionHead(pve::Pve& pve, int professionId, int index,
                                             const Delegate<void(int)>& action) {
  // Folds the row and resets its open flag, so a row used again for another profession starts
  // closed and its next tap opens it.
  OnCloseProfessionDetail();
  m_Pve = &pve;
  m_ProfessionId = professionId;
  m_Index = index;
  m_Action = action;
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  // The picture and texts are reached over three tables, from the profession to a level's row to a
  // card. A break anywhere in the chain passes on as null and ends in an empty name and
  // description.
  const auto step = profession ? TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionId) : nullptr;
  const auto card = step ? TableMgr::GetDataRow<DRAvatarcards>(step->AvatarId) : nullptr;
  Utility::SetSprite(m_View.ProfessionIcon, AssetUtility::GetPveProfessionIcon(card ? card->Texture : ""));
  m_View.ProfessionNameText->SetText(card ? card->Name.Val() : "");
  m_View.ProfessionDesc->SetText(card ? card->Des.Val() : "");
  m_View.ProfessionBody->SetActive(false);
  m_View.Dot->Object().SetActive(false);
}

void ProfessionBagItem::OnOpenProfessionDetail() {
  // The same handler serves both directions: a tap on an open row folds it and returns, without
  // telling the tab.
  if (m_IsOpen) return OnCloseProfessionDetail();
  m_IsOpen = true;
  m_View.ProfessionBody->SetActive(true);
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  const auto held = hero ? hero->GetProfessionById(m_ProfessionId) : nullptr;
  // The level is looked up at the unfolding, so one gained since the row was filled is shown. If
  // the hero no longer holds the profession, the body opens but its two levels are not written.
  if (held) {
    const auto current = TableMgr::GetDataRow<DRProfessionattribute>(held->professionAttributeTableId);
    m_ProfessionAttInfoAtt.OnShowAttribute(m_ProfessionId, held->professionAttributeTableId,
                                           current ? current->ProfessionLv : 0);
    const auto profession = TableMgr::GetDataRow<DRProfession>(m_ProfessionId);
    const auto last = profession ? TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionMax) : nullptr;
    if (last) m_ProfessionAttInfoAttMax.OnShowAttribute(m_ProfessionId, last->Id, last->ProfessionLv);
  }
  // Tells the tab, which folds every other row. It skips the row with this id, so the one just
  // opened stays open.
  if (m_Action) m_Action(m_ProfessionId);
  m_View.Dot->Object().SetActive(true);
}

// Does not call m_Action, so the tab can fold rows from inside that very callback without setting
// off another round.
void ProfessionBagItem::OnCloseProfessionDetail() {
  m_View.ProfessionBody->SetActive(false);
  m_View.Dot->Object().SetActive(false);
  m_IsOpen = false;
}

// The professions tab

void PveItemBagProfession::Init(const Handle<SceneObject>& go, const PveItemBagView::ProfessionGroupView& view) {
  m_Go = go;
  m_View = view;
  m_HeldRows.Bind(view.HeldProfessions.Object(), view.ProfessionBagItem.Object(),
                  {this, &PveItemBagProfession::FillHeld});
  // Free and locked places have nothing to fill in: each row is the template as it stands, and
  // only the number of rows matters.
  m_FreeRows.Bind(view.FreePlaces.Object(), view.ProfessionBagItemOpen.Object(), {this, [](ListCell&, int) {}});
  m_LockedRows.Bind(view.LockedPlaces.Object(), view.ProfessionBagItemLock.Object(), {this, [](ListCell&, int) {}});
}

void PveItemBagProfession::FillHeld(ProfessionBagItem& row, int index) {
  const Held& held = m_Held.at(index);
  // Rows are noted as they are filled, which lets the tab fold them later and open the first one.
  m_Shown.push_back(&row);
  if (m_Pve)
    row.OnShowProfessionHead(*m_Pve, held.ProfessionId, held.Level, {this, &PveItemBagProfession::OnClickProfessionBg});
}

void PveItemBagProfession::OnOpenItemBagProfession(pve::Pve& pve) {
  m_Go->SetActive(true);
  // Also resets m_Pve, so the run has to be set after it and before the held rows are shown, since
  // FillHeld writes no row without a run.
  ClearBagItems();
  const auto hero = pve.GetHero();
  if (!hero) return;
  m_Pve = &pve;
  for (const pve::EntityProfession& profession : hero->GetProfessions()) {
    // A profession is listed once even if the hero's list repeats it: ids 7, 7, 9 give the two
    // rows 7 and 9, with the level of the first 7.
    const bool listed = std::ranges::any_of(
        m_Held, [&profession](const Held& held) { return held.ProfessionId == profession.professionTableId; });
    if (!listed) m_Held.push_back({.ProfessionId = profession.professionTableId, .Level = profession.professionLevel});
  }
  const int slots = hero->GetProfessionSlotCount();
  const int held = hero->GetProfessionCount();
  // The root of an empty group is switched off as well, so that it does not stand there without
  // rows.
  const auto show = [](auto& rows, const Handle<SceneObject>& root, int count) {
    root->SetActive(count > 0);
    rows.Show(count);
  };
  // With five slots and three different professions held, the groups get 3 held, 5 - 3 = 2 free
  // and 9 - 5 = 4 locked rows, nine together.
  show(m_HeldRows, m_View.HeldProfessions.Object(), CountOf(m_Held));
  show(m_FreeRows, m_View.FreePlaces.Object(), slots - held);
  show(m_LockedRows, m_View.LockedPlaces.Object(), kPlaces - slots);
  // Needs the held rows shown first, as that is what fills m_Shown. The row has just been folded
  // by its filling, so this toggle opens it.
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
  // m_Shown holds bare pointers to rows of m_HeldRows, so they are folded and forgotten before
  // that list is cleared.
  for (ProfessionBagItem* row : m_Shown) row->OnCloseProfessionDetail();
  m_Shown.clear();
  m_Held.clear();
  m_HeldRows.Clear();
  m_FreeRows.Clear();
  m_LockedRows.Clear();
  m_Pve = nullptr;
}

// The profession places and their learning

void PveHeroProfession::Init(const PveItemBagView::PveHeroProfessionInItemBagView& view,
                             const Handle<SceneObject>& popRoot,
                             const PveItemBagView::HeroProfessionPopRootView& popView) {
  m_View = view;
  m_Pop = popRoot;
  m_PopView = popView;
  const auto cell = view.PveProfessionCellTemplate.Object();
  // The template itself stays hidden and serves as the pattern for the cells of a page.
  cell->SetActive(false);
  popRoot->SetActive(false);
  currentProfessionInfo.Init(popView.CurrentProfessionInfo);
  nextProfessionInfo.Init(popView.NextProfessionInfo);
  for (PveProfessionCellInfo& info : m_ProfessionCellInfos) {
    // Each copy goes under the template's own parent and gets its own binding, so the cells do not
    // share elements. They are made once and refilled at each change of page.
    const auto copy = cell->Clone(cell->Parent());
    PveItemBagView::PveHeroProfessionInItemBagView::PveProfessionCellTemplateView keys;
    keys.Bind(RcOf(copy));
    info.Init(copy, keys);
  }
}

void PveHeroProfession::Open(pve::Pve& pve, bool normal) {
  m_Pve = &pve;
  // Ends the subscription of an earlier opening, so that opening twice without a Close does not
  // redraw the grid twice for one event.
  m_WhileOpen.End();
  m_WhileOpen.Subscribe<EAPveBattleProfessionChange>(this, &PveHeroProfession::RefreshProfession);
  m_PopView.PopBack->OnClick.Set(Action(this, &PveHeroProfession::PopBack));
  m_PopView.PopMask->OnClick.Set(Action(this, &PveHeroProfession::PopBack));
  m_View.NextPage->OnClick.Set(Action(this, &PveHeroProfession::NextPage));
  m_View.PrePage->OnClick.Set(Action(this, &PveHeroProfession::PrePage));
  curPage = 0;
  RefreshProfessionGrid();
  m_View.Mask->SetActive(!normal);
  // Has to follow the grid's refresh, which sets both page buttons by the current page.
  if (!normal) {
    m_View.PrePage->Object().SetActive(false);
    m_View.NextPage->Object().SetActive(false);
  }
  currentProfessionInfo.SetPve(m_Pve);
  nextProfessionInfo.SetPve(m_Pve);
}

// Stops the redraws on profession changes and takes down the pop-up, which has a root of its own
// and would otherwise be left over the screen.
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
    // Places are numbered through all pages: cell 2 of page 1 is place 4 * 1 + 2 = 6.
    const int place = MaxProfessionPerPage * curPage + cell;
    const pve::EntityProfession* held = place < CountOf(professions) ? &professions[place] : nullptr;
    PveProfessionCellInfo& info = m_ProfessionCellInfos[cell];
    // A place is usable if it lies within the slots or already holds a profession. With five
    // slots, page 1 has place 4 usable and places 5 to 7 locked, unless professions reach that
    // far.
    if (place < slots || held) {
      const int professionId = held ? held->professionTableId : 0;
      // The action keeps the id and not the pointer into the hero's list, which may have changed
      // by the time of the tap. A free place passes 0, and the panel does not open for an id the
      // hero does not hold.
      info.UpdateInfoAsProfessionGridCell(held, Action(this, [this, professionId] { OpenLearnPanel(professionId); }));
    } else {
      info.UpdateInfoAsProfessionGridCell(nullptr, {});
      info.SetCanUse(false);
    }
  }
  m_View.PrePage->Object().SetActive(curPage >= 1);
  // The division is by whole pages: three slots give 3 / 4 = 0 and no second page, four give 1 and
  // one more page, nine give 2 and so pages 0 to 2.
  m_View.NextPage->Object().SetActive(HasNextPage());
}

void PveHeroProfession::NextPage() {
  // Checked here as well as on the button, because NextPage can be called directly.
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
  const auto& pop = m_PopView;
  const int cur = profession->professionAttributeTableId;
  const int next = profession->nextProfessionAttributeTableId;
  // A held profession may still have no learned level; then the current half of the pop-up is
  // hidden and just the next level is offered.
  const bool learned = cur >= 1;
  // A step without a table row counts as level 0.
  const auto levelOf = [](int step) {
    const auto row = TableMgr::GetDataRow<DRProfessionattribute>(step);
    return row ? row->ProfessionLv : 0;
  };

  currentProfessionInfo.UpdateInfoAsProfessionUpgradeCell(cur);
  pop.CurrentProfessionInfoRoot->SetActive(learned);
  if (learned) {
    pop.CurrentProfessionTraitInfo->SetText(EntityClientHelper::GetProfessionDescInCollege(professionTableId, cur));
    currentProfessionInfo.SetCanUseInProfession(true);
    currentProfessionInfo.SetProfessionId(professionTableId, levelOf(cur));
  }
  // No next step means there is nothing left to learn, so the next level, its cost and, further
  // down, the study button are all hidden.
  pop.NextProfessionInfoRoot->SetActive(next > 0);
  pop.CostInfoText->Object().SetActive(next > 0);
  nextProfessionInfo.SetCanUseInProfession(!learned);
  nextProfessionInfo.SetTraitChange(learned);
  currentProfessionInfo.SetPopLine(learned);
  if (next > 0) {
    nextProfessionInfo.SetProfessionId(professionTableId, levelOf(next));
    nextProfessionInfo.UpdateInfoAsProfessionUpgradeCell(next);
    const auto step = TableMgr::GetDataRow<DRProfessionattribute>(next);
    const int price = step ? step->Cost : 0;
    // Decides the colour of the price and nothing else here. A price equal to the coins held
    // counts as enough: 30 coins for a price of 30.
    const bool enough = hero->GetFinalAttribute(AttributeDefine::AncientCoins) >= price;
    // The number is coloured first and then set inside the coloured label, so it can differ from
    // the words around it.
    const Markup priceText = UIExtension::WithColor(
        Decimal(price), enough ? ColorDefine::AncientCostEnough() : ColorDefine::AncientCostNotEnough());
    pop.CostInfoText->SetText(UIExtension::WithColor(
        Format("{0}{1}"_markup, Localize("UIPrefabProfessionText1"), priceText), ColorDefine::AncientCostEnough()));
    pop.NextProfessionTraitInfo->SetText(EntityClientHelper::GetProfessionDesc(professionTableId, next));
  }
  m_Pop->SetActive(true);
  // Set anew at each opening, so the button carries the profession and step now on show. The
  // pop-up is closed before the request goes out.
  pop.StudyProfessionButton->OnClick.Set(Action(this, [this, professionTableId, next] {
    PopBack();
    LearnProfession(professionTableId, next);
  }));
  pop.StudyProfessionButton->Object().SetActive(next > 0);
}

void PveHeroProfession::LearnProfession(int professionTableId, int professionAttributeTableId) {
  // Only sends the request; the grid is not touched here and follows from the profession change
  // event subscribed to in Open.
  if (m_Pve) m_Pve->Inputs().SendLearnProfessionEventToPve(true, professionTableId, professionAttributeTableId);
}

}  // namespace velmora
