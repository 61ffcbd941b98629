// A captain keeps as many bookmarks as the constants allow (30): the last of them is saved, one more is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "models/world/UserMapSign.h"
#include "panels/support/ScreenFixture.h"
#include "support/LogCapture.h"
#include "ui/ids/world/Search.h"
#include "world/search/MapSignInsertFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class BookmarkLimitTest : public ScreenFixture {
 protected:
  // Bookmarks on the cells (400, 300), (401, 300) and on, as the server sends them.
  void Keep(int count) {
    for (int index = 0; index < count; ++index) {
      Server(Format("push Msg.NsAddMapSign sign {{ tagId: 1 name: 'Mark{0}' pos {{ x: {1} y: 300 }} }}", index,
                    400 + index));
    }
    ASSERT_EQ(Get<UserMapSign>().GetMapSignNum(), count);
  }

  // The player names a new cell's bookmark and confirms it.
  void Bookmark(Vector2Int cell) {
    Open(UIFormId::MapSignInsert, MapSignInsertParam{.Name = "Herring", .Pos = cell});
    m_Player.Tap("MapSignInsert/BtnOk");
  }
};

TEST_F(BookmarkLimitTest, TheLastBookmarkThatFitsIsSavedAndOneMoreIsRefused) {
  const int most = GetIntConst(TableConst::MaxMapSigns);
  ASSERT_EQ(most, 30);
  Keep(most - 1);
  CountSent(kAnyRequest);

  Bookmark({469, 322});
  EXPECT_EQ(CountSent("NcAddMapSign"), 1);
  m_Player.WaitClosed("MapSignInsert");
  ASSERT_EQ(Get<UserMapSign>().GetMapSignNum(), most);

  Bookmark({470, 322});
  m_Player.ExpectText("Toast/Text", "You cannot keep any more bookmarks.");
  EXPECT_EQ(CountSent("NcAddMapSign"), 0);
}

// The count of bookmarks turns red once they reach the limit, and keeps the label's own colour one before.
TEST_F(BookmarkLimitTest, TheCountTurnsRedAtTheLimitAndNotBefore) {
  const int most = GetIntConst(TableConst::MaxMapSigns);
  Keep(most - 1);
  Open(UIFormId::MapSignList);
  m_Player.ExpectText("MapSignList/TextCount", Format("Bookmarks: {0}/{1}", most - 1, most));
  m_Player.ExpectTint("MapSignList/TextCount", "#A5BFD4");
  Server("push Msg.NsAddMapSign sign { tagId: 1 name: 'Last' pos { x: 469 y: 322 } }");
  m_Player.ExpectText("MapSignList/TextCount", Format("Bookmarks: {0}/{1}", most, most));
  m_Player.ExpectTint("MapSignList/TextCount", "#FF0000");
}

// A server that lists more bookmarks than a captain may keep has the first of them kept, as many as the limit, with one
// warning for the list; a later entry for a kept cell still renames it, and the list shows the newest kept first.
TEST_F(BookmarkLimitTest, ALongerListFromTheServerIsCutToTheLimitWithOneWarning) {
  const int most = GetIntConst(TableConst::MaxMapSigns);
  std::string signs;
  for (int index = 0; index < 3 * most; ++index)
    signs += Format(" signs {{ tagId: 1 name: 'Mark{0}' pos {{ x: {1} y: 300 }} }}", index, 400 + index);
  signs += " signs { tagId: 1 name: 'Renamed' pos { x: 400 y: 300 } }";
  const LogCapture log;
  Server("push Msg.NsInitMapSigns" + signs);
  Open(UIFormId::MapSignList);
  m_Player.ExpectText("MapSignList/TextCount", Format("Bookmarks: {0}/{0}", most));
  m_Player.ExpectText("MapSignList/MapSignGroup/#1/SignName", Format("Mark{0}", most - 1));
  m_Player.ExpectText("MapSignList/MapSignGroup/#2/SignName", Format("Mark{0}", most - 2));
  EXPECT_EQ(Get<UserMapSign>().GetMapSignsByTag(-1).back().Name, "Renamed");
  EXPECT_EQ(std::ranges::count_if(log.Problems(),
                                  [](const std::string& line) {
                                    return line.find("NsInitMapSigns lists 91 bookmarks") != std::string::npos;
                                  }),
            1);

  // One more pushed alone is dropped too, with a warning of its own.
  Server("push Msg.NsAddMapSign sign { tagId: 1 name: 'Beyond' pos { x: 469 y: 322 } }");
  EXPECT_EQ(Get<UserMapSign>().GetMapSignNum(), most);
  EXPECT_TRUE(log.Contains("NsAddMapSign"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
