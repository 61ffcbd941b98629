#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Trackable.h"

namespace velmora {

class GuideNodeMgr;
struct SLGMainView;
class SceneObject;
class Scope;

// What the tutorial's steps do on the main screen. The texts are the steps' EnterEvent and TouchEvent.
class HudTutorial : public Trackable {
 public:
  explicit HudTutorial(Handle<SceneObject> body) : m_Body(std::move(body)) {}

  void Subscribe(Scope& whileOpen);
  void OnEnter(const std::string& evt);
  static void OnTouch(const std::string& evt);
  // Lets the steps point at the controls whose touches they stand for.
  static void AddAnchors(GuideNodeMgr& anchors, const SLGMainView& hud);
  static void OpenNextDungeon();
  // The dungeon of the running group's PveID, or the guided dungeon when it names none.
  static void OpenTutorialDungeon();

 private:
  void ShowItem(int itemId);
  void PointAtFirstDungeon();

  Handle<SceneObject> m_Body;
};

}  // namespace velmora
