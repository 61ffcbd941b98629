#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "base/Trackable.h"
#include "engine/text/Markup.h"
#include "models/city/UserSoldier.h"
#include "models/player/UserCurrency.h"
#include "panels/helpers/ChatEscape.h"
#include "views/city/SLGMain.h"

namespace velmora {

struct ChatContent;
class Scope;

// The main screen's figures and badges, and the buttons that come and go with the player's state.
class HudStatus : public Trackable {
 public:
  explicit HudStatus(const SLGMainView& view) : m_View(view) {}

  // Shows everything, and keeps it current until the scope ends.
  void Open(Scope& whileOpen);
  void RefreshReimburse();

  // The newest chat line as the main screen shows it: a player's text escaped, an alliance's notice as written.
  static Markup ChatLine(const ChatContent& content);

 private:
  using Self = HudStatus;

  void WatchAdmiral(Scope& scope);
  void WatchWealth(Scope& scope);
  void WatchTroops(Scope& scope);
  void WatchChat(Scope& scope);
  void WatchBadges(Scope& scope);
  void WatchOffers(Scope& scope);

  void RefreshHeadIcon();
  void RefreshLevel();
  void RefreshActionPower();
  void RefreshCombatPower();
  void RefreshSoldiers();
  void RefreshBuildingQueues();
  void RefreshChat();
  void RefreshYear();
  void RefreshHeroBadge();
  void ShowCurrency(Msg::EMoneyType type, int64_t count);
  void PlaySoldierGain(const UserSoldier::EAGetSoldierSucc& event);
  void ScheduleQuestionnaire(Scope& scope);
  void OfferQuestionnaire();
  static void ShowElement(const Handle<SceneObject>& element, bool visible);

  SLGMainView m_View;  // a copy of the main screen's, bound
  bool m_AwaitsActivities = false;
};

}  // namespace velmora
