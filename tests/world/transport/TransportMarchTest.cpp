// What a transport may carry before tax, the tax on it and how long it sails, and the amounts that may be typed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/Format.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Support.h"
#include "world/support/TransportMarchFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(TransportMarchTest, TheCapBeforeTaxIsTheVolumeOverTheShareThatArrives) {
  EXPECT_EQ(TransportMarchFormController::GrossCap(8500, 150), 10000);
  EXPECT_EQ(TransportMarchFormController::GrossCap(10000, 150), 11764);
  EXPECT_EQ(TransportMarchFormController::GrossCap(80000, 0), 80000);
}

TEST(TransportMarchTest, TaxIsTakenUpOnEachResource) {
  EXPECT_EQ(TransportMarchFormController::TaxOf({1, 1, 1, 1, 1}, 150), 5);
  EXPECT_EQ(TransportMarchFormController::TaxOf({10000, 0, 0, 0, 0}, 150), 1500);
  EXPECT_EQ(TransportMarchFormController::TaxOf({89117, 0, 0, 0, 5000}, 150), 13368 + 750);
  EXPECT_EQ(TransportMarchFormController::TaxOf({500, 500}, 0), 0);
}

TEST(TransportMarchTest, AUnitOfPathTakesAHundredSeconds) {
  EXPECT_EQ(TransportMarchFormController::TravelTime(12.5f), "00:20:50");
  EXPECT_EQ(TransportMarchFormController::TravelTime(900), "1D 01:00:00");
  EXPECT_EQ(TransportMarchFormController::TravelTime(0), "00:00:00");
}

// The amount typed on a resource's line, at its edges and beyond them: the line shows what may go, the lesser of the
// stock and what the cap leaves, and the transport takes that much from the server's stock. Fish is the first line,
// gold the fifth.
class TransportTypedAmountTest : public ScreenFixture {
 protected:
  static constexpr const char* kFish = "TransportMarch/scrollContent/#1/AmountInputField";

  // What the research lets a transport carry before tax.
  static int64_t Cap() {
    using enum Msg::TechnologyAttributeType;
    return TransportMarchFormController::GrossCap(CollegeTechMgr::GetAttributeValue(EtTransportResourceMax),
                                                  CollegeTechMgr::GetAttributeValue(EtTransportTax));
  }

  void OpenWithFish(int64_t fish) {
    Server(Format("money MtFish {0}", fish));
    Open(UIFormId::TransportMarch, TransportMarchFormController::Sample());
  }

  void Sail() {
    m_Player.Tap("TransportMarch/transportButton");
    m_Player.WaitOpen("March");
    m_Player.Tap("March/Confirm");
    m_Player.WaitClosed("TransportMarch");
  }

  struct Case {
    std::string Typed;
    int64_t Kept;
  };
  void Play(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Typed);
      m_Player.Type(kFish, c.Typed);
      m_Player.ExpectText(kFish, std::to_string(c.Kept));
    }
  }
};

TEST_F(TransportTypedAmountTest, ATypedAmountIsKeptWithinTheStock) {
  const int64_t cap = Cap();
  const int64_t stock = cap / 3;
  ASSERT_GT(stock, 2);
  OpenWithFish(stock);
  Play({{"0", 0},
        {"1", 1},
        {"-5", 0},
        {std::to_string(stock - 1), stock - 1},
        {std::to_string(stock), stock},
        {std::to_string(stock + 1), stock},
        {"9999999999", stock}});
  // What was typed last sails, and the server's stock gives it up.
  Sail();
  m_Player.Advance(1);
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtFish), 0);
}

TEST_F(TransportTypedAmountTest, ATypedAmountIsKeptWithinWhatTheCapLeaves) {
  const int64_t cap = Cap();
  // A stock far above the cap, so that the cap alone bounds the line.
  const int64_t stock = 50 * cap + 7;
  OpenWithFish(stock);
  Play({{"1", 1},
        {std::to_string(cap - 1), cap - 1},
        {std::to_string(cap), cap},
        {std::to_string(cap + 1), cap},
        {std::to_string(stock), cap},
        {"9999999999", cap},
        {std::to_string(cap - 1), cap - 1}});
  Sail();
  m_Player.Advance(1);
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtFish), stock - (cap - 1));
}

// Before any research a transport carries 20,000 at a tax of 20% (rows 34 and 37 of researchattributes.txt), so that
// its cap before tax, 25,000, is exactly the volume over the share that arrives: a load of that much is not over it,
// keeps the volume's own colour and sails.
TEST_F(TransportTypedAmountTest, ALoadOfExactlyTheCapIsNotOverIt) {
  Server(
      "push Msg.NsCollegeTechAttributesChanged attributes { technologyAttributeId: 10 technologyAttributeValue: 34 }"
      " attributes { technologyAttributeId: 11 technologyAttributeValue: 37 }");
  const int64_t cap = Cap();
  ASSERT_EQ(cap, 25000);
  OpenWithFish(10 * cap);
  Play({{std::to_string(cap), cap}});
  m_Player.ExpectText("TransportMarch/volumeValueText", "20K/20K");
  m_Player.ExpectTint("TransportMarch/volumeValueText", "#FFD766");
  Sail();
  m_Player.Advance(1);
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtFish), 9 * cap);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
