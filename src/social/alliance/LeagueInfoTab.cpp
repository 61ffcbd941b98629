/*
 * Shows the player's alliance: its name, flag, president, power, funds, notice, level and
 * language, with buttons to the related windows. Everything is read from the League model at the
 * time of drawing; the page itself keeps only the experience for the upgrade window and the flag
 * widget. OnShow subscribes to the model's events and then draws all through Refresh, while most
 * events redraw just their own part. The subscriptions and red dots share m_WhileShown, which
 * OnHide ends.
 */
#include "social/alliance/LeagueInfoTab.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/LookAlike.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "data/rows/DRUnionmainlevel.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/items/ShopGoods.h"
#include "panels/league/LeagueIcon.h"
#include "panels/league/LeagueMemberTab.h"
#include "panels/reddots/RedDotController.h"
#include "social/alliance/LeagueMessageParam.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
namespace {

const League& Model() { return ModelManager::Get<League>(); }

// The president's name, with his id when a member's looks like it, or his id alone when his name draws nothing.
Markup PresidentName(const League& league) {
  // The president is found by rank in the member list, which supplies the id that the check of his
  // name needs.
  const auto president = std::ranges::find_if(league.Members, [](const League::LeagueMember& member) {
    return member.Authority == ELeagueClass::LC_President;
  });
  // Without a president in the list, as when it is still empty, the chief's name is shown alone.
  // EALeagueMemberRefresh draws it again once members arrive.
  if (president == league.Members.end()) return Shown(league.ChiefName);
  return Shown(Captains::Instance().Passing(president->Uid, league.ChiefName));
}

}  // namespace

LeagueInfoTab::LeagueInfoTab(Handle<SceneObject> parent) : TabBase("LeagueInfo", std::move(parent), 0) {}

void LeagueInfoTab::OnInit() {
  m_View.Bind(RC());

  const auto on = [this](const Handle<CommonButton>& button, auto action) { button->OnClick.Add(this, action); };
  on(m_View.ManagerFunction, [] { UIExtension::OpenUIForm(UIFormId::LeagueManager); });
  on(m_View.RecruitmentApplications, [] { UIExtension::OpenUIForm(UIFormId::LeagueApplicantList); });
  // Captures the page, not the number, so a tap passes on the experience from the latest Refresh.
  on(m_View.MoreInfoBtn, [this] { UIExtension::OpenUIForm(UIFormId::LeagueUpgradeInfo, m_Exp); });
  on(m_View.DiplomaticMessageBtn, [this] { OpenBoard(); });
  on(m_View.LeagueStrore, [] { UIExtension::OpenUIForm(UIFormId::Shop, EShopType::StLeagueShop); });
  on(m_View.LeagueGift, [] { UIExtension::OpenUIForm(UIFormId::LeagueGift); });
  on(m_View.LeagueActivities, [] { ErrorCodeManager::ShowLocalizedMessage("UnionMonster_msg04"); });

  m_Exp = 0;
  // A flag from the pool is ready before Pop returns it, so it is set up here, not through m_Flag.
  m_Flag = UIEntityBase::Pop<LeagueIcon>({}, {this, [this](LeagueIcon& flag) {
                                                flag.SetParent(m_View.LeagueIcon.Object());
                                                // From here on ShowFlag may use m_Flag; until then
                                                // it does nothing.
                                                m_FlagReady = true;
                                                flag.Setup(Model().Icon);
                                              }});
}

void LeagueInfoTab::OnShow() {
  League::OnNcLeagueInfo();
  // A change of one part redraws that part alone; only EALeagueRefreshInfo redraws the whole page.
  m_WhileShown.Subscribe<WorldEvents::EALeagueNameChange>(this, [this](const auto&) { ShowName(); });
  m_WhileShown.Subscribe<WorldEvents::EALeagueLangueChange>(this, [this](const auto&) { ShowLanguage(); });
  m_WhileShown.Subscribe<WorldEvents::EALeagueNoticeChange>(this, [this](const auto&) { ShowNotice(); });
  m_WhileShown.Subscribe<WorldEvents::EALeagueIconChange>(this, [this](const auto&) { ShowFlag(); });
  m_WhileShown.Subscribe<WorldEvents::EALeagueRefreshInfo>(this, [this](const auto&) { Refresh(); });
  m_WhileShown.Subscribe<WorldEvents::EALeagueMemberRefresh>(this, [this](const auto&) { ShowPresident(); });
  auto& dots = RedDotController::Instance();
  // Bound to the same scope as the events, so the dots are let go when the page hides and bound
  // anew at the next OnShow.
  dots.BindUI(m_WhileShown, Msg::ERedDotId::LeagueInfoDiplomaticMessage, m_View.DiplomaticMessageRedPoint.Object());
  dots.BindUI(m_WhileShown, Msg::ERedDotId::LeagueInfoLeagueGift, m_View.LeagueGiftRedPoint.Object());
  dots.BindUI(m_WhileShown, Msg::ERedDotId::LeagueInfoRecruitmentApplications,
              m_View.RecruitmentApplicationsRedPoint.Object());
  // Draws what the model holds now, so the page does not wait for an event to be filled.
  Refresh();
}

void LeagueInfoTab::OnHide() { m_WhileShown.End(); }

void LeagueInfoTab::ShowName() {
  const League& league = Model();
  // The tag stands in brackets before the name: a tag ABC and a name Dawn read [ABC]Dawn.
  m_View.LeagueName->SetText(Format("[{0}]{1}"_markup, league.ShortName(), league.Name));
}

void LeagueInfoTab::ShowNotice() {
  const League& league = Model();
  // A blank notice shows a standing text, and the date is emptied so that the date of an earlier
  // notice does not remain.
  if (league.Notice.IsBlank()) {
    m_View.Notice->SetText(Localize("U_tipsText09"));
    m_View.Date->SetText("");
    return;
  }
  m_View.Notice->SetText(Shown(league.Notice));
  m_View.Date->SetText(DateTime(league.NoticeModifyTime).ToString("d"));
}

// False, with the log line, when the language has no row.
void LeagueInfoTab::ShowLanguage() {
  // A language without a row empties the label, so the name of an earlier language does not stay
  // on show.
  const auto language = TableMgr::FindDataRow<DRMainlanguage>(Model().Language);
  if (!language) {
    Log::Error("drLanguage == null Language = {0}", Model().Language);
    m_View.LanguageText->SetText("");
    return;
  }
  m_View.LanguageText->SetText(language->MainLanguage);
}

// A member's name may look like the president's only once the member list is at hand.
void LeagueInfoTab::ShowPresident() { m_View.PresidentName->SetText(Localize("U_LeaderShow", PresidentName(Model()))); }

void LeagueInfoTab::ShowFlag() {
  // A change that comes before the flag is ready is not lost, because the callback in OnInit reads
  // the model's icon when it runs.
  if (m_FlagReady) m_Flag->Setup(Model().Icon);
}

void LeagueInfoTab::Refresh() {
  const League& league = Model();
  ShowName();
  ShowPresident();
  m_View.BattlePower->SetText(NumberFormatUtils::FormatNum(static_cast<float>(league.BattlePower)));
  m_View.LeagueMoney->SetText(
      Localize("UnionPlayerInteraction_6", NumberFormatUtils::FormatNum(static_cast<float>(league.PublicMoney))));
  ShowNotice();

  // The parts above need no level row and are drawn first, so they appear even when the row is
  // missing. ClassNum is tested too, because its first entry is read below.
  const auto level = TableMgr::FindDataRow<DRUnionmainlevel>(league.Level);
  if (!level || level->ClassNum.empty()) {
    Log::Error("drLevel == null Level = {0}", league.Level);
    return;
  }
  // The first entry of ClassNum serves as the most members the level allows.
  m_View.MemberCountText->SetText(Format("{0}/{1}", league.MemberCount, level->ClassNum[0]));
  m_View.LevelText->SetText(std::to_string(league.Level));
  m_View.ExpText->SetText(Format("{0}/{1}", NumberFormatUtils::FormatNum(static_cast<float>(league.Exp)),
                                 NumberFormatUtils::FormatNum(static_cast<float>(level->ExpTime))));
  // A level without a next one has no experience to gather: the bar is full.
  m_View.Slider->SetFillAmount(level->ExpTime > 0 ? static_cast<float>(league.Exp) / static_cast<float>(level->ExpTime)
                                                  : 1.0f);

  if (!TableMgr::FindDataRow<DRMainlanguage>(league.Language)) return ShowLanguage();
  ShowLanguage();
  // Kept for the button that opens LeagueUpgradeInfo; it is 0 until this line first runs.
  m_Exp = league.Exp;
  ShowFlag();
}

void LeagueInfoTab::OpenBoard() {
  const League& league = Model();
  // An id of 0 means the player is in no alliance, so there is no board to open and a message is
  // shown instead.
  if (league.LeagueId == 0) return ErrorCodeManager::ShowMessage(1124);
  // The board is told which alliance it belongs to by id, tag and name, here the player's own.
  UIExtension::OpenUIForm(
      UIFormId::LeagueMessage,
      LeagueMessageParam{.LeagueId = league.LeagueId, .ShortName = league.ShortName(), .Name = league.Name});
}

}  // namespace velmora
