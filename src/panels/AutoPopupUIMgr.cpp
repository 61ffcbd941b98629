/*
 * Picks one of two pop-ups by the state of the city and its wall. Events and outside requests end
 * in ShowUI or CloseUI, and ShowUI keeps the ranking between the two. Check reads the state
 * directly, so it works without the subscriptions that InitEvents makes.
 */
#include "panels/AutoPopupUIMgr.h"

#include "core/world/events/WorldEvents.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"
#include "models/city/UserCity.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/city/Defense.h"

namespace velmora {
namespace {

using Self = AutoPopupUIMgr;
using enum Self::EPriorityUIType;

bool IsWandering() { return ModelManager::Get<UserCity>().IsWandering; }

bool NeedsFireFighting() {
  const auto& wall = ModelManager::Get<UserDurable>();
  // A wall that needs rebirth no longer asks for fire fighting, even while it burns.
  return wall.IsOnFire && !wall.IsNeedRebirth;
}

}  // namespace

void AutoPopupUIMgr::InitEvents() {
  m_WhileListening.Subscribe<EAAutoPopupUI>(this, &Self::OnRequest);
  m_WhileListening.Subscribe<UserDurable::EAUserDurableChange>(this, &Self::OnDurableChange);
  m_WhileListening.Subscribe<WorldEvents::EACityMoveOutCity>(this, &Self::OnMoveOutCity);
  m_WhileListening.Subscribe<WorldEvents::EACityRebirth>(this, &Self::OnRebirth);
}

bool AutoPopupUIMgr::Check() {
  if (!IsWandering() && !NeedsFireFighting()) return false;
  // When both states hold, rebirth wins.
  ShowUI(IsWandering() ? UI_CityRebirthConform : UI_PutOutFire);
  return true;
}

void AutoPopupUIMgr::ShowUI(EPriorityUIType type) {
  // The list runs from the highest rank down, and the order matters. Asking for UI_PutOutFire
  // while the rebirth form is open returns at the first step; asking for UI_CityRebirthConform
  // opens that form, then closes the fire one. UI_Invalid ranks below both, so it opens and closes
  // nothing.
  for (const EPriorityUIType other : {UI_CityRebirthConform, UI_PutOutFire}) {
    // Both types in the list have a form, so the result is never empty here.
    const FormId form = *TryGetFormId(other);
    if (other > type && UIExtension::GetUIFormByTableId(form)) return;
    if (other == type) UIExtension::OpenUIForm(form);
    if (other < type) UIExtension::CloseUIForm(form);
  }
}

void AutoPopupUIMgr::CloseUI(EPriorityUIType type) {
  if (const auto form = TryGetFormId(type)) UIExtension::CloseUIForm(*form);
}

std::optional<FormId> AutoPopupUIMgr::TryGetFormId(EPriorityUIType type) {
  switch (type) {
    case UI_PutOutFire: return UIFormId::DefensePutOutFire;
    case UI_CityRebirthConform: return UIFormId::DefenseRebirth;
    default: return std::nullopt;
  }
}

void AutoPopupUIMgr::OnRequest(const EAAutoPopupUI& request) {
  request.m_OperateType == EOperateType::ET_Close ? CloseUI(request.m_UIType) : ShowUI(request.m_UIType);
}

void AutoPopupUIMgr::OnDurableChange() { NeedsFireFighting() ? ShowUI(UI_PutOutFire) : CloseUI(UI_PutOutFire); }

void AutoPopupUIMgr::OnMoveOutCity() {
  // Only opens; OnRebirth does the closing.
  if (IsWandering()) ShowUI(UI_CityRebirthConform);
}

}  // namespace velmora
