/*
 * Runs the window with the pages for founding, joining and applying to an alliance, showing one at
 * a time. The opening data or a tab click picks a page, and ShowTab hides the old one before
 * showing the new. Num stands for no page, which is the state between openings. A change of
 * alliance closes the window.
 */
#include "social/alliance/LeagueUnjoinMainFormController.h"

#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/world/events/WorldEvents.h"
#include "engine/text/Markup.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "social/alliance/LeagueCreateTab.h"
#include "social/alliance/LeagueJoinTabs.h"
#include "ui/UIExtension.h"

namespace velmora {

LeagueUnjoinMainFormController::LeagueUnjoinMainFormController() = default;

// Defined here, where the page types are complete, because destroying the owned pages needs them.
LeagueUnjoinMainFormController::~LeagueUnjoinMainFormController() = default;

void LeagueUnjoinMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Buttons and pages are both indexed by the value of LeagueUnjoinTab, so the two arrays must
  // keep the same order.
  m_TabButtons = {m_View.TabCreate, m_View.TabJoin, m_View.TabApply};
  const auto pages = m_View.TabBg.Object();
  m_Pages[0] = std::make_unique<LeagueCreateTab>(pages);
  m_Pages[1] = std::make_unique<LeagueJoinTab>(pages);
  m_Pages[2] = std::make_unique<LeagueApplyTab>(pages);
  m_View.TabGroup->AddTabsClickEvent({this, [this](CommonTab& tab, const PointerEventData&) { OnTabClick(tab); }});
  m_View.BtnClose->OnClick.Add(this, &LeagueUnjoinMainFormController::Close);
}

void LeagueUnjoinMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  auto tab = OpenedWith(userData, LeagueUnjoinTab::Join);
  // Num is no real tab and must not be used as an index below.
  if (tab == LeagueUnjoinTab::Num) tab = LeagueUnjoinTab::Join;
  m_View.TabGroup->TurnTabOn(m_TabButtons[static_cast<size_t>(tab)]);
  // If turning the tab on has already reported a click, this call finds the tab current and does
  // nothing.
  ShowTab(tab);
  // The player has joined or founded an alliance: the window goes, and the toast says where he now belongs. A
  // founder, the one president who joins, keeps the toast that says his alliance was founded.
  WhileOpen().Subscribe<WorldEvents::EALeagueChange>(this, [this](const WorldEvents::EALeagueChange& change) {
    const League& league = ModelManager::Get<League>();
    const bool founded = league.Authority == static_cast<int>(ELeagueClass::LC_President);
    if (!change.IsLeave && league.LeagueId != 0 && !founded) {
      ErrorCodeManager::ShowLocalizedMessage("LeagueJoinWelcome", league.GetFullName());
    }
    Close();
  });
}

void LeagueUnjoinMainFormController::OnClose(const UserData& userData) {
  if (m_CurTab != LeagueUnjoinTab::Num) m_Pages[static_cast<size_t>(m_CurTab)]->Hide();
  // Without this reset, reopening on the same tab would make ShowTab return early and leave its
  // page hidden.
  m_CurTab = LeagueUnjoinTab::Num;
  UGuiFormController::OnClose(userData);
}

void LeagueUnjoinMainFormController::OnTabClick(CommonTab& tab) {
  for (size_t i = 0; i < m_TabButtons.size(); ++i) {
    // Tabs are matched by identity; one that is not in the array is ignored.
    if (m_TabButtons[i].Get() == &tab) return ShowTab(static_cast<LeagueUnjoinTab>(i));
  }
}

void LeagueUnjoinMainFormController::ShowTab(LeagueUnjoinTab tab) {
  if (tab == m_CurTab) return;
  if (m_CurTab != LeagueUnjoinTab::Num) m_Pages[static_cast<size_t>(m_CurTab)]->Hide();
  m_CurTab = tab;
  m_Pages[static_cast<size_t>(tab)]->Show();
}

}  // namespace velmora
