#pragma once

#include "base/Ref.h"
#include "base/Scope.h"

namespace velmora {

class SceneObject;
class Text;
struct SLGMainView;

// The main screen's count of the chapter's tasks, with a badge for the rewards that wait.
class SLGChapterTaskManager : public Trackable {
 public:
  explicit SLGChapterTaskManager(const SLGMainView& hud);

  void RemoveEvent() { m_WhileListening.End(); }
  void TaskStateChange();

 private:
  Handle<SceneObject> m_GO;
  Handle<Text> m_ProgressText;
  Scope m_WhileListening;
};

}  // namespace velmora
