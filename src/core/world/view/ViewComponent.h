#pragma once

#include <string>

#include "base/Scope.h"
#include "engine/scene/Math.h"

namespace velmora {

class PrefabInstance;
class ReferenceCollector;
class WorldSpaceUI;

// One visual that hangs on a view: a name plate, a progress bar, a fire. It is pooled, and owns one instance of a
// template, which may arrive at once or frames later.
class ViewComponent : public IReference, public Trackable {
 public:
  void Clear() final;
  // Before the template has arrived, the wish is kept until it does.
  void SetVisible(bool visible) { OnSetVisible(visible); }
  bool IsVisible() const { return m_ViewVisible; }
  bool IsViewInitFinish() const { return m_ViewInitFinished; }

 protected:
  void Load(const std::string& prefabName);
  // Places and fills the instance. The visibility is applied afterwards.
  virtual void OnLoadResComplete() = 0;
  virtual void OnSetVisible(bool visible);
  // Runs while the instance is still there.
  virtual void OnClear() {}

  Ref<PrefabInstance> m_PrefabInstance;
  // Ends with Clear.
  Scope m_InUse;

 private:
  void OnInstanceArrived();

  bool m_ViewInitFinished = false;
  bool m_ViewVisible = true;
};

// A component whose template is a widget of the HUD that follows a point of the world.
class HudViewComponent : public ViewComponent {
 protected:
  void LoadWidget(std::string_view name);
  // The widget stands `anchor` halves of `size` away from the position.
  void Place(const Vector3& position, const Vector3& anchor, float size = 1);
  void Follow(const Vector3& position);
  ReferenceCollector& RC() const;

 private:
  Handle<WorldSpaceUI> m_WorldSpaceUI;
};

}  // namespace velmora
