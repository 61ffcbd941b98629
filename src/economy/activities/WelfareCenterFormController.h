#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "economy/WelfareViews.h"
#include "messages/Activity.h"
#include "messages/Player.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/WelfareCenter.h"

namespace velmora {

class CommonTab;
class CommonTabGroup;
struct PointerEventData;

// The activities that the server runs now, as banners under three tabs, in the server's order. Each banner opens its
// activity's form with the activity's record.
class WelfareCenterFormController : public UGuiFormController {
 public:
  enum class ETabType { Welfare = 1, Activity = 2, Mall = 3, Num = 4 };

  // One banner.
  class ActivityItem : public ListRow {
   public:
    using ExtraData = velmora::ExtraData;
    using DailyHourExtraData = velmora::DailyHourExtraData;

    // The week card's days left.
    class WeekCardExtraData : public ExtraData {
     public:
      explicit WeekCardExtraData(Handle<SceneObject> panel);
      void SetData() override;

     private:
      WelfareCenterView::ActivityItemView::Extra_101View m_View;  // the elements of the panel, bound once
    };

    explicit ActivityItem(ListCell& cell);

    void SetData(const Msg::PbActivity& activity);

   private:
    void ClickItem();
    void BindReddot();
    void SetExtraData();

    WelfareCenterView::ActivityItemView m_View;  // the elements of its copy of the banner, bound once
    Msg::PbActivity activity;
    std::map<int, std::unique_ptr<ExtraData>> m_ExtraDataDict;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnBack(const UserData& userData) override;

 private:
  using Self = WelfareCenterFormController;

  void OnInitActivityCenter() { FilterActivity(); }
  void OnTabSwitch(CommonTab& tab, const PointerEventData& pointerData);
  void FilterActivity();
  void FillActivity(ActivityItem& item, int index);
  static bool IsHidden(const Msg::PbActivity& activity);

  std::array<Handle<CommonTab>, 4> m_TabGos;
  ShortList<ActivityItem> m_ActivityItems;
  // What the banners show, in the server's order.
  std::vector<Msg::PbActivity> m_Shown;
  ETabType m_curTab = ETabType::Activity;
  WelfareCenterView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
