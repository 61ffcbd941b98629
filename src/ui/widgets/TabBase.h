#pragma once

#include <string_view>

#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

class Prefab;

// A page of a form that loads a template of its own. The form shows and hides it, also before it has loaded.
class TabBase : public Trackable {
 public:
  TabBase(std::string_view assetName, Handle<SceneObject> parent, int eTab);

  void Show();
  void Hide();
  bool Inited() const { return m_Inited; }

 protected:
  // None of these runs before the page has loaded.
  virtual void OnInit() = 0;
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;

  ReferenceCollector& RC() const { return *m_gameObject->GetComponent<ReferenceCollector>(); }

  // The owning form's number for this page.
  int m_eType;
  Handle<SceneObject> m_parentTransform;
  Handle<SceneObject> m_gameObject;
  bool m_visible = false;

 private:
  void Attach(const Prefab& prefab);

  bool m_Inited = false;
};

}  // namespace velmora
