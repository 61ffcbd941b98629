#pragma once

#include <vector>

#include "base/Scope.h"
#include "models/player/UserCurrency.h"

namespace velmora {

class CurrencyItem;
class SceneObject;

// The five resources at the top of the main screen, on the template "CurrencyBar".
class CurrencyComponent : public Trackable {
 public:
  explicit CurrencyComponent(const Handle<SceneObject>& target);

  // Also drops the gains that wait for their turn.
  void Destroy();

 private:
  void RefreshAll();
  void OnChange(const UserCurrency::EAUserCurrencyChange& change);

  // In the order in which gains that arrive together are shown.
  std::vector<Ref<CurrencyItem>> m_Items;
  Scope m_WhileAlive;
};

}  // namespace velmora
