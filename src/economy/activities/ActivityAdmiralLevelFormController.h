#pragma once

#include <memory>
#include <vector>

#include "data/LootResult.h"
#include "economy/WelfareViews.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "ui/helpers/Pool.h"

namespace velmora {

class ScrollView;
class SlgBagPropNew;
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

  class LevelItem : public Trackable {
   public:
    explicit LevelItem(Handle<SceneObject> object);

    void SetInfo(const LevelData& data, int level);
    void Dispose();

   private:
    void SetBaseInfo(const DRActivitypersonallevel& row);
    void BtnGetClick();

    Handle<SceneObject> m_Object;
    Handle<ReferenceCollector> m_Rc;
    int Id = 0;
    int ActivityId = 0;
    std::vector<LootResult> m_LootRewards;
    Scope m_WhileShown;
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
  void Clear();

  Handle<SceneObject> m_Content;
  Handle<SceneObject> m_Item;
  Handle<ScrollView> m_ScrollView;
  std::vector<std::shared_ptr<LevelItem>> m_LeveItems;
  std::unique_ptr<Forms::Pool<std::shared_ptr<LevelItem>>> m_LevelPool;
  std::vector<LevelData> m_List;
  int m_activityId = -1;
};

}  // namespace velmora
