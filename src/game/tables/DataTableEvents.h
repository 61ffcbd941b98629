/*
 * Carries the progress and the outcome of a table load from DataTableComponent to its listeners.
 * The events repeat the row type, the names and the caller's user data, so a listener can tell
 * which load is meant.
 */
#pragma once

#include <string>

#include "base/Ref.h"
#include "base/UserData.h"
#include "game/HotfixGameEventArgs.h"

namespace velmora {

struct DataRowType;

// Every load ends in one of the first two. DataTableName is in lower case when the table was requested by its name.

struct LoadDataTableSuccessEventArgs : HotfixGameEventArgs<LoadDataTableSuccessEventArgs> {
  // Qualified because the member has the same name as its type.
  Ptr<const velmora::DataRowType> DataRowType;
  std::string DataTableName;
  std::string DataTableAssetName;
  float Duration = 0;
  velmora::UserData UserData;
};

struct LoadDataTableFailureEventArgs : HotfixGameEventArgs<LoadDataTableFailureEventArgs> {
  Ptr<const velmora::DataRowType> DataRowType;
  std::string DataTableName;
  std::string DataTableAssetName;
  // Either the loader's status and error put into one sentence, or the text of the exception
  // thrown while the table was being built.
  std::string ErrorMessage;
  velmora::UserData UserData;
};

// Sent only while EnableLoadDataTableUpdateEvent is on, which it is not by default.
struct LoadDataTableUpdateEventArgs : HotfixGameEventArgs<LoadDataTableUpdateEventArgs> {
  Ptr<const velmora::DataRowType> DataRowType;
  std::string DataTableName;
  std::string DataTableAssetName;
  float Progress = 0;
  velmora::UserData UserData;
};

// Also off by default, behind EnableLoadDataTableDependencyAssetEvent.
struct LoadDataTableDependencyAssetEventArgs : HotfixGameEventArgs<LoadDataTableDependencyAssetEventArgs> {
  Ptr<const velmora::DataRowType> DataRowType;
  std::string DataTableName;
  std::string DataTableAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  velmora::UserData UserData;
};

}  // namespace velmora
