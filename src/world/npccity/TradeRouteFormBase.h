#pragma once

#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonText.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIFormController.h"

namespace velmora {

// The forms that follow a trade in an NPC city pass the trade's outcome each to the next: the shareholder's discount,
// the result, the proposed trade route and the route that would give way to it.

// A form that shows the merchant of the city traded with.
class TradeRouteFormBase : public UGuiFormController {
 public:
  using Parameters = ExchangeResult;
  static Parameters Sample();

  // Leaves at once when it is opened without a trade's outcome; the forms built on it then fill nothing.
  void OnOpen(const UserData& userData) override;

 protected:
  bool HasResult() const { return m_HasResult; }
  // The merchant's picture and name, which every template of these forms holds; each form binds its own in OnInit.
  void BindMerchant(Handle<CommonImage> avatar, Handle<CommonText> name);
  void SetAvatarAndNameByCityId(int cityId);

  ExchangeResult m_Result;

 private:
  bool m_HasResult = false;
  Handle<CommonImage> m_BossAvatar;
  Handle<CommonText> m_BossName;
};

// The goods of the route that the trade proposes; 0 for none.
int ProposedGoods(const ExchangeResult& result);

// A route's question: its merchant, what the route earns, and Cancel or Confirm.
class TradeRouteQuestion : public TradeRouteFormBase {
 public:
  void OnOpen(const UserData& userData) override;

 protected:
  // The elements that both templates of a question hold, bound from the form's view in its OnInit.
  template <class View>
  void BindQuestion(const View& view) {
    BindMerchant(view.BossAvatar, view.BossName);
    view.Cancel->OnClick.Add(this, &TradeRouteQuestion::Close);
    view.Confirm->OnClick.Add(this, [this] { Confirm(); });
    m_Benefit = view.Benefit;
  }
  // What the route in question earns.
  virtual int Benefit() const = 0;
  // Both close the form.
  virtual void Confirm() = 0;

 private:
  Handle<CommonText> m_Benefit;
};

}  // namespace velmora
