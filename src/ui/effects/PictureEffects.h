// Behaviours that drive particles, pictures and cameras from a template's settings.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

class ParticleSystem;

class PlayUIParticle : public Component {
 public:
  VELMORA_COMPONENT(PlayUIParticle)

  std::vector<Handle<ParticleSystem>> ParticleSystems;

  // Without indexes these act on all. An index without a system is ignored.
  void Play(const std::vector<int>& indexes = {}) const;
  void Stop(const std::vector<int>& indexes = {}) const;

 protected:
  void Remap(const CloneMap& map) override;

 private:
  std::vector<Handle<ParticleSystem>> Chosen(const std::vector<int>& indexes) const;
};

// Scales every particle system below it when it starts.
class ParticleScale : public Behaviour {
 public:
  VELMORA_COMPONENT(ParticleScale)

  float Scale = 1;

 protected:
  void Start() override;
};

// Loops through pictures on the image or renderer of its object.
class SequenceFrame : public Behaviour {
 public:
  VELMORA_COMPONENT(SequenceFrame)

  // Frames a second.
  float FrameRate = 0;
  std::vector<Ref<Sprite>> FrameTextures;

 protected:
  void Start() override { ShowFrame(); }
  void Update() override;

 private:
  void ShowFrame() const;

  size_t m_CurFrameIndex = 0;
  // In frames.
  float m_Elapsed = 0;
};

// Slides the texture of its object's renderer.
class UVScroll : public Behaviour {
 public:
  VELMORA_COMPONENT(UVScroll)

  // Texture widths and heights a second.
  Vector2 UvScrollMultiplier{1, 0};
  Vector2 UvOffset{0, 0};

 protected:
  void Update() override;
};

// Keeps a blurred copy of what the camera of its object sees in RT. The picture on the screen stays sharp.
class SimpleBlurEffect : public Behaviour {
 public:
  VELMORA_COMPONENT(SimpleBlurEffect)

  float BlurRadius = 1;
  int downSample = 2;
  int iteration = 3;
  Ref<RenderTexture> RT;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
};

}  // namespace velmora
