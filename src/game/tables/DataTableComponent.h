#pragma once

#include <string>
#include <string_view>

#include "core/framework/GameModuleManager.h"
#include "core/resources/ResourceCallbacks.h"
#include "data/TableMgr.h"
#include "data/table/DataTableSet.h"
#include "game/HotfixMain.h"

namespace velmora {

// The client's tables. TableMgr stops reading them when they go.
class DataTableManager : public ClientCoreModule, public DataTableSet {
 public:
  ~DataTableManager() override;

  void Shutdown() override { DestroyAllDataTables(); }
};

// Loads tables through the resource component, and reports with the events of DataTableEvents.h. A table that fails
// stays absent; nothing retries it.
class DataTableComponent : public ModuleComponent<DataTableManager> {
 public:
  static constexpr int DefaultPriority = 0;

  struct LoadDataTableInfo {
    Ptr<const velmora::DataRowType> DataRowType;
    std::string DataTableName;
    std::string DataTableNameInType = {};  // Tells several tables of one row class apart.
    velmora::UserData UserData = {};
  };

  // "Item" loads item.txt into the table of DRItem, and "Item_Event" item_event.txt into its table named "Event".
  // A name that is malformed or has no row class is logged, and no event follows.
  void LoadDataTable(std::string_view dataTableName, UserData userData = {});
  void LoadDataTable(LoadDataTableInfo info, const std::string& dataTableAssetName, int priority = DefaultPriority);

  // Like TableMgr's, except that a missing row is an error, not a warning.
  template <IDataRow T>
  Ptr<const T> GetDataRow(RowId id) const {
    const auto table = DataTableSet::GetDataTable<T>();
    const auto row = table ? table->GetDataRow(id.Value) : nullptr;
    if (!row) LogMissingRow(T::RowType(), id.Value);
    return row;
  }

  using DataTableSet::GetDataTable;
  template <IDataRow T>
  Ptr<const IDataTable<T>> GetDataTable(std::string_view name = {}) const {
    const auto table = DataTableSet::GetDataTable<T>(name);
    if (!table) LogMissingTable(T::RowType());
    return table;
  }

  // A row of Constant without its fraction; 0 when there is none.
  int GetIntConst(RowId index) const;

  // For TableMgr::SetDataTableManager, once every table has been reported.
  Ptr<const DataTableSet> GetDataTableManager() const { return this; }

  bool EnableLoadDataTableSuccessEvent = true;
  bool EnableLoadDataTableFailureEvent = true;
  bool EnableLoadDataTableUpdateEvent = false;
  bool EnableLoadDataTableDependencyAssetEvent = false;

 private:
  void OnLoaded(const std::string& assetName, const Ref<Asset>& asset, float duration, const UserData& info);
  void OnLoadFailed(const std::string& assetName, LoadResourceStatus status, const std::string& error,
                    const UserData& info);
  void OnLoadUpdate(const std::string& assetName, float progress, const UserData& info);
  void OnDependencyLoaded(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount,
                          int totalCount, const UserData& info);

  void CreateFromAsset(const LoadDataTableInfo& load, const std::string& assetName, const Ref<Asset>& asset);
  void ReportFailure(const LoadDataTableInfo& load, const std::string& assetName, const std::string& message) const;
  void LogMissingRow(const DataRowType& type, int id) const;
  static void LogMissingTable(const DataRowType& type);
};

}  // namespace velmora
