#pragma once

#include <array>
#include <memory>

#include "panels/params/LeagueUnjoinTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueUnjoin.h"

namespace velmora {

// The small question: found an alliance, or join one.
class LeagueUnjoinFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 private:
  LeagueUnjoinView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
