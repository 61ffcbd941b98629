#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Pve.h"
#include "panels/guide/GuideNodeMgr.h"
#include "pve/screens/flow/PvePopDialog.h"
#include "ui/UIFormController.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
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
  class DungeonInfo : public Trackable {
   public:
    void Init(InstanceSelectFormController& form, const Handle<SceneObject>& view, int tableId,
              const Handle<SceneObject>& popObj);
    void RefreshData(int tableId, bool active, float time);
    void Disable();

    int TableId() const { return m_TableId; }
    bool IsUsed() const { return isUsed; }
    void SetUsed(bool used) { isUsed = used; }
    const Handle<SceneObject>& Obj() const { return m_Go; }

   private:
    void PlayAnimation();
    void SetCanUse();
    void OnClick();
    void OnResumeConfirmed();

    InstanceSelectFormController* m_Form = nullptr;
    Handle<SceneObject> m_Go;
    Handle<Image> m_DungeonIcon;
    Handle<Image> m_DungeonIconGray;
    Handle<Text> m_DungeonNameText;
    PvePopDialog m_PopDialog;
    int m_TableId = 0;
    bool m_IsActive = false;
    bool isUsed = false;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  using Handles = Messages<Msg::NsPveRestorePve>;
  void On(const Msg::NsPveRestorePve& msg);

  // For tests: the dungeons on the chart this opening, in the order of their reveal.
  std::vector<int> ListedDungeons() const;
  int ViewCount() const { return static_cast<int>(m_DungeonInfos.size()); }

 private:
  using Self = InstanceSelectFormController;

  void ReturnClick();
  void AbsendOnClickEvent();
  void OnShowTemporarilyBtn(const EATemporarilyInInstanceSelect&);
  DungeonInfo& GetDungeonInfo(int instanceEntityId);
  // Sends the resume of the run that a save file holds, and opens the battle on it.
  void ResumeRun(const pve::Pve& run, const std::string& text);
  void OnPveRstorePve();

  Handle<SceneObject> m_DungeonRoot;
  Handle<SceneObject> m_DungeonTemplate;
  Handle<SceneObject> m_PopDialogRoot;
  Handle<CommonButton> m_Absent;
  Handle<Text> m_PveName;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  std::vector<std::unique_ptr<DungeonInfo>> m_DungeonInfos;
};

}  // namespace velmora
