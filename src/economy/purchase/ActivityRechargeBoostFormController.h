#pragma once

#include <vector>

#include "data/LootResult.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/ActivityRechargeBoost.h"

namespace velmora {

class CommonButton;
class Slider;
class Text;
struct DRDailyrecharge;

// Steps of diamonds bought, one open at a time, each with a reward, and a grand reward behind the last.
class ActivityRechargeBoostFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  struct RechargeBoostData {
    Ptr<const DRDailyrecharge> cfg;
    int ActivityId = 0;
    bool Received = false;
    bool Finish = false;
  };

  // One gear's row of the list, for as long as the row shows it.
  class RechargeBoostItem : public ListRow {
   public:
    explicit RechargeBoostItem(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

    void SetInfo(const RechargeBoostData& data, int count);
    void SetLock(bool locked);

   private:
    void SetBaseInfo(const DRDailyrecharge& cfg, int count);

    ActivityRechargeBoostView::RechargeBoostItemView m_View;  // the elements of its copy of the pattern
  };

  // How the progress reads with the current gear: the gears done, and whether the grand reward can be claimed.
  struct Progress {
    float Done = 0;
    bool BigBoxFinish = false;
  };
  static Progress Measure(const DRDailyrecharge& current, bool finished);
  // Gears whose reward is still to be taken first, then by id.
  static bool SortGears(const RechargeBoostData& a, const RechargeBoostData& b);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsGetActivityRechargeBoostSuper>;
  void On(const Msg::NsGetActivityRechargeBoostSuper& message);

 private:
  using Self = ActivityRechargeBoostFormController;

  void RefreshUI();
  void ShowItems();
  void FillItem(RechargeBoostItem& item, int index);
  void PlaceMarkers();
  void PlaceMarker(ListCell& marker, int index);
  void BoxUnOpenClick();
  // The opened box has nothing more to give.
  void BoxOpenClick() {}
  // Any activity's change may be a purchase, so every one redraws the steps.
  void ActivityUpdate() { RefreshUI(); }

  ShortList<> m_Markers;
  LoopList<RechargeBoostItem> m_RechargeBoostItems;
  std::vector<RechargeBoostData> m_List;
  std::optional<Msg::PbActivity> m_Activity;
  // The ordinal of the current gear, 0 when there is none.
  int m_Current = 0;
  // The list has been shown in this opening.
  bool m_Shown = false;
  bool m_BigBoxFinish = false;
  ActivityRechargeBoostView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
