/*
 * Shows one person's record in a view that is made from its prefab once and refilled by later
 * loads. Load stores the record before it looks for the view, and Setup reads the stored one, so
 * if several calls come before the prefab does, the last record is shown. Identify compares the
 * person with the player and the player's alliance, and that decides the colour.
 */
#include "world/popup/SquareArmyInfo.h"

#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonText.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "messages/Cell.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"

namespace velmora {

// The names are another captain's choice, tidied for one row.
SquareArmyInfo::Parameters::Parameters(const Msg::PbGridUserInfo& user)
    : PlayerName(user.PlayerName),
      PlayerLevel(user.PlayerLevel),
      PlayerIcon(user.PlayerIcon),
      FleetLevel(user.FleetLevel),
      LeagueName(user.LeagueName),
      PlayerForce(user.PlayerForce),
      IsAntiInvestigation(user.IsAntiInvestigation) {
  // Sets the id and the two relation flags, which the list above leaves out. The times, Weight and
  // OnExplore keep their defaults.
  Identify(user.Id, user.LeagueId);
}

void SquareArmyInfo::Parameters::Identify(int64_t userId, int64_t leagueId) {
  PlayerId = userId;
  OwnArmy = userId == ModelManager::Get<UserInfo>().UserId;
  // An id of 0 means no alliance. Without the first test, a stranger with no alliance would count
  // as an ally whenever the player's own id is 0 too.
  AllyArmy = leagueId > 0 && leagueId == ModelManager::Get<League>().LeagueId;
}

void SquareArmyInfo::Load(Handle<SceneObject> parent, Parameters param) {
  m_Param = std::move(param);
  // Until the prefab arrives there is no view, so another call in that time requests it again.
  if (m_View) return Setup();
  const auto onLoaded = [this, parent](const Ref<Prefab>& view) { OnSquareArmyInfoAssetsLoadSuccess(*view, parent); };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset("SquareArmyInfo"), {this, onLoaded});
}

void SquareArmyInfo::OnSquareArmyInfoAssetsLoadSuccess(const Prefab& view, const Handle<SceneObject>& parent) {
  // A second request may finish after the view was made, and the parent may have gone during the
  // load. Neither case may make a view.
  if (m_View || !parent) return;
  m_View = view.Instantiate(parent);
  m_View->SetActive(true);
  // Setup writes through these elements, so they must be bound before it runs.
  m_Elements.Bind(*m_View->GetComponent<ReferenceCollector>());
  Setup();
}

void SquareArmyInfo::Setup() const {
  const SquareArmyInfoView& view = m_Elements;
  view.LeagueName->SetText(m_Param.LeagueName.Empty() ? Localize("LeagueCreateTab_31") : Shown(m_Param.LeagueName));
  view.BattlePowerNum->SetText(Format("{0:N0}", m_Param.PlayerForce));
  view.PlayerName->SetText(Shown(m_Param.PlayerName));
  view.FleetLevelNum->SetText(Format("Lv.{0}", m_Param.FleetLevel));
  view.Level_Txt->SetText(std::to_string(m_Param.PlayerLevel));

  // An icon without a row is logged and leaves the picture as it was.
  if (const auto head = TableMgr::FindDataRow<DRLordhead>(m_Param.PlayerIcon)) {
    Utility::SetSprite(view.HeadIcon_Img, AssetUtility::GetSlgLordHeadAsset(head->Picture));
  } else {
    Log::Error("dRLordhead == null m_Param.PlayerIcon = {0}", m_Param.PlayerIcon);
  }

  // Exactly one of the three is active. OwnArmy is tested first because the player's own fleet can
  // also have AllyArmy set, being of the same alliance.
  view.Green.Object()->SetActive(m_Param.OwnArmy);
  view.Blue.Object()->SetActive(!m_Param.OwnArmy && m_Param.AllyArmy);
  view.Red.Object()->SetActive(!m_Param.OwnArmy && !m_Param.AllyArmy);
}

}  // namespace velmora
