/*
 * Shows an alliance by its id on two pages, one for its public details and one for its members, of
 * which one at a time is visible. Opening and refocusing both lead to ShowLeague, which gives the
 * id to both pages and returns to the first. The level in the first page's answer is forwarded to
 * the member page. Switching goes through ShowTab, which keeps m_CurTab in step with the page
 * shown.
 */
#include "social/alliance/LeagueObserveMainFormController.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/mail/MailScreenParams.h"
#include "panels/league/LeagueMemberTab.h"
#include "social/alliance/LeagueObserveInfoTab.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Mail.h"

namespace velmora {

LeagueObserveMainFormController::Parameters LeagueObserveMainFormController::Sample() {
  return ModelManager::Get<League>().LeagueId;
}

// Defined here, where both page classes are complete, because the unique_ptr members need that to
// destroy them and the header only declares them.
LeagueObserveMainFormController::LeagueObserveMainFormController() = default;
LeagueObserveMainFormController::~LeagueObserveMainFormController() = default;

void LeagueObserveMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_TabButtons = {m_View.TabInfo, m_View.TabMember};
  const auto pages = m_View.TabBg.Object();
  m_Info = std::make_unique<LeagueObserveInfoTab>(pages);
  // The same host as the alliance window's, so that the rows offer the same rights and ranking buttons.
  m_Members = std::make_unique<LeagueMemberTab>(
      pages, LeagueMemberTab::Param{.m_OnAddMember = {this, &LeagueObserveMainFormController::OnAddMember},
                                    .m_eParentId = UIFormId::LeagueMain,
                                    .LeagueId = OpenedWith(userData, int64_t{0}),
                                    .LeagueLevel = 1});
  // The member page starts with level 1 and gets the real one once the first page has its answer.
  m_Info->OnLeagueLevelChange = {this, [this](int level) { m_Members->SetLeagueLevel(level); }};
  m_View.TabGroup->AddTabsClickEvent({this, [this](CommonTab& tab, const PointerEventData&) { OnTabClick(tab); }});
  m_View.BtnClose->OnClick.Add(this, &LeagueObserveMainFormController::Close);
}

void LeagueObserveMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto leagueId = OpenedWith<Parameters>(userData);
  // Without an id there is nothing to show, so the form closes; a refocus without one keeps the
  // present alliance.
  if (!leagueId) return Close();
  ShowLeague(*leagueId);
}

void LeagueObserveMainFormController::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  if (const auto leagueId = OpenedWith<Parameters>(userData)) ShowLeague(*leagueId);
}

void LeagueObserveMainFormController::ShowLeague(int64_t leagueId) {
  m_Info->SetLeagueId(leagueId);
  m_Members->SetLeagueId(leagueId);
  m_View.TabGroup->TurnTabOn(m_TabButtons[0]);
  // ShowTab does nothing for the page already showing, so a new id would never be asked for;
  // Request asks directly. Coming from the member page, ShowTab shows the first page, and that
  // asks by itself.
  if (m_CurTab == Tab::Info) return m_Info->Request();
  ShowTab(Tab::Info);
}

void LeagueObserveMainFormController::OnClose(const UserData& userData) {
  if (m_CurTab == Tab::Info) m_Info->Hide();
  if (m_CurTab == Tab::Member) m_Members->Hide();
  // Back to no page, so that the next opening really shows the first page and registers its
  // handler again, instead of only sending a request.
  m_CurTab = Tab::Num;
  UGuiFormController::OnClose(userData);
}

void LeagueObserveMainFormController::OnTabClick(CommonTab& tab) {
  if (m_TabButtons[0].Get() == &tab) return ShowTab(Tab::Info);
  if (m_TabButtons[1].Get() == &tab) return ShowTab(Tab::Member);
}

void LeagueObserveMainFormController::ShowTab(Tab tab) {
  if (tab == m_CurTab) return;
  // The old page is hidden before the new one is shown. After opening, m_CurTab is Num and neither
  // line applies.
  if (m_CurTab == Tab::Info) m_Info->Hide();
  if (m_CurTab == Tab::Member) m_Members->Hide();
  m_CurTab = tab;
  if (tab == Tab::Info) m_Info->Show();
  if (tab == Tab::Member) m_Members->Show();
}

void LeagueObserveMainFormController::OnAddMember(LeagueMember& row) {
  row.Btn1()->Object().SetActive(true);
  row.Btn1Text()->SetText(Localize("LeagueCreateTab_28"));
  // Copied into the click handler, so that a later click does not reach back to the row reference.
  const LeagueMember::Param member = row.GetParam();
  row.Btn1()->OnClick.Add(this, [member] {
    UIExtension::OpenUIForm(
        UIFormId::SLGCreateMailLetter,
        OpenCreateLetterUIParam{.IsOpenContactBtn = false,
                                .m_LtterParameter = {.ToUserId = member.Uid, .ToUserName = member.Name}});
  });
}

}  // namespace velmora
