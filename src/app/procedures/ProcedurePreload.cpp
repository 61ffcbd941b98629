/*
 * Requests the tables marked for preloading and the default dictionary, then holds the game back
 * until they are dealt with. Each load puts a false flag under its key in m_LoadedFlag, a report
 * or callback turns it true, and OnUpdate looks again on every call until no flag is false.
 * ListenToLoads has to run before the first request, or an early report would find no listener.
 * Once the wait is over, the models are created and ProcedureLogin takes over.
 */
#include "app/procedures/ProcedurePreload.h"

#include <algorithm>

#include "app/Features.h"
#include "app/procedures/ProcedureLogin.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/GameCore.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/localization/LocalizedAssets.h"
#include "data/TableMgr.h"
#include "game/HotfixMain.h"
#include "game/config/ConfigComponent.h"
#include "game/tables/DataTableComponent.h"
#include "game/tables/DataTableEvents.h"
#include "game/tables/LocalizedStringHelper.h"
#include "models/ModelManager.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

constexpr int kFontPriority = 50;

// The request and the report both build their key here, so a table asked for as "Hero" and
// reported as "hero" shares one flag. The other keys keep their case and must match exactly.
std::string TableKey(std::string_view name) { return Format("DataTable.{0}", ToLower(name)); }
std::string DictionaryKey(std::string_view name) { return Format("Dictionary.{0}", name); }
std::string ConfigKey(std::string_view name) { return Format("Config.{0}", name); }
std::string FontKey(std::string_view name) { return Format("Font.{0}", name); }

}  // namespace

void ProcedurePreload::OnEnter(ProcedureOwner& fsm) {
  LocalizedStringHelper::Init();
  GameProcedure::OnEnter(fsm);
  Analytics::SendEventWithReachability("custom_procedurepreload");
  ListenToLoads();
  // Has to come before the loads, since clearing later would drop the flags that OnUpdate waits
  // for.
  m_LoadedFlag.clear();
  LoadDatas();
  LoadDictionaries();
}

void ProcedurePreload::OnUpdate(ProcedureOwner&, float, float) {
  // An empty map would pass at once, but OnEnter has by then added at least the flag of the
  // default dictionary.
  if (!std::ranges::all_of(m_LoadedFlag, [](const auto& flag) { return flag.second; })) return;

  // TableMgr gets the loaded tables before the models are initialised, so that a model can already
  // read them.
  TableMgr::SetDataTableManager(HotfixMain::DataTable().GetDataTableManager());
  CLientCoreModelManager::InitModels();
  ModelManager::InitModels();
  ConnectModels();
  LaunchFormController::Close();
  GoTo<ProcedureLogin>();
}

template <class Report, class Handler>
void ProcedurePreload::OnOwnReport(Handler handler) {
  WhileCurrent().Subscribe<Report>(this, [this, handler](const Report& report) {
    // The ticket is this procedure's own address. A load that other code started carries different
    // user data and leaves the flags alone.
    if (report.UserData == m_Ticket) handler(report);
  });
}

void ProcedurePreload::ListenToLoads() {
  OnOwnReport<LoadDataTableSuccessEventArgs>([this](const auto& e) { m_LoadedFlag[TableKey(e.DataTableName)] = true; });
  // The game can do without a table, but not without its texts.
  OnOwnReport<LoadDataTableFailureEventArgs>([this](const auto& e) {
    m_LoadedFlag[TableKey(e.DataTableName)] = true;
    Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", e.DataTableName,
               e.DataTableAssetName, e.ErrorMessage);
  });
  OnOwnReport<LoadDictionarySuccessEventArgs>([this](const auto& e) {
    m_LoadedFlag[DictionaryKey(e.DictionaryName)] = true;
    Log::Info("Load dictionary '{0}' OK.", e.DictionaryName);
  });
  // The flag stays false, so OnUpdate keeps waiting and the login is not reached. A config or a
  // font that fails has the same effect.
  OnOwnReport<LoadDictionaryFailureEventArgs>([](const auto& e) {
    Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", e.DictionaryName,
               e.DictionaryAssetName, e.ErrorMessage);
  });
  OnOwnReport<LoadConfigSuccessEventArgs>([this](const auto& e) {
    m_LoadedFlag[ConfigKey(e.ConfigName)] = true;
    Log::Info("Load config '{0}' OK.", e.ConfigName);
  });
  OnOwnReport<LoadConfigFailureEventArgs>([](const auto& e) {
    Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", e.ConfigName, e.ConfigAssetName,
               e.ErrorMessage);
  });
}

void ProcedurePreload::PreloadResources() {
  LoadDatas();
  LoadDictionaries();
}

void ProcedurePreload::LoadDatas() {
  for (const DataRowType* type : DataRowType::All()) {
    if (type->Preloaded) LoadDataTable(std::string(type->TableName));
  }
}

void ProcedurePreload::LoadDictionaries() { LoadDictionary("Default"); }

void ProcedurePreload::LoadDataTable(const std::string& name) {
  // Set before the request goes out, because setting it afterwards could overwrite a report that
  // arrived during the call.
  m_LoadedFlag[TableKey(name)] = false;
  HotfixMain::DataTable().LoadDataTable(name, m_Ticket);
}

void ProcedurePreload::LoadDictionary(const std::string& name) {
  m_LoadedFlag[DictionaryKey(name)] = false;
  GameCore::Localization().LoadDictionary(name, m_Ticket);
}

void ProcedurePreload::LoadConfig(const std::string& name) {
  m_LoadedFlag[ConfigKey(name)] = false;
  HotfixMain::Config().LoadConfig(name, m_Ticket);
}

void ProcedurePreload::LoadFont(const std::string& name) {
  m_LoadedFlag[FontKey(name)] = false;
  // Fonts answer through callbacks of their own instead of the events. The name is captured by
  // copy, as the reference may be gone when the load ends.
  const auto onLoaded = [this, name] {
    m_LoadedFlag[FontKey(name)] = true;
    Log::Info("Load font '{0}' OK.", name);
  };
  const auto onFailed = [name](const std::string& assetName, auto, const std::string& errorMessage, const UserData&) {
    Log::Error("Can not load font '{0}' from '{1}' with error message '{2}'.", name, assetName, errorMessage);
  };
  GameCore::Resource().LoadAsset(AssetUtility::GetFontAsset(name),
                                 {.Success = {this, onLoaded}, .Failure = {this, onFailed}}, kFontPriority);
}

}  // namespace velmora
