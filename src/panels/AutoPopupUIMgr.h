#pragma once

#include <optional>

#include "base/Scope.h"
#include "game/HotfixGameEventArgs.h"
#include "ui/FormId.h"

namespace velmora {

// Opens the pop-ups that the city's plight calls for: fire fighting while it burns, rebirth once it has lost its place.
class AutoPopupUIMgr : public Trackable {
 public:
  // The higher one takes the place of the lower.
  enum class EPriorityUIType { UI_Invalid, UI_PutOutFire, UI_CityRebirthConform };
  enum class EOperateType { ET_Open, ET_Close };

  struct EAAutoPopupUI : HotfixGameEventArgs<EAAutoPopupUI> {
    EPriorityUIType m_UIType{};
    EOperateType m_OperateType{};
  };

  void InitEvents();
  void Destroy() { m_WhileListening.End(); }

  // True when the city's state calls for a pop-up.
  static bool Check();
  static void ShowUI(EPriorityUIType type);
  static void CloseUI(EPriorityUIType type);
  static std::optional<FormId> TryGetFormId(EPriorityUIType type);

 private:
  void OnRequest(const EAAutoPopupUI& request);
  void OnDurableChange();
  void OnMoveOutCity();
  void OnRebirth() { CloseUI(EPriorityUIType::UI_CityRebirthConform); }

  Scope m_WhileListening;
};

}  // namespace velmora
