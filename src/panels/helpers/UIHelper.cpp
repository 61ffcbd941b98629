/*
 * Gathers shared shortcuts for icons, city camera moves, task guidance and progress text.
 * GuideBehavior picks one of three routes by the task's GotoType, and each reads GotoPara in its
 * own way: as a form's name, as an optional world target or as a building's id. Camera moves to a
 * building end in LookAtInCity. The name check is a delegate held once for the whole app, which
 * other code installs.
 */
#include "panels/helpers/UIHelper.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/TaskConditionCheckUtil.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRMaintask.h"
#include "data/rows/DRSlgcurrency.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/HudEvents.h"
#include "ui/FormId.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

// The values 1, 2 and 3 are matched against GotoType in the task table, so their order must stay.
enum GotoType { kOpenForm = 1, kGoToWorld, kGoToBuilding };

struct ChangeNameCheck {
  Delegate<bool(bool)> Test;
};

void LogBadGotoParameter(const DRMaintask& task) { Log::Error("parse drmaintask {0} gotoparam failed", task.Id); }

void GoToForm(const DRMaintask& task) {
  SceneManager::EnterCity();
  const auto form = ParseEnum<FormId>(task.GotoPara);
  if (!form) return LogBadGotoParameter(task);
  UIExtension::OpenUIForm(*form);
}

void GoToWorld(const DRMaintask& task) {
  if (!UIHelper::CheckChangeName(true)) return;
  // Without a parameter the player simply leaves the city; with one, whatever its text, the world
  // is entered with the TaskGuide set below.
  if (task.GotoPara.empty()) return SceneManager::LeaveCity();
  WorldParameters parameters;
  parameters.TaskGuide = "GuideManors";
  SceneManager::EnterWorld(std::move(parameters));
}

void GoToBuilding(const DRMaintask& task) {
  SceneManager::EnterCity();
  const auto building = TryParse<int>(task.GotoPara);
  if (!building) return LogBadGotoParameter(task);
  // Passes false so that EAShowBuildingEntry doesn't fire; the event below is sent instead and
  // carries the task's id too.
  UIHelper::UICameraTweenToBuilding(*building, false);
  EAGuideTouchBuildingEntry::Fire({.BuildingId = *building, .TaskId = task.Id});
}

}  // namespace

std::string UIHelper::GetCurrencyIconByType(Msg::EMoneyType type) {
  if (const auto currency = TableMgr::FindDataRow<DRSlgcurrency>(type)) {
    return AssetUtility::GetCardIconAsset(currency->Icon);
  }
  Log::Error("资源类型不存在");
  return {};
}

void UIHelper::CloseAllUiFormWithOutMain() { UIExtension::CloseAllUiFormWithOutMain(); }

void UIHelper::UICameraTweenToBuilding(int buildingId, bool showEntry) {
  const auto building = TableMgr::GetDataRow<DRCitybasics>(buildingId);
  if (!building) return;
  LookAtInCity(building->Coordinate);
  if (showEntry) EAShowBuildingEntry::Fire(buildingId);
  CloseAllUiFormWithOutMain();
}

void UIHelper::LookAtInCity(std::string_view coordinate) {
  const auto parts = SplitViews(coordinate, ',');
  // Fewer than two parts count as unreadable, so they end in the same error as bad numbers. For
  // example, "12.5,-3" gives the point (12.5, 0, -3), and a third part would be ignored.
  const auto x = parts.size() >= 2 ? TryParse<float>(parts[0]) : std::nullopt;
  const auto z = parts.size() >= 2 ? TryParse<float>(parts[1]) : std::nullopt;
  if (!x || !z) return Log::Error("'{0}' is no place in the city.", coordinate);
  ClientCore::City::Camera().SetGuidePos({*x, 0, *z}, true);
}

// A GotoType outside the three does nothing.
void UIHelper::GuideBehavior(const DRMaintask& task) {
  switch (task.GotoType) {
    case kOpenForm: return GoToForm(task);
    case kGoToWorld: return GoToWorld(task);
    case kGoToBuilding: return GoToBuilding(task);
  }
}

std::string UIHelper::GetProgress(const DRMaintask& row, const TaskModel::Task& task) {
  // A row with too few parameters yields 0 for the missing one instead of reading past the end.
  const auto parameter = [&](size_t index) { return index < row.AchievePara.size() ? row.AchievePara[index] : 0; };
  const auto text = [](int current, int target) { return Format(" {0}/{1}", current, target); };
  const bool isRunning = task.State == ETaskState::TsOnGoing;
  using enum ETaskAchieveType;
  // The achieve type decides which parameter is the target. With AchievePara {3, 10} and a
  // progress of 4, TaBuildingLevelUp gives " 4/10", while the default gives " 4/3".
  switch (static_cast<ETaskAchieveType>(row.AchieveType)) {
    case TaBuildingLevelUp:
    case TaStatisticsAttr: return text(task.Progress, parameter(1));
    // Counts the player's present level, not the progress stored in the task.
    case TaUserInfoLevelUp: return text(ModelManager::Get<UserInfo>().UserLevel, parameter(0));
    case TaKillWorldMonster:
    case TaDungeons: return text(task.Progress, parameter(2));
    case TaCollegeTech: return text(isRunning ? task.Progress : 1, 1);
    // In any state but TsOnGoing the target itself is shown as reached, for example " 5/5",
    // whatever the stored progress says.
    case TaLigeances: return text(isRunning ? task.Progress : parameter(0), parameter(0));
    default: return text(task.Progress, parameter(0));
  }
}

int UIHelper::FreeAccelerationTime() {
  const auto level = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  // Without a row for the player's level nothing is free.
  return level ? level->FreeAcceleration : 0;
}

bool UIHelper::CheckChangeName(bool isOutCity) {
  const auto& test = AppStatic<ChangeNameCheck>().Test;
  // With no test installed the name counts as settled, so nobody is held back.
  return !test || test(isOutCity);
}

// Replaces the earlier test; an empty delegate removes it, and CheckChangeName then lets everyone
// pass.
void UIHelper::SetChangeNameCheck(Delegate<bool(bool)> check) { AppStatic<ChangeNameCheck>().Test = std::move(check); }

bool UIHelper::HasChangeNameCheck() { return static_cast<bool>(AppStatic<ChangeNameCheck>().Test); }

}  // namespace velmora
