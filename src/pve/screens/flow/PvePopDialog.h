#pragma once

#include "base/Delegate.h"
#include "core/widgets/CommonButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"

namespace velmora {

// The question whether to break up one or all of a held item, over an element of its host's template.
class PvePopDialog : public Trackable {
 public:
  using Confirm = Delegate<void(int)>;

  // The elements of the question, which each host's template holds under the same keys.
  struct Parts {
    Handle<SceneObject> Root;
    Handle<CommonButton> Mask;
    Handle<CommonButton> Back;
    Handle<CommonButton> DecomposeOne;
    Handle<CommonButton> DecomposeAll;
    Handle<CommonButton> OnlyOne;
    Handle<Text> PopDialogDesc;
  };

  // The host's element of the question, as its view has it: any collected element whose keys hold the parts.
  template <class Root>
  void Init(const Root& root) {
    const auto& keys = root.Keys;
    Init(Parts{root.Object(), keys.Mask, keys.Back, keys.DecomposeOne, keys.DecomposeAll, keys.OnlyOne,
               keys.PopDialogDesc});
  }
  void Init(const Parts& parts);
  void Hide();
  // One confirm for a single item; one and all for more. The confirm does what the host needs, hiding included.
  void Show(const ShownText& text, int count, const Confirm& confirm, const Action& cancel = {});
  // Yes or no: yes confirms with 0 and hides.
  void UseInstance(const ShownText& text, int count, const Confirm& confirm, const Action& cancel = {});

 private:
  Parts m_Parts;
};

}  // namespace velmora
