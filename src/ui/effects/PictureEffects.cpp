/*
 * Carries settings to particle systems, sprites, materials and cameras. PlayUIParticle acts only
 * when called and ParticleScale once at its start, while the others work frame by frame. Where the
 * component they drive is missing, they leave the picture as it is.
 */
#include "ui/effects/PictureEffects.h"

#include "base/Containers.h"
#include "base/Numeric.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

constexpr float kStandstillFrameRate = 0.1f;

}  // namespace

void PlayUIParticle::Play(const std::vector<int>& indexes) const {
  for (const auto& system : Chosen(indexes)) system->Play();
}

void PlayUIParticle::Stop(const std::vector<int>& indexes) const {
  for (const auto& system : Chosen(indexes)) system->Stop();
}

// A cloned player has to address the clone's own systems, not those of the object it was copied
// from.
void PlayUIParticle::Remap(const CloneMap& map) { map(ParticleSystems); }

std::vector<Handle<ParticleSystem>> PlayUIParticle::Chosen(const std::vector<int>& indexes) const {
  std::vector<Handle<ParticleSystem>> chosen;
  for (int i = 0; i < CountOf(ParticleSystems); ++i) {
    // Indexes beyond the list match nothing: {0, 7} on three systems chooses the first alone.
    if (ParticleSystems[i] && (indexes.empty() || Contains(indexes, i))) chosen.push_back(ParticleSystems[i]);
  }
  return chosen;
}

// A system inside another one takes its scale from that.
void ParticleScale::Start() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>(true)) {
    SceneObject& node = system->Object();
    // Looks from the parent up, or the system would find itself. With Scale 2, a nested system at
    // local scale 1 already ends up at 2; scaling it as well would make 4.
    const auto outer = node.Parent() ? node.Parent()->GetComponentInParent<ParticleSystem>() : nullptr;
    if (!outer || !outer->Object().IsChildOf(Object())) node.SetLocalScale(node.LocalScale() * Scale);
  }
}

void SequenceFrame::Update() {
  if (FrameTextures.empty() || FrameRate <= kStandstillFrameRate) return;
  // Whole frames are taken and the rest is kept: at index 3 of 4 frames with 2.5 elapsed, the
  // index becomes (3 + 2) % 4 = 1 and 0.5 stays.
  if (const int passed = ToInt(m_Elapsed); passed > 0) {
    m_CurFrameIndex = (m_CurFrameIndex + passed) % FrameTextures.size();
    m_Elapsed -= static_cast<float>(passed);
    ShowFrame();
  }
  m_Elapsed += Time::Delta() * FrameRate;
}

void SequenceFrame::ShowFrame() const {
  if (FrameTextures.empty()) return;
  const Ref<Sprite>& frame = FrameTextures[m_CurFrameIndex];
  if (const auto image = GetComponent<Image>()) {
    image->SetSprite(frame);
  } else if (const auto sprite = GetComponent<SpriteRenderer>()) {
    sprite->SetPicture(frame);
  } else if (const auto renderer = GetComponent<Renderer>()) {
    const Ref<Material> material = renderer->OwnMaterial();
    material->SetTexture(Material::kMainTexture, frame->GetTexture());
    // The texture may hold several pictures, so scale and offset select this one: the right half
    // of a texture gives scale (0.5, 1) and offset (0.5, 0).
    material->SetUvScale(frame->Uv().Size());
    material->SetUvOffset(frame->Uv().Min());
  }
}

void UVScroll::Update() {
  // Only the fraction shows, and a growing offset would lose its precision.
  UvOffset = glm::fract(UvOffset + UvScrollMultiplier * Time::Delta());
  if (const auto renderer = GetComponent<Renderer>()) renderer->OwnMaterial()->SetUvOffset(UvOffset);
}

void SimpleBlurEffect::LateUpdate() {
  const auto camera = GetComponent<Camera>();
  if (!camera) return;
  camera->BlurredCopy = RT;
  camera->Blur = {BlurRadius, downSample, iteration};
}

void SimpleBlurEffect::OnDisable() {
  if (const auto camera = GetComponent<Camera>()) camera->BlurredCopy = nullptr;
}

VELMORA_DEFINE_COMPONENT(PlayUIParticle);
VELMORA_DEFINE_COMPONENT(ParticleScale);
VELMORA_DEFINE_COMPONENT(SequenceFrame);
VELMORA_DEFINE_COMPONENT(UVScroll);
VELMORA_DEFINE_COMPONENT(SimpleBlurEffect);

}  // namespace velmora
