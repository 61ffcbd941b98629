/*
 * Simulates particles on the processor and draws each as a quad, facing the camera or lying flat.
 * Update first moves the living ones and then emits for the same time step; Submit only reads
 * them. m_Time runs within a round, from minus the delay up to the duration, and m_Emitting tells
 * whether a round is under way. A resting system does neither step, and on waking CatchUp makes up
 * the missed time with the same two steps.
 */
#include "engine/render/ParticleSystem.h"

#include "base/AppStatic.h"
#include "base/Numeric.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

struct ParticleSeeds {
  std::mt19937 Generator;
};

// A frame at 30 a second, the steps in which a system that rested catches up.
constexpr float kCatchUpStep = 1.0f / 30;

}  // namespace

void ParticleSystem::Play() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
    // A loop that is already emitting runs on undisturbed, while a system that does not loop
    // starts over even in mid-round. Particles still alive are kept.
    if (!system->m_Emitting || !system->Settings.Loops) system->BeginRound();
  }
}

void ParticleSystem::Stop() {
  // Only emission ends; the living particles go on until their lifetime is over.
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->m_Emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->m_Particles.clear();
}

void ParticleSystem::BeginRound() {
  m_Random.seed(AppStatic<ParticleSeeds>().Generator());
  m_Emitting = true;
  m_BurstDone = false;
  m_Time = -Settings.Delay;
  m_Owed = 0;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (PlaysAutomatically) BeginRound();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  m_Emitting = false;
  m_Particles.clear();
  m_Resting = false;
}

void ParticleSystem::Update() {
  if (m_Resting) return;
  if (IsPlaying()) MarkDrawing();
  // Moving comes before emitting, so a new particle is neither aged nor moved in the step that
  // spawns it.
  Simulate(Time::Delta());
  if (m_Emitting) Emit(Time::Delta());
}

void ParticleSystem::SetResting(bool resting) {
  if (resting && !IsActiveAndEnabled()) return;
  // A repeated call ends here; otherwise a second request to rest would overwrite m_RestingSince
  // and lose part of the time to make up.
  if (std::exchange(m_Resting, resting) == resting) return;
  HoldUpdates(resting);
  if (resting) {
    m_RestingSince = UpdatedUntil();
    return;
  }
  if (IsPlaying()) MarkDrawing();
  CatchUp(static_cast<float>(UpdatedUntil() - m_RestingSince));
}

void ParticleSystem::CatchUp(float seconds) {
  // Nothing lives longer than this, so what was there when it began to rest, and what it would have emitted before
  // the last such span, has died.
  const float longest = std::max({Settings.Lifetime.Min, Settings.Lifetime.Max, 0.01f});
  // With a longest lifetime of 2 seconds and a rest of 10, the first 8 are skipped and the last 2
  // simulated.
  if (seconds > longest) {
    m_Particles.clear();
    SkipEmitting(seconds - longest);
    seconds = longest;
  }
  while (seconds > 0) {
    const float step = std::min(seconds, kCatchUpStep);
    Simulate(step);
    if (m_Emitting) Emit(step);
    seconds -= step;
  }
}

// As Emit, round by round, without a particle.
void ParticleSystem::SkipEmitting(float seconds) {
  if (!m_Emitting) return;
  m_Time += seconds;
  if (m_Time < 0) return;
  if (m_Time >= Settings.Duration) {
    if (!Settings.Loops) {
      m_Emitting = false;
      m_BurstDone = false;
      m_Time = 0;
      return;
    }
    // With a duration of 5, a time of 12 falls 2 seconds into a round. A duration of 0 must not
    // reach fmod, which would give NaN.
    m_Time = Settings.Duration > 0 ? std::fmod(m_Time, Settings.Duration) : 0;
  }
  // The round under way began in the time skipped, and so did its burst.
  m_BurstDone = true;
}

void ParticleSystem::Simulate(float seconds) {
  // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The floor of 0 stops a particle in a
  // long step instead of turning it back.
  const float kept = std::max(0.0f, 1 - Settings.Drag * seconds);
  for (Particle& particle : m_Particles) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity + Settings.Gravity * seconds) * kept;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  m_Time += seconds;
  if (m_Time < 0) return;
  if (!std::exchange(m_BurstDone, true)) Spawn(Settings.Burst);
  m_Owed += Settings.Rate * seconds;
  Spawn(ToInt(m_Owed));
  // The fraction is carried over, so low rates still emit: a rate of 20 over 0.08 seconds adds
  // 1.6, and 0.6 stays owed. Particles refused for want of room are not owed later.
  m_Owed -= std::floor(m_Owed);
  if (m_Time < Settings.Duration) return;
  m_Emitting = Settings.Loops;
  m_BurstDone = false;
  // A loop starts over at 0 and not at minus the delay, so the delay comes only before the first
  // round.
  m_Time = 0;
}

float ParticleSystem::Pick(ParticleSettings::Range range) {
  return range.Min + (range.Max - range.Min) * std::generate_canonical<float, 24>(m_Random);
}

Vector3 ParticleSystem::Heading(float degrees) const {
  const float along = std::cos(glm::radians(degrees));
  const float across = std::sin(glm::radians(degrees));
  return Settings.LiesFlat ? Vector3(along, 0, across) : Vector3(along, across, 0);
}

void ParticleSystem::Spawn(int count) {
  // With no room left the count is zero or less, and nothing is spawned.
  for (count = std::min(count, Settings.MaxParticles - ParticleCount()); count > 0; --count) {
    Particle& particle = m_Particles.emplace_back();
    const Vector3 heading = Heading(Settings.Direction + Settings.Spread * Pick({-0.5f, 0.5f}));
    // The square root spreads particles evenly over the area; without it they would crowd near the
    // centre.
    particle.Position = heading * Settings.Radius * std::sqrt(Pick({0, 1}));
    for (int axis = 0; axis < 3; ++axis) particle.Position[axis] += Settings.Box[axis] * Pick({-0.5f, 0.5f});
    particle.Velocity = heading * Pick(Settings.Speed);
    particle.Lifetime = std::max(Pick(Settings.Lifetime), 0.01f);
    particle.Size = Pick(Settings.Size);
    particle.Angle = Pick(Settings.Angle);
    particle.Spin = Pick(Settings.Spin);
    if (!Settings.StaysInWorld) continue;
    // From here on the particle no longer follows the object: its start is remembered, and its
    // rotation is applied once. Scale is left to Submit.
    particle.Origin = Object().Position();
    particle.Position = Object().Rotation() * particle.Position;
    particle.Velocity = Object().Rotation() * particle.Velocity;
  }
}

float ParticleSystem::BoundingRadius() const {
  const Vector3 position = Object().Position();
  const float scale = LargestScale();
  float radius = 0;
  for (const Particle& particle : m_Particles) {
    const float leftBehind = Settings.StaysInWorld ? glm::distance(particle.Origin, position) : 0;
    // A corner of a square picture lies about 0.71 of the size from its centre, well within twice
    // the size. Growth below 1 is ignored, since the particle starts at full size.
    const float reach = glm::length(particle.Position) + 2 * particle.Size * std::max(Settings.Growth, 1.0f);
    radius = std::max(radius, leftBehind + reach * scale);
  }
  return radius;
}

void ParticleSystem::Submit(DrawList& list, const Camera& camera) {
  if (m_Particles.empty()) return;
  const Sprite& sprite = Settings.Picture ? *Settings.Picture : *SoftDot();
  const Rect uv = sprite.Uv();
  const float aspect = static_cast<float>(sprite.Size().y) / static_cast<float>(sprite.Size().x);
  const float scale = LargestScale();
  const Vector3 planeRight = Settings.LiesFlat ? kRight : camera.Object().Right();
  const Vector3 planeUp = Settings.LiesFlat ? kForward : camera.Object().Up();

  std::vector<Vertex> corners;
  corners.reserve(m_Particles.size() * 4);
  for (const Particle& particle : m_Particles) {
    const float life = particle.Age / particle.Lifetime;
    Color color = Lerp(Settings.StartColor, Settings.EndColor, life) * Tint();
    // With a FadeIn of 0.2, a life of 0.05 gives a quarter of the alpha. A FadeIn of 0 never gets
    // here, so nothing is divided by it.
    if (life < Settings.FadeIn) color.a *= life / Settings.FadeIn;

    const Vector3 centre = Settings.StaysInWorld ? particle.Origin + particle.Position * scale
                                                 : Object().TransformPoint(particle.Position);
    const float radius = particle.Size * Lerp(1.0f, Settings.Growth, life) * scale / 2;
    const float cosine = std::cos(glm::radians(particle.Angle)) * radius;
    const float sine = std::sin(glm::radians(particle.Angle)) * radius;
    const Vector3 right = planeRight * cosine + planeUp * sine;
    // The size is the width, and the height follows the picture: 100 by 50 pixels gives an aspect
    // of 0.5.
    const Vector3 up = (planeUp * cosine - planeRight * sine) * aspect;
    corners.push_back({centre - right - up, uv.Min(), color, VertexParams()});
    corners.push_back({centre - right + up, {uv.x, uv.Max().y}, color, VertexParams()});
    corners.push_back({centre + right + up, uv.Max(), color, VertexParams()});
    corners.push_back({centre + right - up, {uv.Max().x, uv.y}, color, VertexParams()});
  }
  list.AddQuads(StateFor(sprite.GetTexture().Get()), corners);
}

VELMORA_DEFINE_COMPONENT(ParticleSystem);

}  // namespace velmora
