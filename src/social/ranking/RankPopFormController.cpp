/*
 * Shows a small card near the touch that opened it, with buttons that depend on whether a captain
 * or an alliance was tapped. OnOpen keeps the RankPopParam in m_Param, picks the buttons by
 * IsPersonal and places the card; the button handlers later read their ids from m_Param.
 */
#include "social/ranking/RankPopFormController.h"

#include "core/widgets/CommonButton.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "models/chat/ChatScreenParams.h"
#include "models/league/League.h"
#include "panels/items/CommonItemTipsFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Chat.h"

namespace velmora {

void RankPopFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BgMask->OnClick.Add(this, &Self::Close);
  m_View.TalkBtn->OnClick.Add(this, &Self::OnTalk);
  m_View.LeagueInfoBtn->OnClick.Add(this, &Self::OnLeagueInfo);
  m_View.LeagueApplyBtn->OnClick.Add(this, &Self::OnLeagueApply);
  m_Content = m_View.Content.Get<RectTransform>();
  m_Panel = m_View.DetailsTrans.Get<RectTransform>();
  Object()->GetComponent<Canvas>()->SetSortingLayer("Tips");
}

void RankPopFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<RankPopParam>(userData);
  // Without a parameter there is nobody to show, and m_Param would still hold the one from an
  // earlier opening.
  if (!param) return Close();
  m_Param = *param;
  m_View.TalkBtn.Object()->SetActive(m_Param.IsPersonal);
  m_View.LeagueApplyBtn.Object()->SetActive(!m_Param.IsPersonal);
  m_View.LeagueInfoBtn.Object()->SetActive(!m_Param.IsPersonal);
  // The count is checked first, as front() on an empty list is undefined.
  m_ScreenPoint = Input::TouchCount() > 0 ? Input::Touches().front().Position : DefaultPoint();
  // Comes after the buttons are switched, because they decide the size that the placing works
  // with.
  PlacePanel();
}

void RankPopFormController::OnClose(const UserData& userData) {
  m_ScreenPoint = {0, 0};
  m_Panel->SetAnchoredPosition({0, 0});
  UGuiFormController::OnClose(userData);
}

void RankPopFormController::PlacePanel() {
  // The card is as tall as the buttons it shows.
  m_Panel->UpdateLayout();
  // The corner with the smallest local coordinates. For a 1000 by 600 area with its pivot in the
  // middle it is (-500, -300), so a local point (100, 50) becomes (600, 350) when measured from
  // it. A touch that cannot be converted falls back to the corner itself, which gives (0, 0).
  const Vector2 corner = -m_Content->Pivot() * m_Content->Size();
  const Vector2 point = m_Content->ScreenToLocal(m_ScreenPoint).value_or(corner) - corner;
  m_Panel->SetAnchoredPosition(CommonItemTipsFormController::PlaceBox(point, m_Panel->Size(), m_Content->Size()));
}

void RankPopFormController::OnTalk() {
  UIExtension::OpenUIForm(UIFormId::Chat, ChatParam{.m_Channel = Msg::EChatChannelType::Private,
                                                    .m_UserId = m_Param.UserId,
                                                    .m_UserName = m_Param.UserName});
}

void RankPopFormController::OnLeagueInfo() { UIExtension::OpenUIForm(UIFormId::LeagueObserveMain, m_Param.LeagueId); }

void RankPopFormController::OnLeagueApply() { League::NcApplyLeague(m_Param.LeagueId); }

}  // namespace velmora
