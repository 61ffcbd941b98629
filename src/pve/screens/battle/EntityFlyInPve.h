#pragma once

#include "engine/motion/Tween.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

class CanvasGroup;
class Image;
class Sprite;

// The small picture of an item that fades in on its cell, flies to the hero and fades out.
class EntityFlyInPve final : public HotfixObjectBase {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kIconSize = 120;

  explicit EntityFlyInPve(Handle<SceneObject> view);

  void SetIcon(const Ref<Sprite>& picture);
  // The icon shows when the fade starts, so a delayed fade keeps it hidden until then.
  Tween FadeIn();
  Tween FadeOut();

  void OnSpawn() override;
  void OnUnspawn() override;

  int TableId = 0;
  int SerialId = 0;

 private:
  Handle<CanvasGroup> canvasGroup;
  Handle<Image> icon;
};

}  // namespace velmora
