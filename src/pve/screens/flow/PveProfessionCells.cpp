/*
 * Fills two kinds of profession cell. The small one serves several hosts: an UpdateInfoAs method
 * lets SetRes fill in the icon, stars and level, then adjusts what its host needs and activates
 * the root. The other is a row of the college's offer, where a click on study is checked against
 * the hero before a confirmation may send the event. In both, a profession's row leads through
 * ProfessionId to an attribute row, and that one leads to the card with name and picture.
 */
#include "pve/screens/flow/PveProfessionCells.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRProfessionattribute.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/GlobalInterfaceHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/cells/QuestionPanels.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Npc.h"

namespace velmora {
namespace {

// The attribute row has no name or picture of its own. The card may be null, and callers have to
// allow for that.
Ptr<const DRAvatarcards> CardOf(const DRProfessionattribute& step) {
  return TableMgr::GetDataRow<DRAvatarcards>(step.AvatarId);
}

}  // namespace

// The small cell

void PveProfessionCellInfo::Init(const Handle<SceneObject>& collegeLearnCell) {
  PveCollegePanelView::CollegeLearnCellView keys;
  keys.Bind(RcOf(collegeLearnCell));
  Init(collegeLearnCell, keys);
}

void PveProfessionCellInfo::Init(const Parts& parts) {
  m_Parts = parts;
  const auto& view = parts.Root;
  view->SetActive(true);
  // The stars and the level marks are named children of their rows, not keys.
  const auto& stars = parts.StarRoot;
  for (int index = 0; index < MaxStarNum; ++index) {
    // Each slot has a child named Star, and the two are switched separately, so a slot can be
    // shown without its star.
    const auto slot = stars->Find(Format("StarBg{0:D2}", index));
    m_Stars[index] = {.slot = slot, .star = slot->Find("Star")};
  }
  const auto& levels = parts.ProfessionLv;
  for (int index = 0; index < MaxLevelNum; ++index) m_Levels[index] = levels->Find(Format("{0:D2}", index));
  parts.ProfessionIcon->Object().SetActive(false);
  // The button sits on the root itself. All modes but the upgrade cell use it unchecked, so their
  // roots must carry one.
  m_Button = view->GetComponent<CommonButton>();
  // The detail button is optional. Its click uses whatever professionId and level hold at that
  // moment.
  if (const auto& detail = parts.ClickDetailProfession) {
    detail->OnClick.Set(Action(this, &PveProfessionCellInfo::OnpenProfessionDetail));
  }
}

// Only stores what the detail click will pass on; nothing is redrawn.
void PveProfessionCellInfo::SetProfessionId(int id, int lv) {
  professionId = id;
  level = lv;
}

// A part that the host's cell lacks is left alone.
void PveProfessionCellInfo::SetShown(const Handle<SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void PveProfessionCellInfo::SetCanUse(bool canUse) {
  SetShown(m_Parts.CanUse, canUse);
  SetShown(m_Parts.NoCanUse, !canUse);
}

// NoCanUse stays hidden whatever the value, so here a profession that cannot be used just has no
// mark, unlike in SetCanUse.
void PveProfessionCellInfo::SetCanUseInProfession(bool canUse) {
  SetShown(m_Parts.CanUse, canUse);
  SetShown(m_Parts.NoCanUse, false);
}

// Marks count from 0 and levels from 1, so level 2 lights m_Levels[1] alone. A value of -1 matches
// no mark and clears them all.
void PveProfessionCellInfo::SetLevelBg(int lv) {
  for (int index = 0; index < MaxLevelNum; ++index) m_Levels[index]->SetActive(lv == index + 1);
}

void PveProfessionCellInfo::Disable() { m_Parts.Root->SetActive(false); }

// An id below 1 is treated like one without a row: no level mark, no stars, no icon. With
// `justIcon`, the name and cost are still written, but stars and level stay hidden.
void PveProfessionCellInfo::SetRes(int attributeId, bool justIcon, bool isItemBag) {
  const auto step = attributeId >= 1 ? TableMgr::GetDataRow<DRProfessionattribute>(attributeId) : nullptr;
  if (!step) {
    SetLevelBg(-1);
    for (const Star& star : m_Stars) star.slot->SetActive(false);
    Utility::ClearSprite(m_Parts.ProfessionIcon);
    return;
  }
  const auto card = CardOf(*step);
  Utility::SetSprite(m_Parts.ProfessionIcon, AssetUtility::GetPveProfessionIcon(card ? card->Texture : ""), true);
  m_Parts.ProfessionNameText->SetText(card ? card->Name.Val() : "");
  m_Parts.CostText->SetText(Format("{0}", step->Cost));
  for (int index = 0; index < MaxStarNum; ++index) {
    // With 2 stars reached out of 5, the item bag shows two slots and nothing for the rest.
    // Elsewhere all five slots show and two of them have their star lit.
    if (isItemBag) {
      m_Stars[index].slot->SetActive(!justIcon && index < step->ProfessionStar);
    } else {
      m_Stars[index].slot->SetActive(!justIcon && index < step->ProfessionStarMax);
      m_Stars[index].star->SetActive(!justIcon && index < step->ProfessionStar);
    }
  }
  SetLevelBg(justIcon ? -1 : step->ProfessionLv);
}

// A null profession gives an empty cell that does not react to clicks.
void PveProfessionCellInfo::UpdateInfoAsProfessionGridCell(const pve::EntityProfession* entityProfession,
                                                           const Action& call) {
  SetCanUse(true);
  if (entityProfession) {
    professionId = entityProfession->professionTableId;
    const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
    const bool learned = entityProfession->professionAttributeTableId >= 1;
    // A learned profession shows its current attribute row with stars and level. One not learned
    // yet has no such row, so the row named by DRProfession stands in, as an icon only.
    SetRes(learned      ? entityProfession->professionAttributeTableId
           : profession ? profession->ProfessionId
                        : 0,
           /*justIcon=*/!learned, /*isItemBag=*/true);
  } else {
    SetRes(0, false, true);
  }
  m_Parts.ProfessionNameText->Object().SetActive(false);
  m_Parts.CostRoot->SetActive(false);
  // The cell is reused, so the old handler has to go first. Otherwise it would fire beside the new
  // one, or keep an empty cell clickable.
  m_Button->OnClick.Clear();
  if (entityProfession && call) m_Button->OnClick.Add(call);
  SetProfessionName(false);
  m_Parts.Root->SetActive(true);
}

// The button is left as it is; this mode changes only what is displayed.
void PveProfessionCellInfo::UpdateInfoAsProfessionUpgradeCell(int professionAttributeTableId) {
  SetRes(professionAttributeTableId, false, false);
  m_Parts.ProfessionNameText->Object().SetActive(true);
  m_Parts.CostRoot->SetActive(false);
  m_Parts.Root->SetActive(true);
}

void PveProfessionCellInfo::UpdateInfoAsCollegeCell(int professionTableId, const Action& call, bool nameVisible) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionTableId);
  SetRes(profession ? profession->ProfessionId : 0, true, false);
  m_Parts.ProfessionNameText->Object().SetActive(true);
  m_Parts.CostRoot->SetActive(true);
  // Must follow SetRes, which has written the attribute row's cost into the same text. The college
  // shows the profession's own cost instead.
  if (profession) m_Parts.CostText->SetText(Format("{0}", profession->Cost));
  m_Button->OnClick.Clear();
  if (call) m_Button->OnClick.Add(call);
  SetProfessionName(nameVisible);
  m_Parts.Root->SetActive(true);
}

// For display only: the click handler is removed and no new one is set.
void PveProfessionCellInfo::UpdateInfoAsCollegeLearnCell(int, int attributeId) {
  SetRes(attributeId, false, false);
  m_Parts.ProfessionNameText->Object().SetActive(true);
  m_Parts.CostRoot->SetActive(false);
  m_Button->OnClick.Clear();
  SetProfessionName(false);
  m_Parts.Root->SetActive(true);
}

// Opens the college panel for this one profession. Without a run or a hero the click does nothing.
void PveProfessionCellInfo::OnpenProfessionDetail() {
  if (!m_Pve) return;
  const auto hero = m_Pve->GetHero();
  if (!hero) return;
  auto param = MakeRef<pve::OpenCollegeBehaviorParam>();
  param->pve = m_Pve;
  param->Bind(*hero);
  param->serialId = hero->serialId;
  param->professionTableIds = {professionId};
  param->openType = pve::OpenProfessionDetailType::ItemBag;
  param->level = level;
  UIExtension::OpenUIForm(UIFormId::PveCollegePanel, param);
}

// The college's offer

PveProfessionCellItem::PveProfessionCellItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // Wired once for the life of the row. The handlers read the members at the click, so
  // SetProfessionInfo can give the row another offer without wiring it again.
  m_View.Bg->OnClick.Set(Action(this, &PveProfessionCellItem::OnOpenProfessionInfo));
  m_View.ProfessionIconBtn->OnClick.Set(Action(this, &PveProfessionCellItem::OnOpenProfessionInfo));
  m_View.StudyBtn->OnClick.Set(Action(this, &PveProfessionCellItem::OnClickStudy));
}

void PveProfessionCellItem::SetProfessionInfo(int professionId, const Handle<pve::Pve>& pve, CostMoneyTips& tips,
                                              const DetailCallback& callback) {
  m_ProfessionId = professionId;
  m_Pve = pve;
  // The tips dialog is shared with the host and kept by address, not copied.
  m_Tips = &tips;
  m_Callback = callback;
  SetRes(professionId);
  const auto hero = pve ? pve->GetHero() : nullptr;
  // A cell shown again may have shown a studied offer before.
  ShowStudied(hero && hero->GetProfessionById(professionId));
}

// A gap anywhere between profession, attribute row and card leaves the name empty. The cost needs
// only the profession and is 0 without one.
void PveProfessionCellItem::SetRes(int professionId) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  const auto step = profession ? TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionId) : nullptr;
  const auto card = step ? CardOf(*step) : nullptr;
  Utility::SetSprite(m_View.ProfessionIcon, AssetUtility::GetPveProfessionIcon(card ? card->Texture : ""));
  const std::string name = card ? card->Name.Val() : "";
  m_View.ProfessionNameText->SetText(name);
  m_View.ProfessionNameTextStudied->SetText(name);
  m_View.CostText->SetText(Format("{0}", profession ? profession->Cost : 0));
}

void PveProfessionCellItem::ShowStudied(bool studied) {
  m_View.ProfessionNameText->Object().SetActive(!studied);
  m_View.CostRoot->SetActive(!studied);
  m_View.StudyBtn->Object().SetActive(!studied);
  m_View.BgStudied->SetActive(studied);
}

void PveProfessionCellItem::OnOpenProfessionInfo() {
  if (m_Pve && m_Callback) m_Callback(m_ProfessionId, 1);
}

// The first check that fails shows its tip and ends the click: first whether the hero can take
// another profession, then the coins. Nothing is sent from here; that waits for the dialog to run
// SendStudyEvent.
void PveProfessionCellItem::OnClickStudy() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero) return;
  if (!hero->IsCanAddProfession()) return pve::PopTipBehavior::ClientPopLocalizedTip(*m_Pve, "UIPvePopupTips3");
  const int coins = hero->GetFinalAttribute(pve::AttributeDefine::AncientCoins);
  const auto profession = TableMgr::GetDataRow<DRProfession>(m_ProfessionId);
  // The coins are compared with the price the helper returns for this hero, not with the listed
  // cost. If 100 comes back as 80, a hero with exactly 80 coins passes.
  const int cost = pve::GlobalInterfaceHelper::GetReducingConsumptionCoins(
      *hero, pve::ConsumeCoinsChannel::Profession, profession ? profession->Cost : 0, /*isShow=*/false);
  if (cost > coins) return pve::PopTipBehavior::ClientPopLocalizedTip(*m_Pve, "UIPvePopupTips2");
  if (m_Tips) {
    m_Tips->SetTipsInfo(cost, coins, m_View.ProfessionNameText->GetText(),
                        Action(this, &PveProfessionCellItem::SendStudyEvent));
  }
}

// The row turns to studied at once, without waiting for the run to answer. The next
// SetProfessionInfo sets it again from the hero's actual professions.
void PveProfessionCellItem::SendStudyEvent() {
  if (m_Pve) m_Pve->Inputs().SendOpenCollegeFinishClientEvent(true, m_ProfessionId, false);
  ShowStudied(true);
}

}  // namespace velmora
