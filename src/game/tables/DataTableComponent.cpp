/*
 * Turns a table's name into a row class and an asset, requests the asset from the resource
 * component and builds the table from its text. The details of a load travel with the request as
 * its user data, and the callbacks read them back from there, so several loads can be under way
 * without sharing state. Results go out as events, each kind behind its own flag. The remaining
 * methods serve lookups, and log when a table or a row is absent.
 */
#include "game/tables/DataTableComponent.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/Constant.h"
#include "core/resources/ResourceComponent.h"
#include "data/rows/DRConstant.h"
#include "engine/assets/TextAsset.h"
#include "game/tables/DataTableEvents.h"

namespace velmora {
namespace {

using Self = DataTableComponent;

constexpr const char* kDataRowClassPrefixName = "VelmoraCommon.DR";
constexpr std::string_view kInvalidName = "Data table name is invalid.";
constexpr std::string_view kMissingTable = "Can not find dataTable in Type {0}";

}  // namespace

// TableMgr would otherwise keep a pointer to a destroyed manager. The comparison leaves it alone
// when another manager has been installed in the meantime.
DataTableManager::~DataTableManager() {
  if (TableMgr::GetDataTableManager().Get() == this) TableMgr::SetDataTableManager(nullptr);
}

void DataTableComponent::LoadDataTable(std::string_view dataTableName, UserData userData) {
  const std::vector<std::string> parts = Split(dataTableName, '_');
  // One underscore at most: "Item_Event" splits into two parts and passes, "Item_Event_Old" into
  // three and is refused.
  if (dataTableName.empty() || parts.size() > 2) return Log::Warning(kInvalidName);

  const std::string className = kDataRowClassPrefixName + parts[0];
  const auto type = DataRowType::Find(className);
  if (!type) return Log::Warning("Can not get data row type with class name '{0}'.", className);

  // Lowered only now, because the row class is looked up in the caller's spelling. "Item_Event"
  // gives the class VelmoraCommon.DRItem, the name "item_event" for the asset and the events, and
  // "Event", its case kept, as the name within the type.
  const std::string name = ToLower(dataTableName);
  LoadDataTable({type, name, parts.size() == 2 ? parts[1] : "", std::move(userData)},
                AssetUtility::GetDataTableAsset(name), Constant::AssetPriority::DataTableAsset);
}

void DataTableComponent::LoadDataTable(LoadDataTableInfo info, const std::string& dataTableAssetName, int priority) {
  // These checks serve callers that fill LoadDataTableInfo themselves. A refusal is only logged:
  // no load starts, so no event follows.
  if (!info.DataRowType) return Log::Error("Data row type is invalid.");
  if (info.DataTableName.empty()) return Log::Error(kInvalidName);
  const LoadAssetCallbacks callbacks{{this, &Self::OnLoaded},
                                     {this, &Self::OnLoadFailed},
                                     {this, &Self::OnLoadUpdate},
                                     {this, &Self::OnDependencyLoaded}};
  // The whole info becomes the request's user data. The caller's own user data sits inside it, and
  // that inner value is what the events carry.
  GameCore::Resource().LoadAsset(dataTableAssetName, callbacks, priority, std::move(info));
}

void DataTableComponent::OnLoaded(const std::string& assetName, const Ref<Asset>& asset, float duration,
                                  const UserData& info) {
  const auto& load = info.Get<LoadDataTableInfo>();
  try {
    CreateFromAsset(load, assetName, asset);
    if (EnableLoadDataTableSuccessEvent) {
      LoadDataTableSuccessEventArgs::Fire(load.DataRowType, load.DataTableName, assetName, duration, load.UserData);
    }
  } catch (const std::exception& error) {
    // The preload waits for an event from every table.
    ReportFailure(load, assetName, error.what());
  }
  // Reached after success and after a caught failure alike. The table has been built from the text
  // by now, so the asset can be given back.
  GameCore::Resource().UnloadAsset(asset);
}

void DataTableComponent::CreateFromAsset(const LoadDataTableInfo& load, const std::string& assetName,
                                         const Ref<Asset>& asset) {
  const Ref<TextAsset> text = asset.As<TextAsset>();
  // The exception lands in OnLoaded's catch and becomes a failure event. An asset of the wrong
  // kind therefore leaves two warnings in the log, this one and the one from ReportFailure.
  if (!text) {
    Log::Warning("Data table asset '{0}' is invalid.", load.DataTableName);
    throw ClientCoreException(Format("Load data table failure in helper, asset name '{0}'.", assetName));
  }
  CreateDataTable(*load.DataRowType, load.DataTableNameInType, text->Text());
}

// Joins the path that OnLoaded takes for a table it cannot build, so listeners handle both through
// one event. There is no asset to unload here.
void DataTableComponent::OnLoadFailed(const std::string& assetName, LoadResourceStatus status, const std::string& error,
                                      const UserData& info) {
  ReportFailure(info.Get<LoadDataTableInfo>(), assetName,
                Format("Load data table failure, asset name '{0}', status '{1}', error message '{2}'.", assetName,
                       status, error));
}

void DataTableComponent::ReportFailure(const LoadDataTableInfo& load, const std::string& assetName,
                                       const std::string& message) const {
  Log::Warning("Load data table failure, asset name '{0}', error message '{1}'.", assetName, message);
  // The flag silences only the event; the warning above is written either way.
  if (!EnableLoadDataTableFailureEvent) return;
  LoadDataTableFailureEventArgs::Fire(load.DataRowType, load.DataTableName, assetName, message, load.UserData);
}

void DataTableComponent::OnLoadUpdate(const std::string& assetName, float progress, const UserData& info) {
  // Off by default, so the check comes before the user data is read.
  if (!EnableLoadDataTableUpdateEvent) return;
  const auto& load = info.Get<LoadDataTableInfo>();
  LoadDataTableUpdateEventArgs::Fire(load.DataRowType, load.DataTableName, assetName, progress, load.UserData);
}

void DataTableComponent::OnDependencyLoaded(const std::string& assetName, const std::string& dependencyAssetName,
                                            int loadedCount, int totalCount, const UserData& info) {
  if (!EnableLoadDataTableDependencyAssetEvent) return;
  const auto& load = info.Get<LoadDataTableInfo>();
  LoadDataTableDependencyAssetEventArgs::Fire(load.DataRowType, load.DataTableName, assetName, dependencyAssetName,
                                              loadedCount, totalCount, load.UserData);
}

// A result of 0 is ambiguous: the row may hold 0 or may be missing. Only the log entry made by
// GetDataRow tells the two apart.
int DataTableComponent::GetIntConst(RowId index) const {
  const auto row = GetDataRow<DRConstant>(index);
  return row ? ToInt(row->Constant) : 0;
}

// GetDataRow comes here both when the table is absent and when only the row is. An absent table is
// a warning and ends the matter; a table without the id is an error that names the id.
void DataTableComponent::LogMissingRow(const DataRowType& type, int id) const {
  if (!HasDataTable(type)) return Log::Warning(kMissingTable, type.FullName);
  Log::Error("{0} Table do not have dataRow with id {1}", type.FullName, id);
}

void DataTableComponent::LogMissingTable(const DataRowType& type) { Log::Error(kMissingTable, type.FullName); }

}  // namespace velmora
