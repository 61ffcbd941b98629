#include "social/alliance/LeagueUpgradeInfoFormController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionmainlevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "ui/UIExtension.h"
#include "ui/effects/TimedEffects.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

void LeagueUpgradeInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("CloseBtn")->OnClick.Add(this, &LeagueUpgradeInfoFormController::Close);
  RC().Get<CommonButton>("Mask")->OnClick.Add(this, &LeagueUpgradeInfoFormController::Close);
}

void LeagueUpgradeInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto exp = OpenedWith<Parameters>(userData);
  if (!exp) return Close();
  m_Exp = *exp;
  WhileOpen().Subscribe<WorldEvents::EALeagueLangueChange>(this, [this](const auto&) { Close(); });
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  League::NcReqTodayLeagueExp();
  for (const char* key : {"TodayLeagueExp", "TodayMyLeagueExp", "TodayGainLeagueCoin"})
    RC().Get<Text>(key)->SetText("0");

  const int level = ModelManager::Get<League>().Level;
  RC().Get<Text>("LevelText")->SetText(std::to_string(level));
  const auto row = TableMgr::FindDataRow<DRUnionmainlevel>(level);
  if (!row) return Log::Error("drLevel == null Level = {0}", level);
  RC().Get<Text>("ExpText")->SetText(Format("{0}/{1}", NumberFormatUtils::FormatNum(static_cast<float>(m_Exp)),
                                            NumberFormatUtils::FormatNum(static_cast<float>(row->ExpTime))));
  // The top level needs no more: its bar is full.
  RC().Get<Image>("Slider")->SetFillAmount(
      row->ExpTime > 0 ? std::clamp(static_cast<float>(m_Exp) / static_cast<float>(row->ExpTime), 0.0f, 1.0f) : 1.0f);
  RC().Get<Text>("Desc")->SetText(
      Localize("LeagueUpgradeDesc", UIExtension::WithColor(Localize("LeagueAddExpFunc"), ColorDefine::AttributeAdd())));
}

void LeagueUpgradeInfoFormController::On(const Msg::NsRespondTodayLeagueExp& answer) {
  RC().Get<Text>("TodayLeagueExp")->SetText(NumberFormatUtils::FormatNum(static_cast<float>(answer.LeagueExp)));
  RC().Get<Text>("TodayMyLeagueExp")->SetText(NumberFormatUtils::FormatNum(static_cast<float>(answer.Exp)));
  RC().Get<Text>("TodayGainLeagueCoin")->SetText(NumberFormatUtils::FormatNum(static_cast<float>(answer.LeagueCoin)));
}

}  // namespace velmora
