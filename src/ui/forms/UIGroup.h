#pragma once

#include <string>
#include <vector>

#include "ui/forms/UIForm.h"

namespace velmora {

class Canvas;

// A layer of forms that cover each other. The top one is revealed; a form that pauses hides all below it.
class UIGroup : public Trackable {
 public:
  // Canvas orders from one group to the next.
  static constexpr int DepthFactor = 5000;

  UIGroup(std::string name, int depth, const Handle<SceneObject>& uiRoot);

  const std::string& Name() const { return m_Name; }
  int Depth() const { return m_Depth; }
  void SetDepth(int depth);
  bool Pause() const { return m_Pause; }
  void SetPause(bool pause);
  Handle<SceneObject> GroupRoot() const { return m_Root; }
  int SortingOrder() const { return m_Depth * DepthFactor; }

  int UIFormCount() const { return static_cast<int>(m_UIFormInfos.size()); }
  // The top form; empty without any.
  Ref<UIForm> CurrentUIForm() const;
  // From the top down.
  std::vector<Ref<UIForm>> GetAllUIForms() const;
  bool HasUIForm(const UIForm& form) const { return static_cast<bool>(FindInfo(form)); }

 private:
  friend class UIManager;

  struct UIFormInfo {
    Ref<UIForm> Form;
    bool Paused = true;
    bool Covered = true;
  };

  void AddUIForm(Ref<UIForm> form);
  // False when the group does not hold the form.
  bool RemoveUIForm(const UIForm& form);
  // Without a word to the form.
  void DropUIForm(const UIForm& form);
  void RefocusUIForm(const UIForm& form);
  void Refresh();
  void Update(float elapseSeconds, float realElapseSeconds);

  Ref<UIFormInfo> FindInfo(const UIForm& form) const;
  static void SetPaused(UIFormInfo& info, bool paused);
  static void SetCovered(UIFormInfo& info, bool covered);

  const std::string m_Name;
  int m_Depth;
  bool m_Pause = false;
  Handle<SceneObject> m_Root;
  Handle<Canvas> m_Canvas;
  // The top form first.
  std::vector<Ref<UIFormInfo>> m_UIFormInfos;
  unsigned m_RefreshCount = 0;
};

}  // namespace velmora
