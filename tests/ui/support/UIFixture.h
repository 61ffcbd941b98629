#pragma once

#include <map>
#include <string>

#include "data/support/TestTables.h"
#include "game/support/GameFixture.h"
#include "ui/UIComponent.h"

namespace velmora {

// The form manager over a handful of templates and no other content.
class UIFixture : public GameFixture {
 protected:
  // The XML of each template, by its short name.
  void StartUI(std::map<std::string, std::string> templates);

  static UIComponent& UI() { return HotfixMain::UI(); }

  TestTables m_Tables;
};

}  // namespace velmora
