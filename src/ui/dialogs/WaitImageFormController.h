#pragma once

#include <optional>

#include "game/network/MessageDispatcher.h"
#include "ui/UIFormController.h"
#include "views/ui/WaitImage.h"

namespace velmora {

// Spins from the first missed heartbeat until the server answers, and in time offers to give up.
class WaitImageFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  using Handles = Messages<Msg::NsHeartBeat>;
  void On(const Msg::NsHeartBeat&);

 private:
  void Warn();

  // The serial id of the warning.
  std::optional<int> m_iConfirmUI;
  WaitImageView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
