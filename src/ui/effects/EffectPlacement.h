// Behaviours that fit objects of the world, which no canvas draws, into a form.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace velmora {

// Sorts the renderers below it just over the canvas around it, wherever that canvas goes.
class CommonUIDepth : public Behaviour {
 public:
  VELMORA_COMPONENT(CommonUIDepth)

  int order = 1;
  // Gives the canvas itself that order instead.
  bool isUI = false;
  // Numbers the renderers one after the other. Otherwise they keep their distances.
  bool normalization = true;

  void ResetSortingOrder();

 protected:
  void Start() override { ResetSortingOrder(); }
  void LateUpdate() override;

 private:
  // The canvas's order when the renderers were last sorted.
  std::optional<int> m_CanvasOrder;
};

// Cuts off the renderers below it, and the marked images, at the scroll view around it.
class EffectClip : public Behaviour {
 public:
  VELMORA_COMPONENT(EffectClip)

  // The nearest mask counts, whether or not it is a scroll view's.
  bool ToAnyMask = false;

 protected:
  void LateUpdate() override;
  void OnDisable() override { ClipTo(std::nullopt); }

 private:
  void ClipTo(const std::optional<Rect>& area) const;
};

// Marks an image for EffectClip. Only one on a canvas that sorts on its own needs it: masks do not reach there.
class EffectClipImage : public Component {
 public:
  VELMORA_COMPONENT(EffectClipImage)
};

// Settings that templates give a skinned figure. Nothing reads them here: the figures sort by CommonUIDepth.
class ExtendSkinnedMeshRender : public Component {
 public:
  VELMORA_COMPONENT(ExtendSkinnedMeshRender)

  std::string SortingLayerName = "Default";
  int SortingOrder = 0;
};

// Marks an effect that switches itself off after a while elsewhere. The effects here end by UIEffectDuration.
class NcDisableDelayActive : public Component {
 public:
  VELMORA_COMPONENT(NcDisableDelayActive)
};

}  // namespace velmora
