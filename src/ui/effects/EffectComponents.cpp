/*
 * Connects the names and attributes that templates use to the behaviours of this folder.
 * RegisterEffectComponents gives each class a name and, where it has settings to read, a reader
 * that fills the fields of the component. Some readers also look up pictures, parts or child
 * objects, and report a bad template through Fail or FailValue.
 */
#include "ui/effects/EffectComponents.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/render/DrawSource.h"
#include "engine/render/ParticleSystem.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/effects/PictureEffects.h"
#include "ui/effects/TimedEffects.h"
#include "ui/effects/UISounds.h"

namespace velmora {
namespace {

void ReadSound(PlayUISound& sound, TemplateAttributes& attributes) {
  using enum PlayUISound::Trigger;
  attributes.Read("sound", sound.audioId);
  attributes.Read("fade-in", sound.fadeInSeconds);
  // Only these five words name a trigger; a new value of the enum stays out of reach for templates
  // until it gets a word here.
  attributes.Read(
      "trigger", sound.trigger,
      {{"down", OnPointDown}, {"click", OnClick}, {"up", OnPointUp}, {"enable", OnEnabled}, {"start", OnStart}});
}

void ReadMusic(PlayUIBackgroundMusic& music, TemplateAttributes& attributes) {
  attributes.Read("music", music.musicId);
  attributes.Read("fade-in", music.fadeInSeconds);
}

void ReadDepth(CommonUIDepth& depth, TemplateAttributes& attributes) {
  // The distance to the canvas: with normalize on and a canvas of order 10, a value of 2 puts the
  // first renderer at 12. With is-ui it is the canvas's own order instead.
  attributes.Read("above", depth.order);
  attributes.Read("is-ui", depth.isUI);
  attributes.Read("normalize", depth.normalization);
}

void ReadSkinnedSorting(ExtendSkinnedMeshRender& figure, TemplateAttributes& attributes) {
  attributes.Read("sorting-layer", figure.SortingLayerName);
  if (!SortingLayers::IsDefined(figure.SortingLayerName)) attributes.FailValue("sorting-layer");
  attributes.Read("sorting-order", figure.SortingOrder);
}

void ReadParticlePlayer(PlayUIParticle& player, TemplateAttributes&) {
  // Taken from the tree, not from an attribute: the indexes given to Play and Stop count in the
  // order of this list.
  player.ParticleSystems = player.Object().GetComponentsInChildren<ParticleSystem>(true);
}

void ReadParticleScale(ParticleScale& scale, TemplateAttributes& attributes) {
  attributes.Read("particle-scale", scale.Scale);
}

void ReadSequence(SequenceFrame& sequence, TemplateAttributes& attributes) {
  attributes.Read("frame-rate", sequence.FrameRate);
  // The words become frames in the order written, and a repeated word holds its picture longer: "a
  // a b" shows a for two frames of every three.
  for (const std::string& name : SplitWords(attributes.Get<std::string>("sequence"))) {
    sequence.FrameTextures.push_back(AssetLibrary::Instance().FindSprite(name));
    if (!sequence.FrameTextures.back()) attributes.Fail("there is no picture '" + name + "'");
  }
}

void ReadScroll(UVScroll& scroll, TemplateAttributes& attributes) {
  attributes.Read("uv-speed", scroll.UvScrollMultiplier);
}

// RT has no attribute here; whoever wants the blurred copy sets it in code.
void ReadBlur(SimpleBlurEffect& blur, TemplateAttributes& attributes) {
  attributes.Read("blur-radius", blur.BlurRadius);
  attributes.Read("down-sample", blur.downSample);
  attributes.Read("iterations", blur.iteration);
}

void ReadLifetime(DestroyByTime& timer, TemplateAttributes& attributes) { attributes.Read("lifetime", timer.lifetime); }

void ReadDuration(UIEffectDuration& effect, TemplateAttributes& attributes) {
  attributes.Read("duration", effect.duration);
  attributes.Read("destroy", effect.destroyOnFinish);
  attributes.Read("hide", effect.hideOnFinish);
}

void ReadDelay(Delay& delay, TemplateAttributes& attributes) { attributes.Read("delay", delay.delayTime); }

void ReadRipples(RippleClickEvent& ripples, TemplateAttributes& attributes) {
  ripples.effectObj = attributes.Part("ripple");
  // Checked before the next step, which reaches the parent through this part.
  if (!ripples.effectObj) attributes.Fail("ripples need their part 'ripple'");
  ripples.InstanceObj = ripples.effectObj->Parent();
}

}  // namespace

void RegisterEffectComponents() {
  TemplateComponents& components = TemplateComponents::Instance();
  // The strings are what templates write, so renaming a class must leave them as they are.
  components.Add<PlayUISound>("PlayUISound", ReadSound);
  components.Add<PlayUIBackgroundMusic>("PlayUIBackgroundMusic", ReadMusic);
  components.Add<CommonUIDepth>("CommonUIDepth", ReadDepth);
  // Registered without a reader: ToAnyMask is set in code, as SkeletonEntity does.
  components.Add<EffectClip>("EffectClip");
  components.Add<EffectClipImage>("EffectClipImage");
  components.Add<ExtendSkinnedMeshRender>("ExtendSkinnedMeshRender", ReadSkinnedSorting);
  components.Add<NcDisableDelayActive>("NcDisableDelayActive");
  components.Add<PlayUIParticle>("PlayUIParticle", ReadParticlePlayer);
  components.Add<ParticleScale>("ParticleScale", ReadParticleScale);
  components.Add<SequenceFrame>("SequenceFrame", ReadSequence);
  components.Add<UVScroll>("UVScroll", ReadScroll);
  components.Add<SimpleBlurEffect>("SimpleBlurEffect", ReadBlur);
  components.Add<DestroyByTime>("DestroyByTime", ReadLifetime);
  components.Add<UIEffectDuration>("UIEffectDuration", ReadDuration);
  components.Add<Delay>("Delay", ReadDelay);
  components.Add<RippleClickEvent>("RippleClickEvent", ReadRipples);
}

}  // namespace velmora
