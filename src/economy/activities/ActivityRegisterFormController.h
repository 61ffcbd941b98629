#pragma once

#include <memory>
#include <vector>

#include "data/LootResult.h"
#include "economy/WelfareViews.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "ui/helpers/Pool.h"

namespace velmora {

class ScrollView;
class Text;
struct DRActivityenrolment;

// Rewards for the number of captains who have signed up with the fleet, which the server counts.
class ActivityRegisterFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  struct RegisterData {
    Ptr<const DRActivityenrolment> cfg;
    int ActivityId = 0;
    bool Received = false;
  };

  class RegisterItem : public Trackable {
   public:
    explicit RegisterItem(Handle<SceneObject> object);

    void SetInfo(const RegisterData& data, int count);
    void Dispose();

   private:
    void SetBaseInfo(const DRActivityenrolment& row);
    void BtnGetClick();

    Handle<SceneObject> m_Object;
    Handle<ReferenceCollector> m_Rc;
    int m_Id = 0;
    int m_ActivityId = 0;
    std::vector<LootResult> m_LootRewards;
    Scope m_WhileShown;
  };

  // Unclaimed first, then reached, then by id.
  static bool SortRegisters(const RegisterData& x, const RegisterData& y, int count);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsInitRegister>;
  void On(const Msg::NsInitRegister& message);

 private:
  using Self = ActivityRegisterFormController;

  void RefreshUI();
  void ShowItems();
  void Clear();

  Handle<SceneObject> m_Content;
  Handle<SceneObject> m_Item;
  Handle<ScrollView> m_ScrollView;
  std::vector<std::shared_ptr<RegisterItem>> m_RegisterItems;
  std::unique_ptr<Forms::Pool<std::shared_ptr<RegisterItem>>> m_RegisterPool;
  std::vector<RegisterData> m_List;
  int m_Count = 0;
  int m_ActivityId = 0;
};

}  // namespace velmora
