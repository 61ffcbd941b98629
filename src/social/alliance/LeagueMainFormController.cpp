/*
 * Hosts the alliance's four pages behind one row of tabs, and doubles as the list from which a
 * king reward is given to a member. OnInit builds the pages once; each OnOpen refreshes what the
 * member page knows, picks the first tab and subscribes for as long as the form is open. Tab
 * clicks and the opening both go through ShowTab, which keeps at most one page shown and tracks it
 * in m_CurTab, with Num standing for none. OnAddMember sets up the member rows' buttons for either
 * use.
 */
#include "social/alliance/LeagueMainFormController.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/world/events/WorldEvents.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/world/KingCityModel.h"
#include "panels/league/LeagueMemberTab.h"
#include "panels/reddots/RedDotController.h"
#include "social/alliance/LeagueHelpTab.h"
#include "social/alliance/LeagueInfoTab.h"
#include "social/alliance/LeagueTabLegion.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
LeagueMainFormController::LeagueMainFormController() = default;
LeagueMainFormController::~LeagueMainFormController() = default;

void LeagueMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Buttons, m_Pages and ELeagueMainTab share one order, since an index into one is cast to the
  // others; a new tab must take the same place in all three.
  m_TabButtons = {m_View.Info, m_View.Member, m_View.War, m_View.Help};

  const auto pages = m_View.TabBg.Object();
  const League& league = ModelManager::Get<League>();
  m_Pages[0] = std::make_unique<LeagueInfoTab>(pages);
  m_Pages[1] =
      std::make_unique<LeagueMemberTab>(pages, LeagueMemberTab::Param{.m_OnAddMember = {this, &Self::OnAddMember},
                                                                      .m_eParentId = UIFormId::LeagueMain,
                                                                      .LeagueId = league.LeagueId,
                                                                      .LeagueLevel = league.Level});
  m_Pages[2] = std::make_unique<LeagueTabLegion>(pages);
  m_Pages[3] = std::make_unique<LeagueHelpTab>(pages);

  m_View.Tab->AddTabsClickEvent({this, [this](CommonTab& tab, const PointerEventData&) { OnTabClick(tab); }});
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
}

void LeagueMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The harbour's button opens it with nothing, on the first tab.
  const auto param = OpenedWith<Param>(userData);
  m_Param = param ? std::optional(*param) : std::nullopt;

  const League& league = ModelManager::Get<League>();
  auto& members = static_cast<LeagueMemberTab&>(*m_Pages[1]);
  // The pages outlive a single opening, so the id and level given to the constructor in OnInit may
  // be out of date by now.
  members.SetLeagueId(league.LeagueId);
  members.SetLeagueLevel(league.Level);
  members.SetIsGreatKingReward(IsGreatKingReward());

  for (const auto& tab : m_TabButtons) m_View.Tab->RegisterTab(*tab);
  auto first = m_Param ? m_Param->LeagueTabType : ELeagueMainTab::Info;
  // A tab beyond the pages falls back to Info: with four pages, 3 is kept and 4 is not.
  if (static_cast<size_t>(first) >= m_Pages.size()) first = ELeagueMainTab::Info;
  m_View.Tab->TurnTabOn(m_TabButtons[static_cast<size_t>(first)]);
  m_View.Tab->Object().SetActive(!IsGreatKingReward());
  // If turning the tab on has already raised its click event, this call returns early, as m_CurTab
  // is then the same tab.
  ShowTab(first);

  // The member page got its alliance id and level above and isn't given new ones while open, so a
  // change closes the form and the next opening reads them afresh.
  WhileOpen().Subscribe<WorldEvents::EALeagueChange>(this, [this](const auto&) { Close(); });
  auto& dots = RedDotController::Instance();
  dots.BindUI(WhileOpen(), Msg::ERedDotId::LeagueInfo, m_View.InfoRedPoint.Object());
  dots.BindUI(WhileOpen(), Msg::ERedDotId::LeagueMember, m_View.MemberRedPoint.Object());
  dots.BindUI(WhileOpen(), Msg::ERedDotId::LeagueWar, m_View.WarRedPoint.Object());
  dots.BindUI(WhileOpen(), Msg::ERedDotId::LeagueHelp, m_View.HelpRedPoint.Object());
}

void LeagueMainFormController::OnClose(const UserData& userData) {
  if (m_CurTab != ELeagueMainTab::Num) m_Pages[static_cast<size_t>(m_CurTab)]->Hide();
  // Without this reset, reopening on the same tab would make ShowTab return early and leave the
  // page hidden.
  m_CurTab = ELeagueMainTab::Num;
  m_Param.reset();
  UGuiFormController::OnClose(userData);
}

void LeagueMainFormController::OnTabClick(CommonTab& tab) {
  for (size_t i = 0; i < m_TabButtons.size(); ++i) {
    if (m_TabButtons[i].Get() == &tab) return ShowTab(static_cast<ELeagueMainTab>(i));
  }
}

void LeagueMainFormController::ShowTab(ELeagueMainTab tab) {
  if (tab == m_CurTab) return;
  const auto index = static_cast<size_t>(tab);
  // Checked before the current page is hidden, so a tab without a page shows a message and leaves
  // the present one up.
  if (index >= m_Pages.size() || !m_Pages[index]) return ErrorCodeManager::ShowMessage(1051);
  if (m_CurTab != ELeagueMainTab::Num) m_Pages[static_cast<size_t>(m_CurTab)]->Hide();
  m_CurTab = tab;
  m_Pages[index]->Show();
}

void LeagueMainFormController::OnAddMember(LeagueMember& row) {
  // The second button is hidden in both uses; the first one either manages the member or gives the
  // reward.
  row.Btn2()->Object().SetActive(false);
  if (!IsGreatKingReward()) {
    row.Btn1()->Object().SetActive(true);
    row.Btn1Text()->SetText(Localize("LM_Manage"));
    // The form keeps its own copy of the member: the row may show somebody else by the time it acts.
    row.Btn1()->OnClick.Add(
        this, [param = row.GetParam()] { UIExtension::OpenUIForm(UIFormId::LeagueMemberOperate, param); });
    return;
  }
  auto& king = ModelManager::Get<KingCityModel>();
  // The id is copied for the click handler, which must not depend on whom the row shows later.
  const int64_t uid = row.GetParam().Uid;
  row.Btn1Text()->SetText(Localize("KingCityUiText46"));
  // A member who already has the reward gets no button.
  row.Btn1()->Object().SetActive(!king.CheckRewarded(uid));
  row.Btn1()->OnClick.Add(this, [this, uid] {
    // m_Param is looked up at the click and is empty once the form has closed, in which case
    // nothing is sent.
    if (m_Param) ModelManager::Get<KingCityModel>().SendReward(m_Param->GreatKingRewardId, uid);
  });
}

}  // namespace velmora
