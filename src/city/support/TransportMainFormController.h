#pragma once

#include <vector>

#include "models/world/UserTransport.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/city/TransportMain.h"

namespace velmora {

class BuildingLevelUpButton;
class CommonTimer;
class Text;

// One transport team of the room: what it carries and to whom, or how it fared, and the time left either way.
class TransportItem : public ListRow {
 public:
  explicit TransportItem(ListCell& cell);

  // Without a team or its load the row keeps what it showed.
  void RefreshWith(const UserTransport::TransportTeam* team);
  int GetTransportNum(Msg::EMoneyType type) const;

 private:
  void RefreshBack(bool isReach);
  void RefreshTransporting();
  void RefreshTimeLeft(const Handle<CommonTimer>& timer);
  void OnTargetButtonClick();
  void OnSpeedButtonClick();
  void SpeedUpImmediately();

  std::optional<UserTransport::TransportTeam> CurTeam;
  TransportMainView::itemTemplateView m_View;
};

// The transport room: the volume and tax that research gives, its upgrade, the teams at sea and the way to send one.
class TransportMainFormController : public UGuiFormController {
 public:
  using Self = TransportMainFormController;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void RefreshTransportInfo();
  void RefreshTransportItems();
  void FillTransportItem(TransportItem& item, int index);
  void RefreshTransportButtonState();
  void OnTransportButtonClick();

  Ref<BuildingLevelUpButton> m_LevelUp;
  ShortList<TransportItem> m_Items;
  TransportMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
