#include "social/alliance/LeagueApplicantListFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"
#include "panels/league/LeagueMemberTab.h"
#include "social/alliance/LeagueLangueFormController.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {

namespace {

// The rows are built this many at a time, the first of them more than the list shows.
constexpr size_t kRowsAtOnce = 20;
// How near the end of the rows built, in the scroll view's normalized position, the next are built.
constexpr float kNearTheEnd = 0.15f;

bool ViewerMay(ELeagueRight right) {
  return LeagueHelper::CheckRight(static_cast<ELeagueClass>(ModelManager::Get<League>().Authority), right);
}

}  // namespace

// The applicants.

void LeagueApplicantListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  ShowCount(0);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.Bg->OnClick.Add(this, &Self::Close);
}

void LeagueApplicantListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.NoApplicant->SetActive(true);
  League::NcReqApplicant();
  WhileOpen().Subscribe<WorldEvents::EALeagueRefreshApplicant>(this, [this](const auto&) { RefleshUI(); });
  if (const auto scroll = m_View.ScrollRoot->GetComponentInParent<ScrollView>()) {
    WhileOpen().Listen(scroll->OnValueChanged, this, &Self::OnScrolled);
  }
  // Whatever closes the list, the back key too, sends its rows back to their pool.
  WhileOpen().Defer([this] {
    m_Rows.End();
    m_ApplicantDic.clear();
  });
  RefleshUI();
}

void LeagueApplicantListFormController::ShowCount(int count) {
  m_View.CurrectApplicantNum->SetText(Localize("CurrectApplicantNum", count));
}

void LeagueApplicantListFormController::RefleshUI() {
  m_Rows.End();
  m_ApplicantDic.clear();
  const League& league = ModelManager::Get<League>();
  m_View.NoApplicant->SetActive(league.Applicats.empty());
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  // An application that has run out is gone, so the last row drawn is the last of those still running.
  const auto running = [now](const League::LeagueApplicate& applicant) { return applicant.ApplyTicks >= now; };
  m_Waiting.clear();
  for (const League::LeagueApplicate& applicant : league.Applicats) {
    if (running(applicant)) m_Waiting.push_back(applicant);
  }
  m_Left = CountOf(m_Waiting);
  m_Built = 0;
  m_Room = kRowsAtOnce;
  BuildRows();
  ShowCount(m_Left);
}

// The rows are built as the reader comes near them; each counts down from when it is built.
void LeagueApplicantListFormController::BuildRows() {
  const size_t wanted = std::min(m_Waiting.size(), m_Room);
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  for (; m_Built < wanted; ++m_Built) {
    const League::LeagueApplicate& applicant = m_Waiting[m_Built];
    const int64_t remaining = applicant.ApplyTicks - now;
    const bool last = m_Built + 1 == m_Waiting.size();
    UIEntityBase::Pop<LeagueMember>(m_Rows, LeagueMember::Param(applicant),
                                    {&m_Rows, [this, remaining, last](LeagueMember& row) {
                                       row.Pattern()->SetActive(!last);
                                       m_ApplicantDic[row.GetParam().Uid] = Handle<LeagueMember>(&row);
                                       row.SetParent(m_View.ScrollRoot);
                                       row.SetActive(true);
                                       OnAddApplicat(row, remaining);
                                     }});
  }
}

// Near the end of the rows built, the next ones are built.
void LeagueApplicantListFormController::OnScrolled(Vector2 position) {
  if (position.y > kNearTheEnd || m_Built < m_Room || m_Room >= m_Waiting.size()) return;
  m_Room += kRowsAtOnce;
  BuildRows();
}

void LeagueApplicantListFormController::OnAddApplicat(LeagueMember& row, int64_t remainingTicks) {
  const int64_t uid = row.GetParam().Uid;
  row.Btn1Text()->SetText(Localize("Accept"));
  row.Btn2()->Object().SetActive(true);
  row.Btn2Text()->SetText(Localize("Reject"));
  // The time left counts down each second; when it is out, the application is gone.
  row.Timer()->StartTimer(static_cast<float>(remainingTicks / kTicksPerSecond), 1);
  row.Timer()->OnFinish = m_Rows.Bind(Action(this, [this, uid] { AfterClickApplicat(uid); }));
  const bool allowed = ViewerMay(ELeagueRight::UR_AdmittedTo);
  for (const auto& button : {row.Btn1(), row.Btn2()}) {
    button->SetEnable(allowed);
    if (allowed) {
      button->ToNormal();
    } else {
      button->ToGray();
    }
  }
  if (!allowed) return;
  row.Btn1()->OnClick.Add(this, [this, uid] {
    League::NcAcceptApplicant(uid);
    AfterClickApplicat(uid);
  });
  row.Btn2()->OnClick.Add(this, [this, uid] {
    League::NcRejectApplicant(uid);
    AfterClickApplicat(uid);
  });
}

void LeagueApplicantListFormController::AfterClickApplicat(int64_t uid) {
  const auto found = m_ApplicantDic.find(uid);
  const Handle<LeagueMember> row = found == m_ApplicantDic.end() ? Handle<LeagueMember>() : found->second;
  if (found != m_ApplicantDic.end()) {
    m_ApplicantDic.erase(found);
    --m_Left;
  }
  ModelManager::Get<League>().RemoveApplicant(uid);
  if (row) row->Recycle();
  ShowCount(m_Left);
}

}  // namespace velmora
