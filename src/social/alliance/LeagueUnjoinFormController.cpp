/*
 * Asks a player without an alliance whether to found or join one, and passes the choice on as the
 * tab on which the main window opens. The close button and the mask just dismiss the question.
 */
#include "social/alliance/LeagueUnjoinFormController.h"

#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/world/events/WorldEvents.h"
#include "engine/text/RichText.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "social/alliance/LeagueCreateTab.h"
#include "social/alliance/LeagueJoinTabs.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {

namespace {

constexpr std::string_view kTabKeys[] = {"TabCreate", "TabJoin", "TabApply"};

}  // namespace

void LeagueUnjoinFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Builds a click handler for one tab. The tab is captured by value because the handler runs long
  // after OnInit has returned.
  const auto openOn = [this](LeagueUnjoinTab tab) {
    return [this, tab] {
      UIExtension::OpenUIForm(UIFormId::LeagueUnjoinMain, tab);
      Close();
    };
  };
  m_View.BtnCreate->OnClick.Add(this, openOn(LeagueUnjoinTab::Create));
  m_View.BtnJoin->OnClick.Add(this, openOn(LeagueUnjoinTab::Join));
  m_View.BtnClose->OnClick.Add(this, &LeagueUnjoinFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueUnjoinFormController::Close);
}

}  // namespace velmora
