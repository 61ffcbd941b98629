#include "base/Format.h"
#include "messages/Item.h"
#include "messages/Player.h"
#include "models/player/UserBagModel.h"
#include "models/support/ModelFixture.h"
#include "panels/items/SlgPropHelper.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Item 1002 costs 50 of currency 2 (bit 4 of a money mask): two of them cost 100.
constexpr int kItem = 1002;
// The toast of a shortage of diamonds, as its key: the fixture loads no texts.
constexpr const char* kNotEnoughDiamonds = "message1050";

class PriceTest : public ModelFixture {
 protected:
  PriceTest() { LogIn(); }

  void Hold(int items, int64_t money) {
    if (const int held = Get<UserBagModel>().GetItemNumById(kItem); held > 0) {
      Push(Format("NsItemsChange slgProps {{ id: {0} count: {1} operateType: 2 }}", kItem, held));
    }
    if (items > 0) Push(Format("NsItemsChange slgProps {{ id: {0} count: {1} operateType: 1 }}", kItem, items));
    Push(Format("NsSyncUserInfo money {{ bitFlag: 4 count: {0} }}", money));
  }
};

// What the player holds pays at exactly the cost, in items or else in money, and not one short of it; paying what
// he cannot tells him which money he lacks, here the diamonds, and paying what he can tells him nothing.
TEST_F(PriceTest, ExactlyEnoughPays) {
  struct Case {
    int Items;
    int64_t Money;
    bool Pays;
  };
  for (const auto& [items, money, pays] : {Case{2, 0, true}, {1, 99, false}, {1, 100, true}, {0, 99, false}}) {
    Hold(items, money);
    EXPECT_EQ(SlgPropHelper::CanPay(kItem, 2), pays) << items << " items, " << money << " money";
    m_Toasts.clear();
    EXPECT_EQ(SlgPropHelper::CostSlgprop(kItem, 2), pays) << items << " items, " << money << " money";
    EXPECT_EQ(m_Toasts, pays ? std::vector<std::string>{} : std::vector<std::string>{kNotEnoughDiamonds});
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
