#pragma once

#include <cstdint>
#include <string>

#include "base/ForeignText.h"
#include "engine/scene/Math.h"
#include "ui/UIFormController.h"
#include "views/social/RankPop.h"

namespace velmora {

class RectTransform;

// Who was tapped in a ranking.
struct RankPopParam {
  RankPopParam() = default;
  RankPopParam(bool isPersonal, int64_t userId, ForeignText userName, int64_t leagueId)
      : IsPersonal(isPersonal), UserId(userId), UserName(std::move(userName)), LeagueId(leagueId) {}

  bool IsPersonal = false;
  int64_t UserId = 0;
  ForeignText UserName;
  int64_t LeagueId = 0;
};

// A small card beside the finger: a captain's offers a private talk, an alliance's its harbour and an application.
class RankPopFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  using Self = RankPopFormController;
  using Parameters = RankPopParam;
  static Parameters Sample() { return {true, 2, ForeignText("Wren"), 0}; }

  // Where the card goes when no finger is down.
  static Vector2 DefaultPoint() { return {450, 660}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void OnTalk();
  void OnLeagueInfo();
  void OnLeagueApply();
  void PlacePanel();

  RankPopParam m_Param;
  Vector2 m_ScreenPoint{};
  Handle<RectTransform> m_Content;
  Handle<RectTransform> m_Panel;
  RankPopView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
