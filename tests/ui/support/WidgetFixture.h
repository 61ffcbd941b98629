#pragma once

#include "core/support/ProvideAssets.h"
#include "core/widgets/CoreWidgets.h"
#include "engine/support/UIStage.h"
#include "game/support/GameFixture.h"
#include "ui/RegisterUI.h"
#include "ui/dialogs/RegisterDialogs.h"

namespace velmora {

// Templates with the game's widgets on a stage, without the form manager and without the theme.
class WidgetFixture : public GameFixture, protected UIStage {
 protected:
  WidgetFixture() {
    RegisterCoreWidgets();
    RegisterUI();
    RegisterDialogs();
  }

  void TearDown() override { EXPECT_THAT(m_Log.Errors(), testing::IsEmpty()); }

  // A listener that notes a word, and the words noted since the last call.
  Action Note(std::string word) {
    return {this, [this, word] { m_Heard += (m_Heard.empty() ? "" : " ") + word; }};
  }
  std::string Heard() { return std::exchange(m_Heard, {}); }

 private:
  std::string m_Heard;
};

}  // namespace velmora
