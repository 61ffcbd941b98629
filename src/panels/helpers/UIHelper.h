#pragma once

#include <string>

#include "base/Delegate.h"
#include "models/tasks/TaskModel.h"

namespace velmora {

// Short cuts that many screens take.
class UIHelper {
 public:
  // An asset path; empty for an unknown currency.
  static std::string GetCurrencyIconByType(Msg::EMoneyType type);
  static void CloseAllUiFormWithOutMain();

  // By its row of Citybasics. Also closes every form but the main screen.
  static void UICameraTweenToBuilding(int buildingId, bool showEntry);
  // Glides the city's camera to a point that a table gives as "x,z".
  static void LookAtInCity(std::string_view coordinate);

  // Takes the player to where the task can be done.
  static void GuideBehavior(const DRMaintask& task);
  // Such as " 10/12", to follow the task's description.
  static std::string GetProgress(const DRMaintask& row, const TaskModel::Task& task);

  // A building or research queue with at most this many seconds left can be finished for nothing.
  static int FreeAccelerationTime();

  // False while the tutorial wants the fleet named first. The tutorial installs the test.
  static bool CheckChangeName(bool isOutCity);
  static void SetChangeNameCheck(Delegate<bool(bool)> check);
  static bool HasChangeNameCheck();
};

}  // namespace velmora
