/*
 * Shows the professions a college offers and the levels of one of them, and answers the run that
 * asked. Show chooses between two ways in: the college opens on its grid of offers, while the item
 * bag goes straight to one profession's levels. Both reach SelectLevel, whose toggle change
 * redraws the learn panel. The close buttons are rewired whenever the view changes, and closing
 * sends a refusal to the run held in m_Pve, so an acceptance has to be sent first.
 */
#include "pve/screens/npc/PveCollegePanelFormController.h"

#include <algorithm>
#include <iterator>

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRProfession.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PveSampleRun.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using Self = PveCollegePanelFormController;
using pve::OpenProfessionDetailType;

// Each tab has two name texts, one for the selected look and one for the unselected. Both are kept
// so the toggle handler can swap them.
Self::ProfessionAttributeToggleInfo TabInfo(const decltype(PveCollegePanelView::ProfessionToggle)::value_type& tab) {
  return {.toggle = tab,
          .professionAttributeName = tab.Keys.ProfessionName,
          .professionAttributeNameSelect = tab.Keys.ProfessionNameSelect};
}

}  // namespace

// Uses the college way in with three valid ids, so the sample opens on a grid of three cells.
Self::Parameters Self::Sample() {
  auto param = MakeRef<pve::OpenCollegeBehaviorParam>();
  pve::HeroEntity& hero = PveSampleRun::Hero();
  param->pve = &PveSampleRun::Run();
  param->Bind(hero);
  param->serialId = hero.serialId;
  param->professionTableIds = {1, 2, 3};
  param->openType = OpenProfessionDetailType::College;
  param->level = 1;
  return param;
}

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_ProfessionCells.Bind(m_View.CollegeCellGridRoot.Object(), m_View.PveCollegeCellItem.Object(),
                         {this, &Self::FillProfessionCell});
  m_ProfessionLearnCellInfo.Init(m_View.CollegeLearnCell.Object());
  // The loop fills one info for each toggle, so the template and kLevelTabs must agree.
  static_assert(std::tuple_size_v<decltype(m_View.ProfessionToggle)> == kLevelTabs);
  for (int index = 0; index < kLevelTabs; ++index) {
    professionAttributeToggleInfos[index] = TabInfo(m_View.ProfessionToggle[index]);
    const ProfessionAttributeToggleInfo& info = professionAttributeToggleInfos[index];
    // The index is captured by value, since each handler runs long after the loop has ended. Only
    // the tab being switched on redraws the panel, while both the old and the new tab swap their
    // names.
    info.toggle->OnValueChanged.Set(Delegate<void(bool)>(this, [this, index](bool on) {
      if (on) RefreshCollegeLearnPanel(index);
      const ProfessionAttributeToggleInfo& changed = professionAttributeToggleInfos[index];
      changed.professionAttributeName->Object().SetActive(!on);
      changed.professionAttributeNameSelect->Object().SetActive(on);
    }));
  }
  m_StudyTipsInfo.Init(m_View.StudyTips.Object());
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Parameters param = OpenedWith(userData, Parameters());
  // Its closing answers the run it holds, so a refused opening must hold none.
  m_Pve = nullptr;
  if (!param) return Close();
  Show(param);
}

// Unlike an opening, a refocus without parameters keeps the present content and run.
void Self::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  if (const Parameters param = OpenedWith(userData, Parameters())) Show(param);
}

void Self::Show(const Parameters& param) {
  m_OpenCollegeBehaviorParam = param;
  // Set before the branches, so any close from here on has a run to answer.
  m_Pve = param->pve;
  if (param->openType == OpenProfessionDetailType::ItemBag) {
    if (param->professionTableIds.empty()) {
      Log::Warning("The hold asked for the detail of no profession.");
      return Close();
    }
    OpenCollegeLearnPanelByItemBag(param->professionTableIds.front(), param->level);
    // With no grid behind the levels, the group and the way back are hidden.
    m_View.PveViewGroup.Object()->SetActive(false);
    m_View.CloseCollegeLearn.Object()->SetActive(false);
  } else {
    // The tap on the college ended the turn; the answer is the player's move, or the run would drop it and wait.
    if (m_Pve) m_Pve->pveData->waitForPlayer = true;
    OnOpenCollegePanel();
    m_View.PveViewGroup.Object()->SetActive(true);
    m_View.CloseCollegeLearn.Object()->SetActive(true);
  }
}

// The two panels exclude each other. OnEscape relies on this when it tells the view by the learn
// panel's state.
void Self::ShowViews(bool college) {
  m_View.CollegePanel.Object()->SetActive(college);
  m_View.CollegeLearnPanel.Object()->SetActive(!college);
}

// Covers the mask, which both views share, and the learn panel's close button. The college's own
// close button is wired separately.
void Self::WireClose(Action mask, Action close) {
  m_View.Mask->OnClick.Set(std::move(mask));
  m_View.CloseCollegeLearn->OnClick.Set(std::move(close));
}

// Needs m_OpenCollegeBehaviorParam, which Show sets beforehand.
void Self::OnOpenCollegePanel() {
  ShowViews(true);
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.CloseCollege->OnClick.Set(Action(this, &Self::Back));
  RefreshCollegeProfessionGridNew(m_OpenCollegeBehaviorParam->professionTableIds);
}

// An offer of no profession is passed by, and those after it move up.
void Self::RefreshCollegeProfessionGridNew(const std::vector<int>& ids) {
  // Filled before the cells are shown, because FillProfessionCell reads it by index. Offers of 3,
  // 0 and 1 become 3 and 1, which makes two cells.
  m_OfferedIds.clear();
  std::ranges::copy_if(ids, std::back_inserter(m_OfferedIds), [](int id) { return id > 0; });
  m_ProfessionCells.Show(static_cast<int>(m_OfferedIds.size()));
}

void Self::FillProfessionCell(PveProfessionCellItem& cell, int index) {
  cell.SetProfessionInfo(m_OfferedIds.at(index), m_Pve, m_StudyTipsInfo, {this, &Self::OpenCollegeDetailInfo});
}

void Self::OpenCollegeDetailInfo(int professionTableId, int level) {
  ShowViews(false);
  // From the levels both the mask and the button lead back to the grid instead of closing the
  // form.
  WireClose(Action(this, &Self::SetCloseEvent), Action(this, &Self::SetCloseEvent));
  SelectLevel(professionTableId, level);
}

// Returns to the grid. The mask now calls Close rather than Back, but the run is still refused, as
// OnClose sends that answer itself.
void Self::SetCloseEvent() {
  ShowViews(true);
  WireClose(Action(this, &Self::Close), Action(this, &Self::Close));
}

void Self::OpenCollegeLearnPanelByItemBag(int professionTableId, int level) {
  ShowViews(false);
  WireClose(Action(this, &Self::Close), Action(this, &Self::Close));
  // The window's own close does what the mask does; there is no college to go back to.
  m_View.CloseCollege->OnClick.Set(Action(this, &Self::Close));
  SelectLevel(professionTableId, level);
}

void Self::SelectLevel(int professionTableId, int level) {
  // Set before the toggle is touched, since its handler redraws the panel for this id.
  m_CurrentNeedLearnProfessionId = professionTableId;
  // Levels count from 1 and tabs from 0: level 1 is tab 0, while level 0 gives -1 and is moved to
  // tab 0 with a warning.
  int index = level - 1;
  if (index < 0 || index >= kLevelTabs) {
    Log::Warning("A profession has no level tab {0}; the nearest is shown.", level);
    index = std::clamp(index, 0, kLevelTabs - 1);
  }
  const Handle<Toggle>& toggle = professionAttributeToggleInfos[index].toggle;
  // A tab that is already on does not change, so its handler is called directly. Otherwise the
  // panel would keep showing the previous profession.
  if (toggle->IsOn()) {
    toggle->OnValueChanged.Invoke(true);
  } else {
    toggle->SetIsOn(true);
  }
  UpdateCollegeLearnToggleName();
}

void Self::UpdateCollegeLearnToggleName() {
  for (int index = 0; index < kLevelTabs; ++index) {
    const int row = EntityClientHelper::GetShowProfessionFixIndex(m_CurrentNeedLearnProfessionId, index);
    const auto card = pve::EntityHelper::GetProfessionAttributeAvatar(row);
    // A missing card gives an empty name, so the tab does not keep the name of the profession
    // shown before.
    const std::string name = card ? card->Name.Val() : "";
    if (!card) Log::Warning("The level row {0} of a profession has no card.", row);
    const ProfessionAttributeToggleInfo& info = professionAttributeToggleInfos[index];
    info.professionAttributeName->SetText(name);
    info.professionAttributeNameSelect->SetText(name);
  }
}

void Self::RefreshCollegeLearnPanel(int index) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(m_CurrentNeedLearnProfessionId);
  const auto learn = m_View.CollegeLearnButton;
  const auto cost = m_View.CollegeLearnCostText;
  // All tabs share this button, so the handler set for the first level is removed before another
  // level is shown.
  learn->OnClick.Clear();
  learn->Object().SetActive(false);
  cost->Object().SetActive(false);
  // The first level could be learnt from here; the button and its price are made ready but stay hidden.
  if (index == 0 && profession) {
    learn->OnClick.Set(Action(this, &Self::OnLearn));
    const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
    // Without a hero the coins count as 0, so any positive cost takes the not-enough shade. With a
    // cost of 100, 80 coins take that shade and 100 do not.
    const int coins = hero ? hero->GetFinalAttribute(pve::AttributeDefine::AncientCoins) : 0;
    const Color shade =
        coins < profession->Cost ? ColorDefine::AncientCostNotEnough() : ColorDefine::AncientCostEnough();
    // Only the number carries this shade. The label around it is always in the enough colour.
    const Markup price = UIExtension::WithColor(Format("{0}", profession->Cost), shade);
    cost->SetText(UIExtension::WithColor(Format("{0}{1}"_markup, Localize("UIPrefabProfessionText1"), price),
                                         ColorDefine::AncientCostEnough()));
  }
  // The tab index is turned into a level row by the same call that names the tabs, so the name and
  // the content agree.
  const int row = EntityClientHelper::GetShowProfessionFixIndex(m_CurrentNeedLearnProfessionId, index);
  m_ProfessionLearnCellInfo.UpdateInfoAsCollegeLearnCell(m_CurrentNeedLearnProfessionId, row);
  m_View.CollegeLearnTraitInfo->SetText(
      EntityClientHelper::GetProfessionDescInCollege(m_CurrentNeedLearnProfessionId, row));
}

void Self::OnLearn() {
  // Must go out before Close, because OnClose sends a refusal and the run heeds only the first
  // answer.
  if (m_Pve) m_Pve->Inputs().SendOpenCollegeFinishClientEvent(true, m_CurrentNeedLearnProfessionId, false);
  Close();
}

// Sends its refusal, and the close sends it once more; the run hears only the first.
void Self::Back() {
  if (m_Pve) m_Pve->Inputs().SendOpenCollegeFinishClientEvent(false, 0, false);
  Close();
}

// As the mask: from a profession's levels back to the college's offer, and from the offer out, with the refusal.
void Self::OnEscape() {
  const bool fromCollege =
      m_OpenCollegeBehaviorParam && m_OpenCollegeBehaviorParam->openType != OpenProfessionDetailType::ItemBag;
  // A detail opened from the bag has no grid to return to, so it closes at once, as does a form
  // that never received parameters.
  if (!fromCollege) return Close();
  if (m_View.CollegeLearnPanel.Object()->ActiveSelf()) return SetCloseEvent();
  Back();
}

// Every way out ends here, so a run that has not been answered yet gets its refusal. m_Pve is
// kept, and the next OnOpen clears it.
void Self::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_ProfessionCells.Clear();
  if (m_Pve) m_Pve->Inputs().SendOpenCollegeFinishClientEvent(false, 0, false);
}

}  // namespace velmora
