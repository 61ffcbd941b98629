#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Scope.h"
#include "data/TableConst.h"
#include "panels/league/LeagueMemberTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueApplicantList.h"

namespace velmora {

class LeagueMember;
class Text;

// Those waiting to join, each with the time left to decide, and accept and reject for the ranks that admit.
class LeagueApplicantListFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // The rows shown, by player id.
  const std::map<int64_t, Handle<LeagueMember>>& Rows() const { return m_ApplicantDic; }

 private:
  using Self = LeagueApplicantListFormController;

  void RefleshUI();
  void BuildRows();
  void OnScrolled(Vector2 position);
  void OnAddApplicat(LeagueMember& row, int64_t remainingTicks);
  void AfterClickApplicat(int64_t uid);
  void ShowCount(int count);

  std::map<int64_t, Handle<LeagueMember>> m_ApplicantDic;
  // The rows of the last drawing.
  Scope m_Rows;
  // The applications still running, in order; rows are built for the first `m_Room` of them, `m_Built` so far.
  std::vector<League::LeagueApplicate> m_Waiting;
  size_t m_Built = 0;
  size_t m_Room = 0;
  // How many are still waiting for an answer.
  int m_Left = 0;
  LeagueApplicantListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
