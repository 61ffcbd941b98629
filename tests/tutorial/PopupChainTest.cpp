#include <optional>

#include "base/Enum.h"
#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "data/support/TestTables.h"
#include "models/activities/SevenDayWelfareModel.h"
#include "models/daily/DailyWelfareModel.h"
#include "panels/support/ScreenFixture.h"
#include "tutorial/PopupChain.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Daily.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class PopupChainTest : public ScreenFixture {
 protected:
  void TearDown() override {
    ScreenFixture::TearDown();
    if (m_Tables) TableMgr::SetDataTableManager(m_ClientTables);
  }

  // As if this build had no row for the form, so that it cannot open.
  void RemoveFormRow(FormId form) {
    std::string rows = "#Id\tAssetName\tGroupName\tPauseCoveredUIForm\tAllowMultiInstance\tControllerName\n";
    for (const DRUidefination& row : TableMgr::Rows<DRUidefination>()) {
      if (row.Id == EnumValue(form)) continue;
      rows += Format("{0}\t{1}\t{2}\t{3}\t{4}\t{5}\n", row.Id, row.AssetName, row.GroupName,
                     row.PauseCoveredUIForm ? "true" : "false", row.AllowMultiInstance ? "true" : "false",
                     row.ControllerName);
    }
    m_ClientTables = TableMgr::GetDataTableManager();
    m_Tables.emplace(TestTables::Sample);
    m_Tables->Set<DRUidefination>(rows);
  }

  Ptr<const DataTableSet> m_ClientTables;
  std::optional<TestTables> m_Tables;
};

// Sign-in comes first and the seven-day centre second; when sign-in is due but cannot open, the check ends there
// rather than handing its turn to the centre.
TEST_F(PopupChainTest, ADueReminderThatCannotOpenEndsTheCheck) {
  auto& welfare = Get<DailyWelfareModel>();
  auto& sevenDays = Get<SevenDayWelfareModel>();
  welfare.IsSignedToday = false;
  welfare.IsPopupSignUI = false;
  sevenDays.IsCanReward = true;
  sevenDays.IsPopActivityCenter = false;
  RemoveFormRow(UIFormId::Sign);

  ShowNextPopup(UIExtension::GetUIFormAssetName(UIFormId::SLGMain), false);
  m_Player.Advance(1);

  EXPECT_TRUE(welfare.IsPopupSignUI);
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::Sign));
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::ActivityCenter));
  EXPECT_FALSE(sevenDays.IsPopActivityCenter);

  // The next check goes on to the centre.
  ShowNextPopup(UIExtension::GetUIFormAssetName(UIFormId::SLGMain), false);
  m_Player.Advance(1);
  EXPECT_TRUE(UIExtension::IsOpenOrLoading(UIFormId::ActivityCenter));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
