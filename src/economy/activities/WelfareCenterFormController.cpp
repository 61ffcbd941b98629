/*
 * Shows the activities of ActivityCenterModel as banners, filtered by the chosen tab. Opening the
 * form or coming back to it requests the list; the model's event and a tab switch both lead to
 * FilterActivity, which copies the matching records into m_Shown and has the banners filled from
 * them. A banner keeps its own copy of its record for its red dots, its extra panel and the click.
 * The value of m_curTab is compared with a record's BelongUI, so the two numberings have to agree.
 */
#include "economy/activities/WelfareCenterFormController.h"

#include "base/Containers.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/LocalizedAssets.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/activity/ActivityUtil.h"
#include "economy/ChargeGiftList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityCenterModel.h"
#include "models/activities/ActivityDataModel.h"
#include "models/activities/QuestionnaireModel.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/economy/Purchase.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
namespace {

using Kind = Msg::EActivityType;
using Dot = Msg::ERedDotId;

// The LimitType for which LimitParam counts seconds from the creation of the account.
constexpr int kLimitByAccountAge = 2;
// Dotted, as every activity writes its dates: with dashes inside them a range's own dash is lost among them.
constexpr const char* kDatePattern = "yyyy.MM.dd";

// The badges that the centre binds itself, as the activity model keeps none for these kinds.
std::optional<Dot> OwnBadge(int type) {
  if (type == EnumValue(Kind::DailyRecharge)) return Dot::RedActivityDailyCharge;
  if (type == EnumValue(Kind::RechargeBoost)) return Dot::RedActivityRechargeBoost;
  return std::nullopt;
}

}  // namespace

// ----- A banner -----

WelfareCenterFormController::ActivityItem::WeekCardExtraData::WeekCardExtraData(Handle<SceneObject> panel)
    : ExtraData(std::move(panel)) {
  m_View.Bind(*RC);
}

void WelfareCenterFormController::ActivityItem::WeekCardExtraData::SetData() {
  m_View.Extra_101->SetText(std::to_string(ModelManager::Get<ActivityDataModel>().WeekCardDays));
}

WelfareCenterFormController::ActivityItem::ActivityItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // An extra panel names its activity type behind the first underscore: a child called Extra_101
  // gives 101. A name that yields no number is logged and skipped.
  const auto extras = m_View.ExtraData.Object();
  for (int i = 0; i < extras->ChildCount(); ++i) {
    const auto panel = extras->Child(i);
    const auto& name = panel->Name();
    const auto underscore = name.find('_');
    const auto type = underscore == std::string::npos ? std::nullopt : TryParse<int>(name.substr(underscore + 1));
    if (!type) {
      Log::Warning("The panel {0} of an activity's banner names no activity type.", name);
      continue;
    }
    // Other types get no entry, so SetExtraData neither fills nor hides their panels.
    if (*type == EnumValue(Kind::DailyTour)) m_ExtraDataDict[*type] = std::make_unique<DailyHourExtraData>(panel);
    if (*type == EnumValue(Kind::WeekCard)) m_ExtraDataDict[*type] = std::make_unique<WeekCardExtraData>(panel);
  }
  m_View.ActivityItem->OnClick.Add(this, &ActivityItem::ClickItem);
}

void WelfareCenterFormController::ActivityItem::SetData(const Msg::PbActivity& record) {
  // Copied first, since BindReddot and SetExtraData read it, and kept for the click, when m_Shown
  // may have been rebuilt.
  activity = record;
  Utility::SetSprite(m_View.Bg, AssetUtility::GetLocalizationImageAsset(record.BgImg), true, true);
  const auto time = m_View.Time.Object();
  const auto sandLock = m_View.SandLock.Object();
  // 0 hides the time and its icon, 1 puts both at the left, 2 at the right. Another value shows
  // them where they were last attached.
  time->SetActive(record.TimePosition != 0);
  sandLock->SetActive(record.TimePosition != 0);
  m_View.LaTime->SetText(Format("{0}-{1}", DateTime(record.StartTime).ToString(kDatePattern),
                                DateTime(record.EndTime).ToString(kDatePattern)));
  if (record.TimePosition == 1) {
    Utility::UI::AttachChild(m_View.TimeLeftPos.Object(), time);
    Utility::UI::AttachChild(m_View.SandLockLP.Object(), sandLock);
  } else if (record.TimePosition == 2) {
    Utility::UI::AttachChild(m_View.TimeRightPos.Object(), time);
    Utility::UI::AttachChild(m_View.SandLoclRP.Object(), sandLock);
  }
  BindReddot();
  SetExtraData();
}

// The bindings last as long as the banner's showing, so a banner reused for another activity does
// not keep the former one's dot.
void WelfareCenterFormController::ActivityItem::BindReddot() {
  const auto mount = m_View.RedPoint.Object();
  if (const auto dot = FindValue(ActivityDataModel::ActivityType2ReddotId(), Kind{activity.Type})) {
    RedDotController::Instance().BindUI(WhileShown(), *dot, mount);
  }
  if (const auto own = OwnBadge(activity.Type)) RedDotController::Instance().BindUI(WhileShown(), *own, mount);
}

void WelfareCenterFormController::ActivityItem::SetExtraData() {
  // A reused banner may still show the panel of its former kind, so all are switched off before
  // the matching one is filled.
  for (const auto& [type, panel] : m_ExtraDataDict) panel->SetActive(false);
  if (const auto panel = m_ExtraDataDict.find(activity.Type); panel != m_ExtraDataDict.end()) {
    panel->second->SetData();
    panel->second->SetActive(true);
  }
}

void WelfareCenterFormController::ActivityItem::ClickItem() {
  switch (Kind{activity.Type}) {
    case Kind::DailyTour:
      UIExtension::OpenUIForm(UIFormId::DailyTour, activity);
      RedDotController::Instance().SetRedDotNumLocal(Dot::RedActivityDailyTour, 0);
      return;
    case Kind::ChargeGiftPack:
    case Kind::DiamondGiftPack: {
      const auto gifts = RechargeGiftPackList::GetShowChargeList(activity.Type, &activity);
      // No list and an empty one are treated alike: the player gets a message instead of a form
      // without gifts.
      if (!gifts || gifts->empty()) return ErrorCodeManager::ShowLocalizedMessage("RechargeGiftTip9");
      UIExtension::OpenUIForm(UIFormId::RechargeGiftPack, activity);
      return;
    }
    case Kind::LeagueMonster:
      if (ModelManager::Get<League>().LeagueId <= 0)
        return ErrorCodeManager::ShowLocalizedMessage("UnionMonster_Open_01");
      League::OnNcLeagueInfo();
      UIExtension::OpenUIForm(UIFormId::UILeagueMonsterMain);
      return;
    default: break;
  }
  // The remaining kinds go by their record, whose OpenUI may hold a form's name or its number. If
  // it yields neither, the click opens nothing.
  const auto form = ParseEnumOrValue<FormId>(activity.OpenUI);
  if (!form) return Log::Error("OpenUIForm {0} failed", activity.OpenUI);
  UIExtension::OpenUIForm(*form, activity);
}

// ----- The centre -----

void WelfareCenterFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_ActivityItems.Bind(m_View.ActivityGrid.Object(), m_View.ActivityItem.Object(), {this, &Self::FillActivity});
  // Stored under their enum values 1 to 3, so slot 0 stays empty and OnTabSwitch can take the tab
  // type from the index.
  m_TabGos[EnumValue(ETabType::Welfare)] = m_View.Welfare;
  m_TabGos[EnumValue(ETabType::Activity)] = m_View.Activity;
  m_TabGos[EnumValue(ETabType::Mall)] = m_View.Mall;
  m_View.Tab->AddTabsClickEvent({this, &Self::OnTabSwitch});
}

void WelfareCenterFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Subscribed before the request, so that its answer cannot arrive unheard.
  WhileOpen().Subscribe<ActivityCenterModel::EAInitActivityCenter>(this, &Self::OnInitActivityCenter);
  ActivityCenterModel::NcInitActivityCenter();
  auto& dots = RedDotController::Instance();
  dots.BindUI(WhileOpen(), Dot::RedActivityWelfareTab, m_View.WelfareRedPoint.Object());
  dots.BindUI(WhileOpen(), Dot::RedActivityActivityTab, m_View.ActivityRedPoint.Object());
  dots.BindUI(WhileOpen(), Dot::RedActivityMallTab, m_View.MallRedPoint.Object());
}

void WelfareCenterFormController::OnClose(const UserData& userData) {
  m_ActivityItems.Clear();
  UGuiFormController::OnClose(userData);
}

// An activity may have ended in the form that has just closed, such as an answered survey, so the list is asked for
// again: the centre stays open beneath its activities and would not hear of it otherwise.
void WelfareCenterFormController::OnBack(const UserData& userData) {
  UGuiFormController::OnBack(userData);
  ActivityCenterModel::NcInitActivityCenter();
}

void WelfareCenterFormController::OnTabSwitch(CommonTab& tab, const PointerEventData&) {
  // Num stands for a tab that no slot holds. A click on the Mall tab stops the search at index 3,
  // the value of ETabType::Mall.
  int index = EnumValue(ETabType::Num);
  for (int i = 0; i < CountOf(m_TabGos); ++i) {
    if (m_TabGos[i] && m_TabGos[i].Get() == &tab) {
      index = i;
      break;
    }
  }
  if (static_cast<ETabType>(index) == m_curTab) return;
  m_curTab = static_cast<ETabType>(index);
  FilterActivity();
}

// Asked only while the list is being filtered, so an activity whose time comes while the form is
// open appears with the next tab switch or the next list.
bool WelfareCenterFormController::IsHidden(const Msg::PbActivity& record) {
  if (record.LimitType == kLimitByAccountAge) {
    // With a LimitParam of 86400 the activity stays hidden for the first day after CreateTick and
    // shows from that very moment on.
    const DateTime opens =
        DateTime(ModelManager::Get<UserInfo>().CreateTick).AddSeconds(static_cast<double>(record.LimitParam));
    if (TimeHelper::ClientDateTime() < opens) return true;
  }
  if (Kind{record.Type} == Kind::Qustionnaire && ModelManager::Get<QuestionnaireModel>().HaveTheAnswer) return true;
  return Kind{record.Type} == Kind::SevenDay &&
         SevenDayWelfare::CheckEnd(ModelManager::Get<ActivityDataModel>(), record.Id);
}

void WelfareCenterFormController::FilterActivity() {
  m_Shown.clear();
  for (const Msg::PbActivity& record : ModelManager::Get<ActivityCenterModel>().Activities) {
    if (record.BelongUI == EnumValue(m_curTab) && !IsHidden(record)) m_Shown.push_back(record);
  }
  // Leads to FillActivity, which reads m_Shown by index, so the vector must be complete by now.
  // Without a match the count is 0.
  m_ActivityItems.Show(CountOf(m_Shown));
}

void WelfareCenterFormController::FillActivity(ActivityItem& item, int index) { item.SetData(m_Shown.at(index)); }

}  // namespace velmora
