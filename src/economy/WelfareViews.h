// Views that both the activity centre and the daily centre show.
#pragma once

#include "base/Scope.h"
#include "engine/prefab/ReferenceCollector.h"
#include "messages/Activity.h"
#include "views/economy/DailyTourProgress.h"

namespace velmora {

// An activity as the activity centre passes it on, for the samples of the forms that it opens.
Msg::PbActivity SampleActivity(Msg::EActivityType kind);

class SlgBagPropNew;
struct DRSevendays;

// One day of the seven-day welfare: its row, and whether its reward has been received.
struct ActivitySevenDay {
  Ptr<const DRSevendays> m_DR;
  bool m_Received = false;
};

// A reward slot: an item cell, a claimed mark and a claim mark. The seven-day welfare claims its day through it; the
// daily tour only shows a city's gift in it.
class WelfareItem : public Trackable {
 public:
  // Over a copy of a form's slot: `SlotView` is the view of that form's pattern, bound on the copy.
  template <class SlotView>
  WelfareItem(Handle<SceneObject> object, SlotView view) : m_Object(std::move(object)) {
    view.Bind(*m_Object->GetComponent<ReferenceCollector>());
    m_Geted = view.Geted.Object();
    m_ItemParent = view.ItemParent.Object();
    m_CanSign = view.CanSign.Object();
  }

  void SetState(int activityId, const ActivitySevenDay& welfare, int canGetDay);
  // Shows this goods in the slot, and flies it in when claimed.
  void SetRearwd(int rewardId, int num, int type);
  // What flies in when it differs from what the cell shows.
  void RealReward(int rewardId, int num, int type);
  void ShowEffect();
  void Geted();
  void Release();
  int Id() const;
  void SetActive(bool active) { m_Object->SetActive(active); }

 private:
  void OnClickItem();

  Handle<SceneObject> m_Object;
  Handle<SceneObject> m_Geted;
  Handle<SceneObject> m_ItemParent;
  Handle<SceneObject> m_CanSign;
  Scope m_WhileShown;
  int m_ActivityId = 0;
  std::optional<ActivitySevenDay> m_Welfare;
  int m_CanGetDay = 0;
  int m_RewardId = 0;
  int m_RewardNum = 0;
  int m_RewardType = 0;
};

// A panel of an activity's tile that shows more of its state. A child of the tile's "ExtraData" is named by a word, an
// underscore and the activity type that it is for.
class ExtraData : public Trackable {
 public:
  explicit ExtraData(Handle<SceneObject> panel);
  virtual ~ExtraData() = default;

  virtual void SetData() = 0;
  void SetActive(bool active) { m_Object->SetActive(active); }

 protected:
  Handle<SceneObject> m_Object;
  Handle<ReferenceCollector> RC;
};

// The daily tour's start and how far it has come.
class DailyHourExtraData : public ExtraData {
 public:
  explicit DailyHourExtraData(Handle<SceneObject> panel);
  void SetData() override;

 private:
  DailyTourProgressView m_View;  // the elements of the panel, bound once
};

}  // namespace velmora
