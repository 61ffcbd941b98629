/*
 * Announces the alliance's level with an effect and closes itself when that effect ends. The
 * finish callback is set once in OnInit, and each opening restarts the effect that leads to it.
 */
#include "social/alliance/LeagueLevelUpFormController.h"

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

void LeagueLevelUpFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // No button is wired here, so closing from within this class depends on the effect running to
  // its end.
  m_View.Effect.Get<UIEffectDuration>()->onFinish = {this, &LeagueLevelUpFormController::Close};
}

void LeagueLevelUpFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The level comes from the model at opening, not from the user data, so the model must already
  // hold the new one.
  m_View.LabLv->SetText(std::to_string(ModelManager::Get<League>().Level));
  // Showing the effect starts its run again.
  const auto effect = m_View.Effect.Object();
  // Switched off first so that switching it on is a real change even if the last run left it
  // active.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace velmora
