/*
 * Packs small in-memory tables into a release on disk and checks how the data table component
 * finds, parses and reports them. A test that loads tables calls Publish first, then
 * LoadDataTable, then AwaitReports, which steps the game until the recorded success and failure
 * events add up. The last test needs no release, as it only looks up localized text.
 */
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/support/TestPackage.h"
#include "data/TableConst.h"
#include "data/rows/SystemRows.h"
#include "data/source/TableSources.h"
#include "data/support/TestTables.h"
#include "engine/assets/AssetPackage.h"
#include "game/support/GameFixture.h"
#include "game/tables/DataTableComponent.h"
#include "game/tables/DataTableEvents.h"
#include "game/tables/LocalizedStringHelper.h"
#include "release/ResourceRelease.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;
using testing::IsEmpty;
using Files = std::map<std::string, std::string>;

class DataTableComponentTest : public GameFixture {
 protected:
  // The release must be on disk before InitResources runs, since the same folder then serves as
  // the read-only path.
  void Publish(const Files& files) {
    std::vector<AssetRecord> assets;
    for (const auto& [name, text] : files) assets.push_back({name});
    pack::ResourceRelease release{"1.0.0", 1};
    release.AddPackage({"tables"}, TestPackage(files), assets);
    release.WritePackages(m_DataFolder.Path());
    release.WriteBuiltinLists(m_DataFolder.Path());
    GameCore::Resource().SetReadOnlyPath(m_DataFolder.Path());
    GameCore::Resource().InitResources([] {});
    Step();
  }

  // The count runs from the start of the test, not from the last call, and successes and failures
  // both add to it.
  bool AwaitReports(size_t count) {
    return StepUntil([&] { return m_Loaded.size() + m_Failed.size() == count; });
  }

  static std::string Path(std::string_view table) { return AssetUtility::GetDataTableAsset(ToLower(table)); }

  DataTableComponent& m_Component = GameComponentManager::StartComponent<DataTableComponent>();
  const std::vector<LoadDataTableSuccessEventArgs>& m_Loaded = Record<LoadDataTableSuccessEventArgs>();
  const std::vector<LoadDataTableFailureEventArgs>& m_Failed = Record<LoadDataTableFailureEventArgs>();
};

TEST_F(DataTableComponentTest, LoadsEverySampleTableWithoutAComplaint) {
  Files files;
  for (const SourceTable& table : TestTables::SampleSources().Tables()) {
    files[Path(table.Type().TableName)] = table.PackedText();
  }
  Publish(files);
  for (const DataRowType* type : DataRowType::All()) {
    if (type->Preloaded) m_Component.LoadDataTable(type->TableName);
  }
  // One report for each preloaded row type, so adding or dropping such a table changes this number
  // and the one below.
  ASSERT_TRUE(AwaitReports(207));
  TableMgr::SetDataTableManager(m_Component.GetDataTableManager());
  EXPECT_GT(GetIntConst(TableConst::TrainingLimit), 0);
  EXPECT_EQ(m_Component.Count(), 207);
  EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

TEST_F(DataTableComponentTest, FindsAssetAndRowClassByName) {
  Publish({{Path("constant"), "1\t\t-7.9\t\t\t\t\t\t"}, {Path("constant_event"), ""}});
  // No row class answers to an empty name, one with too many parts, or one in the wrong case. Each
  // is refused at once with a log entry and no event, so the wait below counts two reports, not
  // five.
  for (const char* name : {"", "Constant_a_b", "constant"}) m_Component.LoadDataTable(name);
  EXPECT_EQ(m_Log.Problems().size(), 3u);

  m_Component.LoadDataTable("Constant");
  m_Component.LoadDataTable("Constant_Event", 5);
  ASSERT_TRUE(AwaitReports(2));
  EXPECT_EQ(m_Loaded.at(1).DataTableName, "constant_event");
  EXPECT_EQ(m_Loaded[1].UserData.Get<int>(), 5);
  EXPECT_EQ(m_Component.GetDataTable<DRConstant>("Event")->Count(), 0);
  // The cell holds -7.9, which is cut towards zero, not rounded down to -8.
  EXPECT_EQ(m_Component.GetIntConst(1), -7);
  EXPECT_EQ(m_Component.GetIntConst(2), 0);
  EXPECT_THAT(m_Log.Errors(), testing::ElementsAre(HasSubstr("DRConstant Table do not have dataRow with id 2")));
}

TEST_F(DataTableComponentTest, EveryFailureEndsInTheFailureEvent) {
  AssetKinds::Register(".blob", [](auto&&...) { return MakeRef<Asset>(); });
  Publish({{Path("scenecards"), "1\n1"}, {"music.blob", ""}});
  // Relies on nothing loading in this test: a success would also end the wait, and back() would
  // then give an older failure.
  const auto expectFailure = [&](std::string_view message) {
    ASSERT_TRUE(AwaitReports(m_Failed.size() + 1));
    EXPECT_THAT(m_Failed.back().ErrorMessage, HasSubstr(message));
  };

  m_Component.LoadDataTable("Scenecards");
  expectFailure("Already exist '1' in data table 'VelmoraCommon.DRScenecards'.");
  // Naming the row type and asset directly skips the lookup by name. The blob loads, but as a bare
  // Asset, so the failure comes from the helper.
  m_Component.LoadDataTable({&DRMusic::RowType(), "music"}, "music.blob");
  expectFailure("Load data table failure in helper, asset name 'music.blob'.");
  m_Component.LoadDataTable("Item");
  expectFailure("Load data table failure, asset name 'Assets/Res/DataTables/item.txt', status '");
  EXPECT_EQ(m_Component.Count(), 0);
}

TEST_F(DataTableComponentTest, ARowsTextIsLookedUpWhenItIsShown) {
  LocalizedStringHelper::Init();
  // Made before its string exists, which shows that the key is resolved at each lookup, not at
  // construction.
  const LocalizedString text("Greeting");
  EXPECT_FALSE(text.HasRawString());
  GameCore::Localization().AddRawString("Greeting", "Ahoy, {0}!");
  EXPECT_EQ(text.GetString("Tam"), "Ahoy, Tam!");
  EXPECT_EQ(std::string(LocalizedString("Lost")), "<NoKey>Lost");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
