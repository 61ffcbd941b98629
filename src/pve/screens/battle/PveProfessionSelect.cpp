/*
 * Runs the choice of a profession for the hero, from the offered slots to the effect that shows
 * the result. OnShowProfession fills the slots; a click on one opens its tips and reports back to
 * SetProfessionSelectIcon, which records the choice. The OK button then gives the profession to
 * the hero and starts the effect, and the effect's finish callback reaches
 * OnCloseProfessionSelect, which clears the slots and calls the owner's action. Init must run
 * before the rest, since it binds the views and the callbacks.
 */
#include "pve/screens/battle/PveProfessionSelect.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/services/objects/ViewHooks.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRProfessionattribute.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/HeroPanels.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

constexpr int kSlots = 3;

// Follows three tables: the profession, its attribute row, then the avatar card that row names. A
// gap at any step gives null, which callers check.
Ptr<const DRAvatarcards> CardOf(int professionId) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  const auto first = profession ? TableMgr::GetDataRow<DRProfessionattribute>(profession->ProfessionId) : nullptr;
  return first ? TableMgr::GetDataRow<DRAvatarcards>(first->AvatarId) : nullptr;
}

// The object must exist and carry a ReferenceCollector, as both are dereferenced unchecked.
ReferenceCollector& Rc(const Handle<SceneObject>& object) { return *object->GetComponent<ReferenceCollector>(); }

}  // namespace

void PveProfessionSelect::ClickDownTips::Init(const Handle<SceneObject>& root) {
  m_Obj = root;
  PveBattleView::ProfessionSelectView::ClickDownTipsView view;
  view.Bind(Rc(root));
  m_CollegeTitle = view.CollegeTitle;
  m_CollegeDescText = view.CollegeDescText;
  m_CollegeAttDescText = view.CollegeAttDescText;
  m_Obj->SetActive(false);
}

void PveProfessionSelect::ClickDownTips::SetProfessionInfo(int professionId) {
  // Stored before OnShowAttribute, which reads the id from this field. A profession without a card
  // keeps the earlier title and description but still gets its attribute text refreshed.
  m_ProfessionId = professionId;
  if (const auto card = CardOf(professionId)) {
    m_CollegeTitle->SetText(card->Name);
    m_CollegeDescText->SetText(card->Des);
  }
  OnShowAttribute();
  m_Obj->SetActive(true);
}

void PveProfessionSelect::ClickDownTips::OnShowAttribute() {
  const auto profession = TableMgr::GetDataRow<DRProfession>(m_ProfessionId);
  // The description is asked for with the profession's ProfessionMax, not with what the hero has
  // now; an unknown profession empties the text.
  m_CollegeAttDescText->SetText(
      profession ? EntityClientHelper::GetProfessionDescInCollege(m_ProfessionId, profession->ProfessionMax)
                 : Markup());
}

void PveProfessionSelect::ClickDownTips::HideTips() {
  if (m_Obj) m_Obj->SetActive(false);
}

void PveProfessionSelect::ProfessionInfo::Init(const Handle<SceneObject>& slot, const Parts& parts, ClickDownTips& tips,
                                               Delegate<void(int)> action) {
  m_Obj = slot;
  m_Tips = &tips;
  m_Action = std::move(action);
  m_ItemIcon = parts.icon;
  m_ItemName = parts.name;
  m_ItemIconSelected = parts.selected;
  m_Bg = parts.bg;
  // The result display passes no button and no selection mark, so both are optional. Without a
  // button its empty action can't be reached by a click.
  if (m_Bg) m_Bg->OnClick.Set(this, &ProfessionInfo::OnClickShowTips);
  m_Obj->SetActive(false);
}

void PveProfessionSelect::ProfessionInfo::SetProfessionInfo(int tableId, int index) {
  m_Obj->SetActive(true);
  // The index counts from one and is what the click hands back to the panel.
  m_Index = index;
  m_ProfessionId = tableId;
  SetProfessionIconAndName(tableId);
}

void PveProfessionSelect::ProfessionInfo::SetProfessionIconAndName(int tableId) {
  const auto card = CardOf(tableId);
  // Without a card the slot keeps the picture and name it already had.
  if (!card) return;
  Utility::SetSprite(m_ItemIcon, AssetUtility::GetPveProfessionIcon(card->Texture));
  m_ItemName->SetText(card->Name);
}

void PveProfessionSelect::ProfessionInfo::OnClickShowTips() {
  if (m_Tips) m_Tips->SetProfessionInfo(m_ProfessionId);
  SetSelectIcon(true);
  // Called last: the panel's handler goes over the whole row of slots and clears the mark on those
  // not clicked.
  m_Action(m_Index);
}

void PveProfessionSelect::ProfessionInfo::SetSelectIcon(bool selected) {
  if (m_ItemIconSelected) m_ItemIconSelected->SetActive(selected);
}

void PveProfessionSelect::Init(const Handle<SceneObject>& panel, PveBattleHeroDebut& debut, CBubbleTips& bubble,
                               Action action) {
  m_Obj = panel;
  m_pveBattleHeroDebut = &debut;
  m_CBubbleTips = &bubble;
  m_Action = std::move(action);
  PveBattleView::ProfessionSelectView view;
  view.Bind(Rc(panel));
  m_OKButton = view.OKButton;
  m_ProfessionRoot = view.ProfessionRoot.Object();
  m_ProfessionEffect = view.ProfessionEffect.Object();
  m_SelectObj = view.SelectObj.Object();
  m_Obj->SetActive(false);
  // The slot objects are found by name, Profession1 to Profession3, in the order in which the
  // offered ids are laid out.
  for (int slot = 1; slot <= kSlots; ++slot)
    m_ProfessionObjList.push_back(m_ProfessionRoot->Find(Format("Profession{0}", slot)));
  m_OKButton->OnClick.Set(this, &PveProfessionSelect::OnCloseProfessionSelectUI);
  m_Tips.Init(view.ClickDownTips.Object());
  m_CommonEvents = m_ProfessionEffect->GetComponent<CommonEvents>();
  if (m_CommonEvents) {
    // The end of the effect's animation is what finishes a confirmed choice, so the owner's action
    // waits until the result has been shown.
    m_CommonEvents->OnPlayFinishCallBack = Action(this, &PveProfessionSelect::OnCloseProfessionSelect);
  }
  // The result shows the profession confirmed, in the effect's own picture and name.
  m_ProfessionInfo = std::make_unique<ProfessionInfo>();
  m_ProfessionInfo->Init(m_ProfessionEffect,
                         {.icon = view.ProfessionEffect.Keys.ItemIcon, .name = view.ProfessionEffect.Keys.ItemName},
                         m_Tips, {});
  m_ProfessionEffect->SetActive(false);
}

void PveProfessionSelect::OnShowProfession(pve::Pve& run) {
  m_Pve = &run;
  m_ProfessionTableIdList.clear();
  if (const auto hero = run.GetHero()) m_ProfessionTableIdList = hero->GetProfessionSelectIds();
  m_ProfessionCount = static_cast<int>(m_ProfessionTableIdList.size());
  m_Obj->SetActive(true);
  m_SelectObj->SetActive(true);
  m_ProfessionEffect->SetActive(false);
  m_ProfessionInfoList.clear();
  // Bounded by both lists: five offered professions fill just the three slots, and two leave the
  // third slot as it was.
  for (int index = 0; index < m_ProfessionCount && index < static_cast<int>(m_ProfessionObjList.size()); ++index) {
    auto slot = std::make_unique<ProfessionInfo>();
    PveBattleView::ProfessionSelectView::ProfessionView parts;
    parts.Bind(Rc(m_ProfessionObjList[index]));
    slot->Init(
        m_ProfessionObjList[index],
        {.icon = parts.ItemIcon, .name = parts.ItemName, .selected = parts.ItemIconSelected.Object(), .bg = parts.Bg},
        m_Tips, {this, &PveProfessionSelect::SetProfessionSelectIcon});
    // The slot gets a one-based number, which SetProfessionSelectIcon turns back into a list
    // position.
    slot->SetProfessionInfo(m_ProfessionTableIdList[index], index + 1);
    m_ProfessionInfoList.push_back(std::move(slot));
  }
}

void PveProfessionSelect::SetProfessionSelectIcon(int index) {
  if (m_CBubbleTips) m_CBubbleTips->HideUI();
  // Closing empties the id list but not the count, so a click arriving afterwards finds a mismatch
  // and is dropped before at() could throw.
  if (static_cast<int>(m_ProfessionTableIdList.size()) != m_ProfessionCount) return;
  m_HaveProfessionSelect = true;
  // A click on the second slot passes 2, which selects element 1 of the id list.
  m_Index = index - 1;
  m_ProfessionId = m_ProfessionTableIdList.at(m_Index);
  for (const auto& slot : m_ProfessionInfoList) slot->SetSelectIcon(slot->m_Index == index);
}

void PveProfessionSelect::OnCloseProfessionSelectUI() {
  // OK without a choice only pops a tip and leaves the panel open.
  if (!m_HaveProfessionSelect) {
    if (m_Pve) pve::PopTipBehavior::ClientPopTip(*m_Pve, "DungeonText31");
    return;
  }
  HideDebut();
  m_SelectObj->SetActive(false);
  BuildHeroProfessions();
  m_ProfessionEffect->SetActive(true);
  m_ProfessionInfo->SetProfessionIconAndName(m_ProfessionId);
  // With the flag down, another press of OK during the effect ends in the tip and does not add the
  // profession a second time.
  m_HaveProfessionSelect = false;
  m_Tips.HideTips();
  HideUIObj();
}

void PveProfessionSelect::BuildHeroProfessions() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  // Without a run or a hero nothing is added, though the caller still goes on to the effect.
  if (!hero) return;
  hero->SetProfessionSlotCount(kSlots);
  hero->AddProfession(m_ProfessionId, pve::EntityProfessionSource::HeroSelf);
}

void PveProfessionSelect::OnCloseProfessionSelect() {
  m_Obj->SetActive(false);
  // The slot objects outlast these infos, so the marks are cleared now or they would still be lit
  // when the slots are next shown.
  for (const auto& slot : m_ProfessionInfoList) slot->SetSelectIcon(false);
  m_ProfessionInfoList.clear();
  m_ProfessionTableIdList.clear();
  // Called after the lists are cleared, so the owner's callback finds the panel already closed.
  if (m_Action) m_Action();
}

void PveProfessionSelect::HideUIObj() {
  // Hidden slots come back through ProfessionInfo::SetProfessionInfo, which activates each one it
  // fills.
  for (const auto& slot : m_ProfessionObjList) {
    if (slot) slot->SetActive(false);
  }
}

void PveProfessionSelect::HideDebut() {
  if (!m_pveBattleHeroDebut) return;
  m_pveBattleHeroDebut->Root()->SetActive(false);
  m_pveBattleHeroDebut->ReleaseHeroMaskIcon();
}

// Skips BuildHeroProfessions and the effect, so the hero gains no profession here, yet the owner's
// action still runs through OnCloseProfessionSelect.
void PveProfessionSelect::CloseUIByEsc() {
  HideDebut();
  m_SelectObj->SetActive(false);
  OnCloseProfessionSelect();
  m_Tips.HideTips();
  HideUIObj();
}

}  // namespace velmora
