// A form's id, its row, its template and its controller name one another.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/Features.h"
#include "base/Enum.h"
#include "base/RequiredHooks.h"
#include "data/rows/DRUidefination.h"
#include "data/support/TestTables.h"
#include "support/Paths.h"
#include "ui/UIFormController.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

// The stems of the files with this extension anywhere below the folder.
std::set<std::string> Stems(const fs::path& folder, std::string_view extension) {
  std::set<std::string> stems;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) stems.insert(entry.path().stem().string());
  }
  return stems;
}

TEST(FormIdentity, EachRowIsNamedAfterItsIdAndHasItsController) {
  TestTables tables(TestTables::Sample);
  RegisterFeatures();
  const std::set<std::string> templates = Stems(SourceDir() / "content/templates", ".prefab");
  const std::set<std::string> headers = Stems(SourceDir() / "src", ".h");

  std::set<std::string> rows;
  for (const DRUidefination& row : TableMgr::Rows<DRUidefination>()) {
    SCOPED_TRACE(row.Id);
    // The login's reminders open the activity centre under an id of its own.
    const std::map<FormId, std::string> borrowed = {{UIFormId::ActivityCenter, "WelfareCenter"},
                                                    {UIFormId::LeagueShop, "LeagueShopManager"}};
    const auto id = static_cast<FormId>(row.Id);
    EXPECT_EQ(borrowed.contains(id) ? borrowed.at(id) : EnumName(id), row.AssetName);
    rows.insert(row.AssetName);
    const std::string controller = row.AssetName + "FormController";
    if (templates.contains(row.AssetName) || headers.contains(controller)) {
      EXPECT_TRUE(FormControllers().Contains(controller)) << controller << " is not registered.";
    }
  }
  // A registered controller drives a form that has a row, unless it is a base that other forms' templates share.
  for (const std::string& name : FormControllers().Names()) {
    const std::string form = name.substr(0, name.rfind("FormController"));
    if (ParseEnum<FormId>(form)) {
      EXPECT_TRUE(rows.contains(form)) << name << " has an id but no row.";
    }
  }
}

// The hooks that the features fill when they register; the tutorial fills its own only when the features start.
TEST(FormIdentity, RegisteringTheFeaturesFillsTheHooksOfTheLayersBelow) {
  RegisterFeatures();
  EXPECT_THAT(RequiredHooks::Empty(),
              testing::ElementsAre("UIComponent::SetGuideManager", "UIHelper::SetChangeNameCheck"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
