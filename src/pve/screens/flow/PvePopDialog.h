#pragma once

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"

namespace velmora {

// The question whether to break up one or all of a held item, over an element of its host's template.
class PvePopDialog : public Trackable {
 public:
  using Confirm = Delegate<void(int)>;

  void Init(const Handle<SceneObject>& view);
  void Hide();
  // One confirm for a single item; one and all for more. The confirm does what the host needs, hiding included.
  void Show(const ShownText& text, int count, const Confirm& confirm, const Action& cancel = {});
  // Yes or no: yes confirms with 0 and hides.
  void UseInstance(const ShownText& text, int count, const Confirm& confirm, const Action& cancel = {});

 private:
  Handle<SceneObject> m_View;
};

}  // namespace velmora
