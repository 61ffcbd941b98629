#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "panels/league/LeagueMemberTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueMemberOperate.h"

namespace velmora {

class CommonButton;
class CommonTimer;
class Image;
class ReferenceCollector;
class Text;

// Opened with a copy of the member's record, so that whatever the list does with its rows meanwhile, each action
// still names the member it was opened for.
class LeagueMemberOperateFormController : public UGuiFormController {
 public:
  using Parameters = LeagueMember::Param;
  static Parameters Sample();

  enum class EOperate {
    LO_MemberInfo,
    LO_PresidentChange,
    LO_Upgrade,
    LO_Downgrade,
    LO_ChangeRemarks,
    LO_Abandon,
    LO_Num
  };

  // One entry of the menu, copied from the template the first time it is needed.
  struct OperateButton {
    explicit OperateButton(Handle<SceneObject> root);
    void ShowNormalBtn();
    void ShowRecallBtn(Scope& scope);
    void SetEnable(bool enable);

    Handle<SceneObject> Root;
    // The elements of the entry's pattern in the form's template.
    LeagueMemberOperateView::BtnTmpView View;
    Handle<CommonButton> Button;
    Handle<velmora::Text> Label;
    Handle<Image> NormalImg;
    Handle<Image> RecallImg;
    Handle<CommonTimer> RecallTimer;
    // What a tap does now; ends when the entry changes its meaning or the menu closes.
    Scope Clicks;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles =
      Messages<Msg::NsRespondChangeRemarkTime, Msg::NsRespondLeagueRecall, Msg::NsCancleLeagueRecallSuccess>;
  void On(const Msg::NsRespondChangeRemarkTime& message);
  void On(const Msg::NsRespondLeagueRecall& message);
  void On(const Msg::NsCancleLeagueRecallSuccess&) {}

  // The entry of a slot, or null when the slot shows none.
  OperateButton* Slot(EOperate slot);
  int64_t TimeLeft() const { return m_TimeLeft; }

  // Seconds until the remark may change again, from the ticks of its last change, the cool-down in seconds and now.
  static int64_t RemarkWait(int64_t lastTicks, int64_t coolDownSeconds, int64_t nowTicks);

 private:
  using Self = LeagueMemberOperateFormController;

  void AddButton(EOperate slot, const std::string& key, bool enabled, Action action);
  void OnTimer();
  void OnRecalling();
  bool ViewerIsPresident() const;
  bool TargetIsPresident() const;

  void MemberInfo();
  void Abdicate();
  void Recall();
  void ChangeClass(bool upgrade);
  void ChangeRemark();
  void Abandon();

  std::optional<LeagueMember::Param> m_Param;
  std::array<std::unique_ptr<OperateButton>, static_cast<size_t>(EOperate::LO_Num)> m_OperateButtons;
  std::array<bool, static_cast<size_t>(EOperate::LO_Num)> m_Shown{};
  std::optional<int> m_ChangeRemarkUI;
  int64_t m_TimeLeft = 0;
  LeagueMemberOperateView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
