/*
 * Fills a window with the alliance's level, its experience towards the next level and today's
 * gains. The level comes from the League model and the experience from the opening parameter,
 * while today's three figures are requested anew on each opening and written when the answer
 * reaches On. The subscription and the message handler are registered under WhileOpen, so they
 * belong to one opening.
 */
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
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &LeagueUpgradeInfoFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueUpgradeInfoFormController::Close);
}

void LeagueUpgradeInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto exp = OpenedWith<Parameters>(userData);
  if (!exp) return Close();
  m_Exp = *exp;
  WhileOpen().Subscribe<WorldEvents::EALeagueLangueChange>(this, [this](const auto&) { Close(); });
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  // The handler is registered before the request goes out, so the answer finds its receiver. Until
  // it comes the three zeros stand, which also replace the figures of an earlier opening.
  League::NcReqTodayLeagueExp();
  m_View.TodayLeagueExp->SetText("0");
  m_View.TodayMyLeagueExp->SetText("0");
  m_View.TodayGainLeagueCoin->SetText("0");

  const int level = ModelManager::Get<League>().Level;
  m_View.LevelText->SetText(std::to_string(level));
  const auto row = TableMgr::FindDataRow<DRUnionmainlevel>(level);
  if (!row) return Log::Error("drLevel == null Level = {0}", level);
  // With 1250 experience and a row that asks for 5000, the text pairs the two numbers and the bar
  // stands at 0.25; 6000 would be clamped to a full bar.
  m_View.ExpText->SetText(Format("{0}/{1}", NumberFormatUtils::FormatNum(static_cast<float>(m_Exp)),
                                 NumberFormatUtils::FormatNum(static_cast<float>(row->ExpTime))));
  // The top level needs no more: its bar is full.
  m_View.Slider->SetFillAmount(
      row->ExpTime > 0 ? std::clamp(static_cast<float>(m_Exp) / static_cast<float>(row->ExpTime), 0.0f, 1.0f) : 1.0f);
  m_View.Desc->SetText(
      Localize("LeagueUpgradeDesc", UIExtension::WithColor(Localize("LeagueAddExpFunc"), ColorDefine::AttributeAdd())));
}

void LeagueUpgradeInfoFormController::On(const Msg::NsRespondTodayLeagueExp& answer) {
  m_View.TodayLeagueExp->SetText(NumberFormatUtils::FormatNum(static_cast<float>(answer.LeagueExp)));
  m_View.TodayMyLeagueExp->SetText(NumberFormatUtils::FormatNum(static_cast<float>(answer.Exp)));
  m_View.TodayGainLeagueCoin->SetText(NumberFormatUtils::FormatNum(static_cast<float>(answer.LeagueCoin)));
}

}  // namespace velmora
