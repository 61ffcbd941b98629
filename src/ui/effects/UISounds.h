// Behaviours that play rows of the table Music.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {

// For a pointer trigger, put it on the control's own object.
class PlayUISound : public Behaviour, public IPointerHandler {
 public:
  VELMORA_COMPONENT(PlayUISound)

  enum class Trigger { OnPointDown, OnClick, OnPointUp, OnEnabled, OnStart };

  int audioId = 0;
  float fadeInSeconds = 0;
  Trigger trigger = Trigger::OnClick;

  void Play() const;

  void OnPointerDown(const PointerEventData&) override { PlayOn(Trigger::OnPointDown); }
  void OnPointerClick(const PointerEventData&) override { PlayOn(Trigger::OnClick); }
  void OnPointerUp(const PointerEventData&) override { PlayOn(Trigger::OnPointUp); }

 protected:
  void OnEnable() override { PlayOn(Trigger::OnEnabled); }
  void Start() override { PlayOn(Trigger::OnStart); }

 private:
  void PlayOn(Trigger happened) const;
};

// Replaces the scene's music while its object is shown.
class PlayUIBackgroundMusic : public Behaviour {
 public:
  VELMORA_COMPONENT(PlayUIBackgroundMusic)

  int musicId = 0;
  float fadeInSeconds = 0;

  void Play() const;
  static void PlaySceneBackgroundMusic();

 protected:
  void OnEnable() override { Play(); }
  void OnDisable() override { PlaySceneBackgroundMusic(); }
};

}  // namespace velmora
