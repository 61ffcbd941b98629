/*
 * Plain data for the stages of a form's opening and closing. A single request struct describes
 * what to open. The failure, progress and dependency events carry a copy of it, while a success
 * hands over the form itself and a finished close keeps just the serial id, asset name, group and
 * user data.
 */
#pragma once

#include <string>

#include "base/UserData.h"
#include "game/HotfixGameEventArgs.h"

namespace velmora {

class UIForm;
class UIGroup;

// A request to open a form.
struct OpenUIFormInfo {
  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  // The type is qualified because the member has the same name and would otherwise hide it.
  velmora::UserData UserData;
};

struct OpenUIFormSuccessEventArgs : HotfixGameEventArgs<OpenUIFormSuccessEventArgs> {
  Ref<velmora::UIForm> UIForm;
  // Seconds spent loading; 0 for a form from the pool.
  float Duration = 0;
  velmora::UserData UserData;
};

struct OpenUIFormFailureEventArgs : HotfixGameEventArgs<OpenUIFormFailureEventArgs> {
  OpenUIFormInfo Request;
  std::string ErrorMessage;
};

struct OpenUIFormUpdateEventArgs : HotfixGameEventArgs<OpenUIFormUpdateEventArgs> {
  OpenUIFormInfo Request;
  float Progress = 0;
};

struct OpenUIFormDependencyAssetEventArgs : HotfixGameEventArgs<OpenUIFormDependencyAssetEventArgs> {
  OpenUIFormInfo Request;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
};

struct CloseUIFormCompleteEventArgs : HotfixGameEventArgs<CloseUIFormCompleteEventArgs> {
  int SerialId = 0;
  std::string UIFormAssetName;
  Handle<velmora::UIGroup> UIGroup;
  velmora::UserData UserData;
};

}  // namespace velmora
