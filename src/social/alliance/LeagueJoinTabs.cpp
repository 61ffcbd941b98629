/*
 * Runs the two pages that list alliances, one to join and one of applications, over a shared base
 * that owns the recycled rows. On being shown, a page first subscribes through BeginShowing and
 * then requests its list; the answer reaches OnLeagueList, which orders it and passes it to
 * ShowList. The rows read from m_Shown by index, so that vector and the list's count have to
 * change together. Hiding the page empties both and ends the subscriptions.
 */
#include "social/alliance/LeagueJoinTabs.h"

#include <algorithm>

#include "base/Containers.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "social/alliance/LeagueItem.h"
#include "social/alliance/LeagueLangueFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

int ClientLanguage() { return static_cast<int>(GameCore::Localization().Language()); }

void Observe(int64_t leagueId) { UIExtension::OpenUIForm(UIFormId::LeagueObserveMain, leagueId); }

}  // namespace

LeagueListTab::LeagueListTab(std::string_view assetName, Handle<SceneObject> parent, int eTab)
    : TabBase(assetName, std::move(parent), eTab) {}

void LeagueListTab::SetList(const Handle<SceneObject>& scrollView, Handle<SceneObject> empty) {
  m_List.Bind(scrollView, {this, &LeagueListTab::FillRow});
  m_NoLeague = std::move(empty);
}

void LeagueListTab::BeginShowing() {
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  m_WhileShown.Subscribe<League::EALeagueList>(this, &LeagueListTab::OnLeagueList);
}

// The list is emptied before its data, so no row is left pointing at an entry of m_Shown that has
// gone.
void LeagueListTab::ClearRows() {
  m_List.Clear();
  m_Shown.clear();
}

void LeagueListTab::ShowList(std::vector<League::LeagueSimpleInfo> leagues, bool keepPosition) {
  // The data is in place before the list is told its count, because showing rows calls FillRow,
  // which reads m_Shown.
  m_Shown = std::move(leagues);
  m_NoLeague->SetActive(m_Shown.empty());
  m_List.Show(CountOf(m_Shown), keepPosition);
}

void LeagueListTab::FillRow(LeagueItem& row, int index) {
  row.Show(m_Shown.at(static_cast<size_t>(index)), {this, &Observe});
}

// The lines in view are filled again; the rest take the change when they scroll in.
void LeagueListTab::MarkApplied(int64_t leagueId, bool applied) {
  for (League::LeagueSimpleInfo& league : m_Shown) {
    if (league.Id != leagueId) continue;
    league.SetApplied(applied);
    // Showing the same count at the same place makes FillRow run again with the changed flag. The
    // search stops at the first match, and an id that isn't listed changes nothing.
    return m_List.Show(CountOf(m_Shown), /*keepPosition=*/true);
  }
}

void LeagueListTab::On(const Msg::NsApplyLeague& message) { MarkApplied(message.LeagueId, true); }

void LeagueListTab::On(const Msg::NsRevocationApply& message) { MarkApplied(message.LeagueId, false); }

void LeagueListTab::OnHide() {
  ClearRows();
  m_NoLeague->SetActive(true);
  // From here on, answers to requests still under way no longer reach the hidden page.
  m_WhileShown.End();
}

// The page of alliances to join.

LeagueJoinTab::LeagueJoinTab(Handle<SceneObject> parent) : LeagueListTab("LeagueJoinTab", std::move(parent), 1) {}

void LeagueJoinTab::Sort(std::vector<League::LeagueSimpleInfo>& leagues, int ownLanguage) {
  std::stable_sort(leagues.begin(), leagues.end(), [ownLanguage](const auto& a, const auto& b) {
    const bool aOwn = a.Langue == ownLanguage;
    const bool bOwn = b.Langue == ownLanguage;
    if (aOwn != bOwn) return bOwn;
    // Within one language group, counts of 30, 50 and 30 become 50, 30, 30, and the stable sort
    // leaves the two equal ones in the order they came.
    return a.MemberCount > b.MemberCount;
  });
}

std::vector<League::LeagueSimpleInfo> LeagueJoinTab::Filter(const std::vector<League::LeagueSimpleInfo>& leagues,
                                                            const std::string& text, int language) {
  std::vector<League::LeagueSimpleInfo> kept;
  for (const auto& league : leagues) {
    // An alliance has to pass both tests, and an unset one lets everything through: "Sea" with
    // language 0 looks at names alone, while empty text with language 3 looks at language alone.
    // The input order is kept.
    if (!text.empty() && !league.Name.Contains(text)) continue;
    if (language >= 1 && league.Langue != language) continue;
    kept.push_back(league);
  }
  return kept;
}

void LeagueJoinTab::OnInit() {
  m_View.Bind(RC());
  SetList(m_View.LeagueList.Object(), m_View.NoLeague.Object());
  m_View.BtnSearch->OnClick.Add(this, &LeagueJoinTab::Search);
  m_View.BtnLangue->OnClick.Add(this, [this] {
    UIExtension::OpenUIForm(UIFormId::LeagueLangue,
                            LeagueOpenParam(m_LangueFilter, {this, &LeagueJoinTab::SelectLangue}, 0, 0));
  });
}

void LeagueJoinTab::OnShow() {
  m_View.InputFieldName->SetTextWithoutNotify("");
  m_LangueFilter = 0;
  m_View.LabLangue->SetText("");
  // Subscribed before the request goes out, so that the answer finds its handler.
  BeginShowing();
  League::NcReqApplicantLeague(false);
  m_View.Placeholder.Object()->SetActive(true);
}

void LeagueJoinTab::OnLeagueList(const League::EALeagueList& list) {
  m_Leagues = list.LeagueSimples;
  // m_Leagues holds the whole answer, while ShowList gets a copy; searches can then narrow what is
  // shown without losing the rest.
  Sort(m_Leagues, ClientLanguage());
  ShowList(m_Leagues, /*keepPosition=*/true);
}

void LeagueJoinTab::Search() {
  const std::string& text = m_View.InputFieldName->GetText();
  if (text.empty() && m_LangueFilter == 0) return;
  // Filters the full answer and not the rows on show, so a second search isn't limited to the
  // results of the first.
  auto leagues = Filter(m_Leagues, text, m_LangueFilter);
  Sort(leagues, ClientLanguage());
  ShowList(leagues);
}

// Called back by the language form. It only records the filter and its label; the list changes
// when Search next runs.
void LeagueJoinTab::SelectLangue(int id) {
  m_View.Placeholder.Object()->SetActive(false);
  m_LangueFilter = id;
  const auto language = TableMgr::FindDataRow<DRMainlanguage>(id);
  m_View.LabLangue->SetText(language ? language->MainLanguage.GetString() : "");
}

// The page of applications.

LeagueApplyTab::LeagueApplyTab(Handle<SceneObject> parent) : LeagueListTab("LeagueApplyTab", std::move(parent), 2) {}

void LeagueApplyTab::OnInit() {
  m_View.Bind(RC());
  SetList(m_View.List.Object(), m_View.NoLeague.Object());
}

void LeagueApplyTab::OnShow() {
  BeginShowing();
  League::NcReqApplicantLeague(true);
}

void LeagueApplyTab::OnLeagueList(const League::EALeagueList& list) {
  // A copy, because the event is const and the sort works in place.
  auto leagues = list.LeagueSimples;
  std::stable_sort(leagues.begin(), leagues.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
  ShowList(std::move(leagues), /*keepPosition=*/true);
}

}  // namespace velmora
