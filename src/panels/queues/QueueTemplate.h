#pragma once

#include <string>

#include "base/Scope.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "views/panels/QueueCell.h"

namespace velmora {

class Animator;
class CommonButton;
class CommonTimer;
class Image;

// One cell of the queue panel, on the template "QueueCell". A subclass decides what it shows.
class QueueTemplate : public Trackable {
 public:
  explicit QueueTemplate(Handle<SceneObject> go);

  virtual void Destroy();
  virtual void OnClick() {}
  virtual void Idle();
  virtual void Work();
  virtual void PlayCompleteEffect();

  void SetFree(bool free);
  // The cell goes idle when the time is up.
  void StartTimer(float timeLeft, float totalTime, float tick = 1, Action tickAction = {});
  void StopTimer();
  // Shows the text and the time in turns.
  void AlternateShowTime(bool alternate, const ShownText& text = {});
  void ShowStaticText(bool isStatic, const ShownText& text);
  void SetIcon(const std::string& path);
  // Takes the place of the effect before it.
  void SetWorkEffect(const std::string& name, const Vector3& scale);
  void PlayAnimation();
  // Hiding also makes the cell idle.
  void SetActive(bool active);

  const Handle<SceneObject> gameObject;

 protected:
  // Ends in Destroy.
  Scope& WhileAlive() { return m_WhileAlive; }

  Handle<CommonTimer> m_Timer;
  Handle<Animator> m_Animation;

 private:
  void Alternate();

  bool m_ShowTime = false;
  ShownText m_AlternateText;
  Scope m_WorkEffect;
  Scope m_WhileAlive;
  QueueCellView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
