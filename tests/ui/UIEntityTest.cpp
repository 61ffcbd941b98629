/*
 * Exercises pooled UI entities with a small cell that counts its inits and keeps the value it was
 * last set up with. Tests pop cells with or without an owning scope, step frames until loading is
 * done, then recycle and pop again, comparing identity to see whether the pool reused the same
 * cell.
 */
#include <gmock/gmock.h>

#include "ui/UIEntityBase.h"
#include "ui/support/UIFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

struct Cell : UIEntityBase {
  Cell() : UIEntityBase("Cell") {}
  void Init() override { ++Inits; }
  void Setup(const UserData& userData) override {
    UIEntityBase::Setup(userData);
    // The -1 stands in when the value is missing or not an int.
    Value = SetupWith(userData, -1);
  }

  int Inits = 0;
  int Value = 0;
};

class UIEntityTest : public UIFixture {
 protected:
  UIEntityTest() { StartUI({{"Cell", "<Box/>"}}); }
};

TEST_F(UIEntityTest, ARecycledEntityIsSetUpAgainAndOutlivesItsFormerScope) {
  Scope first;
  const auto cell = UIEntityBase::Pop<Cell>(first, 1);
  EXPECT_NE(UIEntityBase::Pop<Cell>(2), cell);
  cell->SetActive(false);
  // The cell is hidden while still loading, and that must hold once its object arrives.
  ASSERT_TRUE(StepUntil([&] { return cell->IsInited(); }));
  EXPECT_FALSE(cell->Object()->ActiveSelf());

  cell->Recycle();
  EXPECT_EQ(UIEntityBase::Pop<Cell>(3), cell);
  // The recycled cell now belongs to a pop without a scope, so ending its first owner must not
  // take it back.
  first.End();
  EXPECT_TRUE(cell->IsInUse());
  EXPECT_TRUE(cell->Object()->ActiveSelf());
  EXPECT_EQ(cell->Value, 3);
  EXPECT_EQ(cell->Inits, 1);
}

TEST_F(UIEntityTest, AnEntityThatArrivesAfterItsOwnerGoesBackToThePool) {
  Scope owner;
  const auto cell = UIEntityBase::Pop<Cell>(1, {&owner, [](Cell&) { ADD_FAILURE(); }});
  owner.End();
  StepFrames(10);
  EXPECT_FALSE(cell->Object());

  EXPECT_EQ(UIEntityBase::Pop<Cell>(2), cell);
  ASSERT_TRUE(StepUntil([&] { return cell->IsInited(); }));
  EXPECT_EQ(cell->Value, 2);
}

// A cell reads its value as a form does: of another type it is an error in the log, and none at all is no error.
TEST_F(UIEntityTest, ACellSetUpWithAValueOfAnotherTypeSaysSoAndFallsBack) {
  const auto cell = UIEntityBase::Pop<Cell>(std::string("three"));
  ASSERT_TRUE(StepUntil([&] { return cell->IsInited(); }));
  EXPECT_EQ(cell->Value, -1);
  EXPECT_THAT(m_Log.Errors(), testing::ElementsAre(testing::HasSubstr("'Cell' is set up with")));
  m_Log.Clear();

  cell->Recycle();
  EXPECT_EQ(UIEntityBase::Pop<Cell>(), cell);
  EXPECT_EQ(cell->Value, -1);
  EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
