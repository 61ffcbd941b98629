// What the start-up refuses to do twice, and what it must find done.
#include "base/RequiredHooks.h"
#include "core/framework/GameComponentManager.h"
#include "core/support/CoreFixture.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::HasSubstr;

struct Counted : ClientCoreComponent {
  void Setup() override { ++Setups; }
  void Init() override { ++Inits; }
  int Setups = 0;
  int Inits = 0;
};

using StartUp = CoreFixture;

TEST_F(StartUp, AComponentStartedTwiceIsRefused) {
  LogCapture log;
  Counted& first = GameComponentManager::StartComponent<Counted>();
  Counted& second = GameComponentManager::StartComponent<Counted>();
  // The second call logs an error but still hands back the component made by the first. Neither
  // Setup nor Init runs on it again, so both counts stay at 1.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.Setups, 1);
  EXPECT_EQ(first.Inits, 1);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Counted' is started twice.")));
}

TEST(RequiredHooks, AnEmptyOneIsAnErrorAtTheEnd) {
  bool filled = false;
  RequiredHooks::Add("Filled", [] { return true; });
  RequiredHooks::Add("Later", [&filled] { return filled; });
  // A second check under a name already added makes no second entry. 'Later' is listed once below,
  // and as soon as the check before this one answers true the name counts as filled, although this
  // one goes on answering false.
  RequiredHooks::Add("Later", [] { return false; });
  EXPECT_THAT(RequiredHooks::Empty(), ElementsAre("Later"));
  LogCapture log;
  RequiredHooks::Check();
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("The hook 'Later' is still empty at the end of the start-up.")));
  filled = true;
  EXPECT_THAT(RequiredHooks::Empty(), testing::IsEmpty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
