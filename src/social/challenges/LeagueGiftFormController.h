#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "game/HotfixGameEventArgs.h"
#include "game/network/MessageDispatcher.h"
#include "messages/LeagueServices.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/LeagueGift.h"

namespace velmora {
class Slider;
class Text;

// The gifts that the alliance has given the player, each with the time it has left, and the alliance's chest that
// their energy fills. The server's last list is all it shows.
class LeagueGiftFormController : public UGuiFormController {
 public:
  using Self = LeagueGiftFormController;

  // A gift's time has run out: the list is asked for again.
  struct EAUpdate : HotfixGameEventArgs<EAUpdate> {};

  using Handles = Messages<Msg::NsLeagueGift>;
  void On(const Msg::NsLeagueGift& answer);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowBox(const Msg::PbLeagueBox& box);
  void FillGift(ListCell& cell, int index);
  void OnGiftEnded(int64_t giftId);
  void OnTakeGift(const Msg::PbLeagueGift& gift, const Handle<SceneObject>& button);
  void OnOpenBox();

  int m_BoxId = 0;
  std::vector<Msg::PbLeagueGift> m_Gifts;
  // Gifts whose end has asked for a new list already. A server that still lists one is not asked again for it.
  std::set<int64_t> m_AskedForEnded;
  LoopList<> m_List;
  LeagueGiftView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
