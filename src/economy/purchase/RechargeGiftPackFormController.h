#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Scope.h"
#include "economy/ChargeGiftList.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Activity.h"
#include "messages/Recharge.h"
#include "models/activities/ActivityDataModel.h"
#include "models/player/UserCurrency.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/RechargeGiftPack.h"

namespace velmora {

class CommonButton;
class CommonTimer;
class Image;
class Text;
struct DRRechargegift;

// The gift packs of one activity that can still be bought: for money or for diamonds.
class RechargeGiftPackFormController : public UGuiFormController, public RechargeGiftPackList {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  // One pack on offer, over its own copy of the form's pack.
  class GiftPackItem : public ListRow {
   public:
    static constexpr int ShowPropCount = 4;
    static constexpr float DiscountRatio = 10;

    explicit GiftPackItem(ListCell& cell);

    void UpdateDate(const DRRechargegift& gift, int activityId);
    void Release();
    void StartTimer(int64_t timeLeft);
    void StopTimer();

    // The price before the discount: a price of 500 at 5 tenths was 1000.
    static int OriginalPrice(float price, float discount);
    // The pictures of the bonus diamonds' digits, in reading order.
    static std::vector<std::string> DigitIcons(int diamondCount);

    int GiftTableId = 0;
    int SortRate = 0;
    int ActivityId = 0;

   private:
    void RechargeClick();
    void MoreClick();
    void ShowPrices(const DRRechargegift& gift);
    void ShowDigits(int diamondCount);
    void FillDigit(ListCell& digit, int index);
    void ShowRewards(const DRRechargegift& gift);

    RechargeGiftPackView::GiftPackView m_View;  // the elements of its copy of the pattern, bound once
    Ptr<const DRRechargegift> m_Gift;
    // The diamonds of the pack, drawn digit by digit.
    std::vector<std::string> m_DigitIcons;
    ShortList<> m_Digits;
    Handle<SceneObject> m_GradeEffect;
    // The reward cells and the grade effect of this filling, with their loads.
    Scope m_WhileShown;
  };

  // Higher rates first, then lower gift ids.
  static bool SortPacks(const DRRechargegift& a, const DRRechargegift& b);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsGetRechargeGift>;
  void On(const Msg::NsGetRechargeGift& message);

 private:
  using Self = RechargeGiftPackFormController;

  void RefleshUI();
  void Release();
  void OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update);
  void CurrencyChange(const UserCurrency::EAUserCurrencyChange& change);

  // The packs shown, in display order.
  std::vector<Ptr<const DRRechargegift>> m_Packs;
  ShortList<GiftPackItem> m_GiftPackItems;
  std::optional<Msg::PbActivity> m_Activity;
  RechargeGiftPackView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
