#pragma once

#include <memory>
#include <vector>

#include "economy/WelfareViews.h"
#include "ui/UIFormController.h"
#include "views/economy/Daily.h"

namespace velmora {

struct DRDailycenter;

// The daily centre: a tile for each daily pastime, the most valued first. A tile opens its form, enters a dungeon,
// or tells the level that it needs.
class DailyFormController : public UGuiFormController {
 public:
  class DailyItem : public Trackable {
   public:
    explicit DailyItem(Handle<SceneObject> object);

    void SetData(const DRDailycenter& row);
    void BindRedpoint();
    void UnbindRedpoint();
    bool CheckOpen() const;
    bool IsLocked() const;
    const DRDailycenter* Row() const { return m_Daily.Get(); }

   private:
    void OnClick();
    static void CloseUI();

    Handle<SceneObject> m_Object;
    DailyView::ItemView m_View;  // the elements of its copy of the tile, bound once
    Ptr<const DRDailycenter> m_Daily;
    std::unique_ptr<DailyHourExtraData> m_ExtraData;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void InitDailies();

  std::vector<std::unique_ptr<DailyItem>> dailyItems;
  DailyView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
