#pragma once

#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// Gifts that the server has handed over and that the player has yet to be shown.
class GiftModel : public ServerModel<GiftModel> {
 public:
  struct NewGift {
    int GiftId = 0;
    int Num = 0;
    int Type = 0;
  };

  struct EANewGift : HotfixGameEventArgs<EANewGift> {};

  static void GetGift();
  // Tells the server which gifts are still to be shown.
  void SynchronizationGifts() const;
  const std::vector<NewGift>& Gifts() const { return m_Gifts; }
  // The gifts to show now: none is left to be shown, and the server is told so.
  std::vector<NewGift> TakeGifts();

  using Handles = Messages<Msg::NsPropGift>;
  void On(const Msg::NsPropGift& message);

 protected:
  void OnInit() override;
  void OnClear() override { m_Gifts.clear(); }

 private:
  void AllReady() { GetGift(); }

  std::vector<NewGift> m_Gifts;
};

}  // namespace velmora
