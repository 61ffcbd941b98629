#pragma once

#include <vector>

#include "models/world/UserTransport.h"
#include "ui/UIFormController.h"

namespace velmora {

class AdmiralIcon;
class BuildingLevelUpButton;
class CommonTimer;
class Text;

// One transport team of the room: what it carries and to whom, or how it fared, and the time left either way.
class TransportItem : public Trackable {
 public:
  explicit TransportItem(const Handle<SceneObject>& root);

  // Without a team or its load the row keeps what it showed.
  void RefreshWith(const UserTransport::TransportTeam* team);
  int GetTransportNum(Msg::EMoneyType type) const;

  Handle<SceneObject> Root;

 private:
  void RefreshBack(bool isReach);
  void RefreshTransporting();
  void RefreshTimeLeft(const char* timer);
  void OnTargetButtonClick();
  void OnSpeedButtonClick();
  void SpeedUpImmediately();

  Handle<ReferenceCollector> m_Rc;
  std::optional<UserTransport::TransportTeam> CurTeam;
  Handle<AdmiralIcon> m_Icon;
  Scope m_IconLoad;
};

// The transport room: the volume and tax that research gives, its upgrade, the teams at sea and the way to send one.
class TransportMainFormController : public UGuiFormController {
 public:
  using Self = TransportMainFormController;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshTransportInfo();
  void RefreshTransportItems();
  void RefreshTransportButtonState();
  void OnTransportButtonClick();

  Ref<BuildingLevelUpButton> m_LevelUp;
  std::vector<Ref<TransportItem>> m_Items;
};

}  // namespace velmora
