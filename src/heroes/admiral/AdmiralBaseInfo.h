#pragma once

#include "base/Scope.h"
#include "engine/prefab/ReferenceCollector.h"
#include "views/heroes/AdmiralBaseInfo.h"

namespace velmora {

struct DRMainlord;

// The admiral at the top of the admiral's screens: level and experience, action power, name, head, battle power and
// alliance, with the buttons that change or buy them. Its form calls OnShow when it opens and OnClose when it closes.
class AdmiralBaseInfo : public Trackable {
 public:
  // Over the form's inclusion of the panel, whose view the form has bound.
  explicit AdmiralBaseInfo(const AdmiralBaseInfoView& view);

  void OnShow();
  void OnClose();

  void RefleshLevel();
  void RefleshExp();
  void RefleshActionPower();
  void RefleshPlayerName();
  void RefleshIcon();
  void RefleshBattlePower();
  void RefleshLeagueName();

 private:
  void AddPower();

  AdmiralBaseInfoView m_View;
  Ptr<const DRMainlord> m_DRMainlord;
  Scope m_WhileShown;
};

}  // namespace velmora
