#include "social/alliance/LeagueApplicantListFormController.h"

#include <algorithm>

#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "engine/prefab/ReferenceCollector.h"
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

bool ViewerMay(ELeagueRight right) {
  return LeagueHelper::CheckRight(static_cast<ELeagueClass>(ModelManager::Get<League>().Authority), right);
}

}  // namespace

// The applicants.

void LeagueApplicantListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_ScrollRoot = m_View.ScrollRoot.Object();
  m_CurrectApplicantNum = m_View.CurrectApplicantNum;
  m_NoApplicant = m_View.NoApplicant.Object();
  ShowCount(0);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.Bg->OnClick.Add(this, &Self::Close);
}

void LeagueApplicantListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_NoApplicant->SetActive(true);
  League::NcReqApplicant();
  WhileOpen().Subscribe<WorldEvents::EALeagueRefreshApplicant>(this, [this](const auto&) { RefleshUI(); });
  // Whatever closes the list, the back key too, sends its rows back to their pool.
  WhileOpen().Defer([this] {
    m_Rows.End();
    m_ApplicantDic.clear();
  });
  RefleshUI();
}

void LeagueApplicantListFormController::ShowCount(int count) {
  m_CurrectApplicantNum->SetText(Localize("CurrectApplicantNum", count));
}

void LeagueApplicantListFormController::RefleshUI() {
  m_Rows.End();
  m_ApplicantDic.clear();
  const League& league = ModelManager::Get<League>();
  m_NoApplicant->SetActive(league.Applicats.empty());
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  // An application that has run out is gone, so the last row drawn is the last of those still running.
  const auto running = [now](const League::LeagueApplicate& applicant) { return applicant.ApplyTicks >= now; };
  m_Expected = static_cast<int>(std::ranges::count_if(league.Applicats, running));
  m_Ready = 0;
  for (const League::LeagueApplicate& applicant : league.Applicats) {
    if (!running(applicant)) continue;
    const int64_t remaining = applicant.ApplyTicks - now;
    UIEntityBase::Pop<LeagueMember>(m_Rows, LeagueMember::Param(applicant),
                                    {&m_Rows, [this, remaining](LeagueMember& row) {
                                       ++m_Ready;
                                       row.Pattern()->SetActive(m_Ready != m_Expected);
                                       m_ApplicantDic[row.GetParam().Uid] = Handle<LeagueMember>(&row);
                                       row.SetParent(m_ScrollRoot);
                                       row.SetActive(true);
                                       OnAddApplicat(row, remaining);
                                     }});
  }
  ShowCount(m_Expected);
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
  if (found != m_ApplicantDic.end()) m_ApplicantDic.erase(found);
  ModelManager::Get<League>().RemoveApplicant(uid);
  if (row) row->Recycle();
  ShowCount(static_cast<int>(m_ApplicantDic.size()));
}

}  // namespace velmora
