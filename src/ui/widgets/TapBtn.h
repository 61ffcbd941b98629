#pragma once

#include <cstdint>

#include "base/Delegate.h"
#include "base/Enum.h"

namespace velmora {

class SceneObject;

namespace Msg {
enum class EMailType : int32_t;
}

VELMORA_ENUM(CantactType, League, Friend, Recent);

// A tab made of a CommonButton whose collector has "SelectedIcon" and "NoSelectBtnText". A click selects it; the form
// unselects the others.
class TapBtnBase : public Trackable {
 public:
  bool IsSelect() const { return m_IsSelect; }
  void SetSelect(bool select);
  // Destroys the button's object.
  void ClearUIObj();

 protected:
  void Bind(const Handle<SceneObject>& go, Action onClick);

 private:
  Handle<SceneObject> m_Obj;
  bool m_IsSelect = false;
};

// A tab of the mail window. It ignores a click while it is selected.
class TapBtn : public TapBtnBase {
 public:
  void Init(const Handle<SceneObject>& go, Delegate<void(Msg::EMailType)> action, Msg::EMailType eMailType);
};

// A tab of the contact picker. It reports every click.
class LetterTapBtn : public TapBtnBase {
 public:
  void Init(const Handle<SceneObject>& go, Delegate<void(CantactType)> action, CantactType cantactType);
};

}  // namespace velmora
