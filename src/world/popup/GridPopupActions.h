#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "messages/Common.h"
#include "ui/FormId.h"
#include "world/popup/GridPopupTarget.h"

namespace velmora {

class Text;

// What the cell pop-up's buttons do. An action that starts closes the pop-up; one that is refused says why in a toast
// and leaves it open. It sees the target, the pop-up's closing and the position's text that a share quotes.
class GridPopupActions : public Trackable {
 public:
  using Army = GridPopupTarget::Army;
  using ArmyState = GridPopupTarget::ArmyState;

  // The target outlives the actions: it belongs to the pop-up that owns both.
  GridPopupActions(const GridPopupTarget& target, Action close, Handle<Text> position);

  // Marches.
  void OnClickMarch(Msg::EMarchCommand command, bool forceAttack, UserData destinationInfo);
  void OnClickOccupy();
  void OnClickDefend();
  void OnClickGrab();
  void OnClickScout();
  void OnClickCollect();
  void OnKillmonster();
  void OnClickAttackMonster();
  void OnClickScoutPlayer();
  void OnClickAttackPlayer();
  void OnClickBuildUpAttackPlayer();
  void OnTransportButtonClick();
  void OnReinforeButtonClick();

  // The player's own fleets.
  void OnClickShowArmy(ArmyState state);
  void OnBtnArmyDetailClick();
  void OnClickBack();
  void OnBtnCallBackClick();
  void OnBtnSpeedUpClick();
  void OnClickMoveCity();
  void OnClickAbandonArea();
  void OnClickArmyExercise();

  // Other forms and scenes.
  void LeaveFor(FormId form, const UserData& userData = {});
  void OpenUserInfo();
  void OnShowManorsDetail();
  void OpenMainCityBuff();
  void OpenReinfore();
  void OpenResourceDetailUI();
  void EnterCity();
  void EnterNpcCity(int cityTableId, bool viewOnlyStatus);
  void OnClickItem(int npcCityId);
  void OnClickFavourite();
  void OnClickSharePosition();

 private:
  void ShowArmy(const Army& army);

  const GridPopupTarget& m_Target;
  Action m_Close;
  Handle<Text> m_Position;
};

}  // namespace velmora
