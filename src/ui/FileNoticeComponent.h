#pragma once

#include <optional>

#include "core/framework/ClientCoreComponent.h"
#include "engine/text/Markup.h"
#include "ui/FormId.h"

namespace velmora {

// Tells the player what became of the files that could not be read or written (base/Files.h), on the screen where he
// is: what came before the first screen shows (the harbour, or a dungeon's run that the game starts in) stands in one
// dialog over it; what comes later pops up in the toast line as it happens.
class FileNoticeComponent : public ClientCoreComponent {
 public:
  void Update() override;

 private:
  struct Dialog {
    FormId Screen;
    Markup Content;
  };
  void OpenDialog() const;

  bool m_ScreenShown = false;
  // The dialog of what was told before the first screen, and the screen it was opened over, until the player closes
  // it there.
  std::optional<Dialog> m_Dialog;
};

}  // namespace velmora
