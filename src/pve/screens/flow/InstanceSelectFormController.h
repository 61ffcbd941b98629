#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Pve.h"
#include "panels/guide/GuideNodeMgr.h"
#include "pve/screens/flow/PvePopDialog.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/InstanceSelect.h"

namespace velmora {

struct EATemporarilyInInstanceSelect;
namespace pve {
class Pve;
}

// The chart of every dungeon, each revealed in turn and greyed until it opens; a suspended run can be resumed from
// here, by its own button or by tapping any open dungeon.
class InstanceSelectFormController : public UGuiFormController {
 public:
  // Seconds between the reveals of two dungeons.
  static constexpr float kRevealStep = 0.2f;

  // One dungeon on the chart. The views are kept with the form and refilled at each opening.
  class DungeonInfo : public ListRow {
   public:
    explicit DungeonInfo(ListCell& cell);
    void RefreshData(InstanceSelectFormController& form, int tableId, bool active, float time);

    int TableId() const { return m_TableId; }

   private:
    void PlayAnimation();
    void SetCanUse();
    void OnClick();
    void OnResumeConfirmed();

    InstanceSelectFormController* m_Form = nullptr;
    Handle<SceneObject> m_Go;
    InstanceSelectView::DungeonTemplateView m_View;
    int m_TableId = 0;
    bool m_IsActive = false;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  using Handles = Messages<Msg::NsPveRestorePve>;
  void On(const Msg::NsPveRestorePve& msg);

  // For tests: the dungeons on the chart this opening, in the order of their reveal.
  std::vector<int> ListedDungeons() const;
  // The dungeons' views made so far, the hidden pattern's not counted.
  int ViewCount() const { return m_View.DungeonRoot->ChildCount() - 1; }

 private:
  using Self = InstanceSelectFormController;

  void ReturnClick();
  void AbsendOnClickEvent();
  void OnShowTemporarilyBtn(const EATemporarilyInInstanceSelect&);
  void FillDungeon(DungeonInfo& row, int index);
  // Sends the resume of the run that a save file holds, and opens the battle on it.
  void ResumeRun(const pve::Pve& run, const std::string& text);
  void OnPveRstorePve();

  Ref<GuideNodeMgr> m_GuideNodeMgr;
  PvePopDialog m_PopDialog;
  struct Listed {
    int TableId = 0;
    bool Open = false;
  };
  // This opening's dungeons, in the order of their reveal.
  std::vector<Listed> m_Listed;
  ShortList<DungeonInfo> m_Dungeons;
  InstanceSelectView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
