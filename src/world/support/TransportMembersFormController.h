#pragma once

#include <memory>

#include "panels/params/LeagueParams.h"
#include "ui/UIFormController.h"
#include "views/world/TransportMembers.h"

namespace velmora {

class LeagueMember;
class LeagueMemberTab;

// The alliance's members, each with a button that sends a transport or a reinforcement to them.
class TransportMembersFormController : public UGuiFormController {
 public:
  using Self = TransportMembersFormController;
  using Parameters = MembersFormControllerParam;
  static Parameters Sample() { return Parameters(Parameters::EPurpose::Transport); }

  TransportMembersFormController();
  ~TransportMembersFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void RefreshTitle();
  void OnAddMember(LeagueMember& row);

  MembersFormControllerParam::EPurpose m_Purpose = MembersFormControllerParam::EPurpose::Transport;
  std::unique_ptr<LeagueMemberTab> m_Members;
  TransportMembersView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
