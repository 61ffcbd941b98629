/*
 * Shows the name, tag, leader, language and flag of an alliance before it is founded, and sends
 * the request on OK. The flag entity is fetched once in OnInit and may be ready before or after
 * the first opening, so both paths end in ShowFlag. The form stays up after OK until
 * EALeagueChange arrives.
 */
#include "social/alliance/LeagueCreatePromptFormController.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/league/LeagueIcon.h"

namespace velmora {

LeagueCreatePromptFormController::Parameters LeagueCreatePromptFormController::Sample() {
  League::LeagueIcon flag;
  flag.BackGround = 2;
  flag.BackColors = {2, 4};
  flag.Icons = {2, 7};
  return League::LeagueSimpleInfo("Salt Lanterns", "SLT", 14, flag);
}

void LeagueCreatePromptFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &LeagueCreatePromptFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueCreatePromptFormController::Close);
  m_View.BtnAbandon->OnClick.Add(this, &LeagueCreatePromptFormController::Close);
  m_View.BtnOk->OnClick.Add(this, [this] {
    // The details given at opening are sent unchanged; with none there is nothing to send. The
    // prompt is not closed here, so it remains if the server refuses.
    if (m_Info) League::NcCreateLeague(*m_Info);
  });
  m_Flag = UIEntityBase::Pop<LeagueIcon>({}, {this, [this](LeagueIcon& flag) {
                                                flag.SetParent(m_View.LeagueIconAnchor.Object());
                                                m_FlagReady = true;
                                                ShowFlag();
                                              }});
}

void LeagueCreatePromptFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto given = OpenedWith<Parameters>(userData);
  if (!given) return Close();
  m_Info = *given;
  const League::LeagueSimpleInfo& info = *m_Info;
  m_View.LabName->SetText(Localize("U_UnionName", Shown(info.ShortName), Shown(info.Name)));
  m_View.LabMaster->SetText(Localize("U_LeaderShow", ModelManager::Get<UserInfo>().UserName));
  const auto language = TableMgr::FindDataRow<DRMainlanguage>(info.Langue);
  // A language id without a row gives an empty label, which also clears the text of an earlier
  // opening.
  m_View.LabLangue->SetText(language ? language->MainLanguage.GetString() : "");
  ShowFlag();
  WhileOpen().Subscribe<WorldEvents::EALeagueChange>(this, [this](const auto&) { Close(); });
}

void LeagueCreatePromptFormController::ShowFlag() {
  // Needs both the flag entity and the details. Whichever comes second does the drawing: the
  // callback if the entity is late, OnOpen if it was ready before.
  if (m_FlagReady && m_Info) m_Flag->Setup(m_Info->Icon);
}

}  // namespace velmora
