#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "messages/Activity.h"
#include "models/daily/DailyWelfareModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/Sign.h"

namespace velmora {

class Animator;
class GridLayout;
class Image;
class ScrollView;
class Slider;
class SlgBagPropNew;
class Text;
struct DRSigntotle;

// The month's sign-in calendar: a cell for each day with its reward, and boxes for signing in often. Today signs
// itself when the calendar opens; a missed day can be made up for a price.
class SignFormController : public UGuiFormController {
 public:
  // The activity centre passes its record, which the calendar does not need.
  using Parameters = Msg::PbActivity;

  static constexpr int MaxNum = 31;

  // A day of the account's first month before the day it was made can never be made up.
  static bool AllowSign(int day, DateTime created, DateTime now);
  // How far the calendar moves to show today's row.
  static float ScrollOffset(int today, int columns, float cellHeight);
  // Where a box of that many days sits on a bar of that width, from its middle.
  static float BoxPlace(float width, int dayNum, int entries);

  // One day of the calendar.
  class SignItem : public Trackable {
   public:
    explicit SignItem(Handle<SceneObject> object);

    void SetRearwd(int rewardId, int num, int type);
    void SetSign(const Msg::PbSign& sign);
    void Signed();
    void ShowEffect();
    void Release();
    void Hide();
    int Id() const { return m_Sign ? m_Sign->Id : 0; }
    bool HasSign() const { return m_Sign.has_value(); }

   private:
    void OnClickItem();
    void MakeUp();
    int Price() const;

    Handle<SceneObject> m_Object;
    SignView::SignItemView m_View;  // the elements of its copy of the day, bound once
    Ref<SlgBagPropNew> m_Reward;
    Scope m_WhileShown;
    std::optional<Msg::PbSign> m_Sign;
    int m_ServerDay = 0;
    int m_RewardId = 0;
    int m_RewardNum = 0;
    int m_RewardType = 0;
    // The price of a make-up that the server has yet to confirm.
    int m_MakeUpPrice = 0;
  };

  // One box for a number of signed days.
  class BoxItem : public ListRow {
   public:
    explicit BoxItem(ListCell& cell);

    void SetData(const DRSigntotle& row, int progress, bool received);
    void EffectState(bool show);
    void SetLocalX(float x);

   private:
    void Click();
    void ShowEffect();

    SignView::BoxView m_View;  // the elements of its copy of the box, bound once
    Ptr<const DRSigntotle> m_DrSigntotle;
    bool m_Received = false;
    int m_Progress = 0;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = SignFormController;

  void InitSignReward();
  void ShowSignReward();
  void ScrollToToday();
  void ShowBoxReward();
  void FillBox(BoxItem& item, int index);
  void OnWelfareStateChange(const DailyWelfareModel::EAWelfareStateChange& change);
  void OnCalendarChange();

  std::array<std::unique_ptr<SignItem>, MaxNum> m_SignItems;
  // A box for each of the server's boxes that has a row, placed along the bar by its days.
  struct ShownBox {
    Ptr<const DRSigntotle> Row;
    bool Received = false;
    float X = 0;
  };
  ShortList<BoxItem> m_BoxItems;
  std::vector<ShownBox> m_Boxes;
  int m_SignedDays = 0;
  Handle<GridLayout> m_Rewards;
  SignView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
