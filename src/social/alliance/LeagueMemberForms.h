// What a member's row in the alliance window leads to: the menu of what the player may do to that member, the rank
// change's confirmation, and the president's recall under way.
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
    Handle<ReferenceCollector> RC;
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

  Handle<Text> m_UserName;
  Handle<SceneObject> m_ScrollRoot;
  Handle<SceneObject> m_BtnTmp;
  std::optional<LeagueMember::Param> m_Param;
  std::array<std::unique_ptr<OperateButton>, static_cast<size_t>(EOperate::LO_Num)> m_OperateButtons;
  std::array<bool, static_cast<size_t>(EOperate::LO_Num)> m_Shown{};
  std::optional<int> m_ChangeRemarkUI;
  int64_t m_TimeLeft = 0;
};

// Confirms a promotion or a demotion, with the badges of the rank now and after.
class LeagueClassChangeFormController : public UGuiFormController {
 public:
  struct Param {
    LeagueMember::Param m_Member;
    bool m_bUpgrade = true;
  };
  using Parameters = Param;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void SetBadge(std::string_view image, int authority);
  void OnConfirm();

  std::optional<Param> m_Param;
};

// How long the recall of the president still runs; it closes when the time is up.
class LeagueRecallInfoFormController : public UGuiFormController {
 public:
  using Parameters = int64_t;
  static Parameters Sample() { return 3 * 3600 + 125; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  int64_t TimeLeft() const { return m_TimeLeft; }

 protected:
  void OnTick();

  Handle<CommonTimer> m_Timer;
  int64_t m_TimeLeft = 0;
};

// The president's view of his recall, from which he calls it off.
class CancelLeagueRecallFormController : public LeagueRecallInfoFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora
