// The price of finishing a running cure at once, which the clinic keeps asking until the cure is over.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "data/TableConst.h"
#include "messages/Soldier.h"
#include "models/city/UserSoldier.h"
#include "panels/support/ScreenFixture.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/city/Clinic.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class CureFinishTest : public ScreenFixture {
 protected:
  static double SecondsLeft() {
    const auto& cure = Get<UserSoldier>().Cure;
    return static_cast<double>(cure.EndTick - ClientCoreTimeHelper::ClientTicks()) /
           ClientCoreTimeHelper::TicksPerSecond;
  }

  // A cure of swordsmen that the client believes ends so many seconds from now. The sandbox's clock may stand up to
  // a second from the client's, so that a cure that it ran would end at a second that the client cannot place.
  static void CureEndingIn(double seconds, int64_t totalSeconds) {
    const int64_t now = ClientCoreTimeHelper::ClientTicks();
    const auto end = now + static_cast<int64_t>(seconds * ClientCoreTimeHelper::TicksPerSecond);
    Get<UserSoldier>().On(Msg::NsCureBegin({.TableIDs = {101},
                                            .Counts = {5},
                                            .TimerId = 1,
                                            .StartTick = end - ClientCoreTimeHelper::ToTicks(totalSeconds),
                                            .EndTick = end,
                                            .TotalTime = totalSeconds}));
  }
};

// The clinic's timer ticks once a second from its opening. Opened with a second and a half of the cure left, its
// last tick comes with half a second left, when the whole seconds left are none: the minute begun still costs its
// diamonds, and the price stays up until the cure ends.
TEST_F(CureFinishTest, TheLastSecondOfACureStillCostsItsMinute) {
  CureEndingIn(1.5, 5);
  UIExtension::OpenUIForm(UIFormId::CityClinicCure);
  m_Player.WaitOpen("CityClinicCure");
  const double atOpening = SecondsLeft();
  ASSERT_GT(atOpening, 1.1);
  m_Player.Advance(static_cast<float>(atOpening - 0.2));
  ASSERT_GT(SecondsLeft(), 0);

  const auto oneMinute = static_cast<int64_t>(GetFloatConst(TableConst::SpeedUpDiamonds));
  ASSERT_GT(oneMinute, 0);
  m_Player.ExpectVisible("CityClinicCure/Curing");
  m_Player.ExpectText("CityClinicCure/DiamondsNum", NumberFormatUtils::FormatNum2String(oneMinute));
  m_Player.ExpectVisible("CityClinicCure/Diamonds");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
