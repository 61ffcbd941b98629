/*
 * Fills a page with what the server tells about one alliance, and leads from there to its message
 * board and to a letter to its chief. Showing the page registers for the answer and then asks for
 * it; hiding it ends the registration. The answer writes the texts, keeps the names and the
 * chief's id for the two buttons, and passes the level on through a delegate. The flag loads
 * separately, so its icon is kept in a member that both the load and the answer read.
 */
#include "social/alliance/LeagueObserveInfoTab.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "data/rows/DRUnionmainlevel.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "models/league/League.h"
#include "models/mail/MailScreenParams.h"
#include "panels/league/LeagueIcon.h"
#include "social/alliance/LeagueMessageParam.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
namespace {

// Far beyond what an alliance's officers may write.
constexpr int kMaxDescription = 2048;

}  // namespace

LeagueObserveInfoTab::LeagueObserveInfoTab(Handle<SceneObject> parent)
    : TabBase("LeagueObserveInfo", std::move(parent), 0) {}

void LeagueObserveInfoTab::OnInit() {
  m_View.Bind(RC());
  m_View.DiplomaticMessageBtn->OnClick.Add(this, &LeagueObserveInfoTab::OpenBoard);
  m_View.LeagueGift->OnClick.Add(this, &LeagueObserveInfoTab::WriteToChief);
  // The flag may be ready before or after the first answer. If it comes first, it is set up with
  // the default icon and again by the answer; if later, it takes what the answer left in m_Icon.
  // The callback works on its argument, so it does not rely on m_Flag being assigned yet.
  m_Flag = UIEntityBase::Pop<LeagueIcon>({}, {this, [this](LeagueIcon& flag) {
                                                flag.SetParent(m_View.LeagueIconAnchor.Object());
                                                m_FlagReady = true;
                                                flag.Setup(m_Icon);
                                              }});
}

void LeagueObserveInfoTab::OnShow() {
  // Registered before asking, so that the answer finds its handler.
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  Request();
}

void LeagueObserveInfoTab::OnHide() { m_WhileShown.End(); }

// Leaves the registration alone, so a page already showing can load another alliance without being
// hidden and shown again.
void LeagueObserveInfoTab::Request() { League::NcReqLeagueObserveInfo(m_LeagueId); }

void LeagueObserveInfoTab::On(const Msg::NsReqLeagueObserveInfo& answer) {
  const Msg::PbLeagueSimpleInfo& info = answer.LeagueInfo.OrDefault();
  // An answer for an alliance that this page no longer shows is old news.
  if (info.Uid != m_LeagueId) return;
  // The names were chosen by other players, and are kept as their words.
  const LeagueSimpleInfo league(info);
  m_ChiefName = league.ChiefName;
  m_ChiefId = info.ChiefId;
  m_Name = league.Name;
  m_ShortName = league.ShortName;
  m_View.LeagueName->SetText(Localize("U_UnionName", m_ShortName, m_Name));
  m_View.PresidentName->SetText(Localize("U_LeaderShow", m_ChiefName));
  m_View.BattlePower->SetText(NumberFormatUtils::FormatNum(static_cast<float>(info.BattlePower)));
  const bool noDesc = info.Desc.empty();
  m_View.Notice->SetText(noDesc ? Localize("U_tipsText10")
                                : Shown(ForeignText(info.Desc, kMaxDescription, /*keepLineFeeds=*/true)));
  // Without a declaration the date is blanked too, as there is no text for it to date.
  m_View.Date->SetText(noDesc ? "" : DateTime(info.DescModifyTime).ToString("d"));
  // Told before the table lookups, so that a level without a row still reaches the listener.
  if (OnLeagueLevelChange) OnLeagueLevelChange(info.Level);

  const auto level = TableMgr::FindDataRow<DRUnionmainlevel>(info.Level);
  // The first entry of ClassNum is read next, so an empty list ends the fill just as a missing row
  // does. With 12 members and a first entry of 50 the text is "12/50".
  if (!level || level->ClassNum.empty()) return Log::Error("drLevel == null Level = {0}", info.Level);
  m_View.MemberCountText->SetText(Format("{0}/{1}", info.MemberCount, level->ClassNum[0]));
  const auto language = TableMgr::FindDataRow<DRMainlanguage>(info.Language);
  if (!language) return Log::Error("drLanguage == null Language = {0}", info.Language);
  m_View.LanguageText->SetText(language->MainLanguage);
  m_View.LabJoinType->SetText(Localize(info.NeedConfirm ? "NeedApply" : "OpenRecruit"));
  m_View.LabJoinPower->SetText(
      Localize("UnionApplyNum", NumberFormatUtils::FormatNum2String(static_cast<float>(info.BattlePowerLimit))));
  m_Icon.Setup(info.Icon.OrDefault());
  if (m_FlagReady) m_Flag->Setup(m_Icon);
}

void LeagueObserveInfoTab::OpenBoard() {
  const LeagueMessageParam board{.LeagueId = m_LeagueId, .ShortName = m_ShortName, .Name = m_Name};
  // A board that is already open is handed this alliance by a refocus instead of being opened
  // again.
  if (UIExtension::GetUIFormByTableId(UIFormId::LeagueMessage)) {
    UIExtension::RefocusUIForm(UIFormId::LeagueMessage, board);
  } else {
    UIExtension::OpenUIForm(UIFormId::LeagueMessage, board);
  }
}

void LeagueObserveInfoTab::WriteToChief() {
  UIExtension::OpenUIForm(
      UIFormId::SLGCreateMailLetter,
      OpenCreateLetterUIParam{.IsOpenContactBtn = false,
                              .m_LtterParameter = {.ToUserId = m_ChiefId, .ToUserName = m_ChiefName, .HeadId = 0}});
}

}  // namespace velmora
