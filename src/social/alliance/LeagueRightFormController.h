// The rights of the five ranks, one line a right, a mark for each rank that holds it.
#pragma once

#include <array>

#include "data/LeagueRights.h"
#include "ui/UIEntityBase.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueRight.h"
#include "views/social/LeagueRightEntity.h"

namespace velmora {

class Text;

// One right and the ranks that hold it. Its user data is an ELeagueRight.
class LeagueRight : public UIEntityBase {
 public:
  LeagueRight() : UIEntityBase("LeagueRightEntity") {}

  ELeagueRight Right() const { return m_eRight; }

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  ELeagueRight m_eRight = ELeagueRight::UR_ChangeName;
  // By rank − 1: the president's mark is the leftmost column, the member's the rightmost.
  std::array<Handle<SceneObject>, 5> m_LeagueClass;
  LeagueRightEntityView m_View;  // the elements of its template, bound once
};

class LeagueRightFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  int LineCount() const { return m_Lines; }

 private:
  // Whatever closes the form, the back key too, sends the lines back to their pool with the opening.
  int m_Lines = 0;
  LeagueRightView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
