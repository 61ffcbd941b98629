#pragma once

#include <vector>

#include "economy/WelfareViews.h"
#include "economy/activities/ActivityGoalRow.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivityAdmiralLevel.h"

namespace velmora {

struct DRActivitypersonallevel;

// A reward for each level the admiral reaches: open ones first, then those still ahead, then those claimed.
class ActivityAdmiralLevelFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  struct LevelData {
    Ptr<const DRActivitypersonallevel> m_DR;
    bool m_Received = false;
    int m_ActivityId = 0;
  };

  // One tier's row of the list, while the row shows it.
  class LevelItem : public ActivityGoalRow {
   public:
    explicit LevelItem(ListCell& cell) : ActivityGoalRow(cell) { m_View.Bind(RC()); }

    void SetInfo(const LevelData& data, int level);

   private:
    ActivityAdmiralLevelView::LevelItemView m_View;  // the elements of its copy of the pattern, bound once
  };

  // Unclaimed first, then reached, then by id.
  static bool SortLevels(const LevelData& x, const LevelData& y, int level);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ActivityAdmiralLevelFormController;

  void RefleshUI();
  void ShowItems();
  void FillItem(LevelItem& item, int index);

  LoopList<LevelItem> m_LeveItems;
  // The list has been shown in this opening.
  bool m_Shown = false;
  std::vector<LevelData> m_List;
  int m_activityId = -1;
  ActivityAdmiralLevelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
