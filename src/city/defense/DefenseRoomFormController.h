#pragma once

#include <map>

#include "panels/guide/GuideNodeMgr.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/buildings/DefenseRoom.h"

namespace velmora {

// The way to the wall's defenders and to its state.
class DefenseRoomFormController : public UGuiFormController, public IGuideBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  Handle<GuideNodeMgr> GetGuideNodeMgr() override;

  // The room has a way to the first two; traps are still to come.
  enum class EntranceType { ET_DefenseHero, ET_Durable, ET_MakeTraps, ET_RepairTraps };

  // One way out of the room: a button with a bar and a count.
  class EntranceItem : public Trackable {
   public:
    struct Parts {
      Handle<CommonButton> Button;
      Handle<ProgressBar> Bar;
      Handle<Text> Count;
    };

    EntranceItem(Parts parts, EntranceType type);
    void SetProgress(int current, int most);

   private:
    void OnItemButtonClick();

    Parts m_Parts;
    EntranceType m_EntranceType;
  };

 private:
  using Self = DefenseRoomFormController;

  void Refresh();
  void RefreshHero();
  void RefreshDurable();

  std::map<EntranceType, Ref<EntranceItem>> m_EntranceDic;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  DefenseRoomView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
