// The names over the harbour's buildings, which show only while a finger drags the harbour about.
#include <gtest/gtest.h>

#include <string>

#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/BuildingEntryGameObject.h"
#include "city/harbour/BuildingEntryMgr.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kDragSteps = 6;
constexpr float kStepPixels = 25;

class BuildingNamesTest : public ScreenFixture {
 protected:
  // What the building's view says: its name while that shows, else nothing.
  static std::string NameOver(BuildingID id) {
    const auto entry = BuildingEntryMgr::FindEntry(id);
    if (!entry || !entry->GetObj().GO) return "(no view)";
    return TextOf(entry->GetObj().GO);
  }

  // The finger goes down on the open water in the middle of the harbour and moves; it stays down.
  void StartDrag() {
    Input::Post(TouchEvent{0, TouchPhase::Began, m_Finger});
    m_Player.Advance(Player::kFrameSeconds);
    for (int step = 0; step < kDragSteps; ++step) {
      m_Finger.x += kStepPixels;
      Input::Post(TouchEvent{0, TouchPhase::Moved, m_Finger});
      m_Player.Advance(Player::kFrameSeconds);
    }
  }

  void EndDrag() {
    Input::Post(TouchEvent{0, TouchPhase::Ended, m_Finger});
    m_Player.Advance(4 * Player::kFrameSeconds);
  }

  using Player = drive::Player;
  Vector2 m_Finger{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
};

// The smithy (row 6 of the harbour's buildings) and the college (row 1) are open to the veteran; the fifth dungeon
// gate, Wyrm Reef (row 11), wants ten layers of an earlier dungeon that he has not sailed, and stays nameless.
TEST_F(BuildingNamesTest, OpenBuildingsAreNamedWhileTheHarbourIsDraggedAndALockedOneNever) {
  ASSERT_FALSE(BuildingEntryMgr::FindEntry(BuildingID::ID_Slg_Smithy)->IsLocked());
  ASSERT_TRUE(BuildingEntryMgr::FindEntry(BuildingID::ID_Pve_5)->IsLocked());
  EXPECT_EQ(NameOver(BuildingID::ID_Slg_Smithy), "");

  StartDrag();
  EXPECT_EQ(NameOver(BuildingID::ID_Slg_Smithy), "Smithy");
  EXPECT_EQ(NameOver(BuildingID::ID_Slg_CityHall), "College");
  EXPECT_EQ(NameOver(BuildingID::ID_Pve_5), "");

  EndDrag();
  EXPECT_EQ(NameOver(BuildingID::ID_Slg_Smithy), "");
  EXPECT_EQ(NameOver(BuildingID::ID_Slg_CityHall), "");
  EXPECT_EQ(NameOver(BuildingID::ID_Pve_5), "");
}

// The labels hang in the interface's layer, not in the harbour's scene, so they must be put away with the harbour: at
// sea the fifth gate's lock stays off the chart, and back home it is there again.
TEST_F(BuildingNamesTest, TheHarboursLabelsLeaveWithTheHarbourAndComeBackWithIt) {
  const auto label = [] { return BuildingEntryMgr::FindEntry(BuildingID::ID_Pve_5)->GetObj().GO; };
  ASSERT_TRUE(label() && label()->ActiveInHierarchy());
  m_Player.Tap("SLGMain/OutCity");
  m_Player.Advance(3);
  EXPECT_FALSE(label()->ActiveInHierarchy());
  m_Player.Tap("SLGMain/BackCity");
  m_Player.Advance(3);
  EXPECT_TRUE(label()->ActiveInHierarchy());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
