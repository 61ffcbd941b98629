#pragma once

#include <random>

#include "engine/render/Renderer.h"

namespace velmora {

class Sprite;

// Lengths are in the object's units, so its scale scales the effect. Angles are degrees and times seconds.
struct ParticleSettings {
  // Each particle draws its own value from a range.
  struct Range {
    float Min = 0;
    float Max = 0;
  };

  // None is a soft dot.
  Ref<Sprite> Picture;
  float Delay = 0;
  float Duration = 1;
  bool Loops = true;
  // Particles a second, and at once at the start of each round.
  float Rate = 10;
  int Burst = 0;
  int MaxParticles = 256;

  // They start within this radius and this box, and head `Direction` (counter-clockwise from +X) give or take half
  // the spread.
  float Radius = 0;
  Vector3 Box;
  float Direction = 90;
  float Spread = 360;
  Range Speed{1, 1};
  Vector3 Gravity;
  // The share of its speed that a particle loses in a second.
  float Drag = 0;

  Range Lifetime{1, 1};
  Range Size{0.2f, 0.2f};
  // A factor on the size, reached at the end of life.
  float Growth = 1;
  Range Angle;
  Range Spin;
  Color StartColor = Color::White();
  Color EndColor = Color::White().WithAlpha(0);
  // The share of its life over which a particle appears.
  float FadeIn = 0.1f;

  // Particles stay where they were emitted when the object moves on.
  bool StaysInWorld = false;
  // They move and lie in the XZ plane, like foam, instead of moving in XY and facing the camera.
  bool LiesFlat = false;
};

class ParticleSystem : public Renderer {
 public:
  VELMORA_COMPONENT(ParticleSystem)

  ParticleSettings Settings;
  // Plays whenever it is enabled.
  bool PlaysAutomatically = true;

  // These also act on the systems below this one. Play starts a round, unless a looping one is under way; Stop lets
  // the particles that exist live out their time.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

  // Far from every view, a system rests: its particles stand still and nothing is marked. Waking catches up the time
  // it rested, in steps, as far back as a particle can still live: what it emitted before that would have died.
  // Particles emitted while it catches up start where the object is now. Only a running system rests, and
  // disabling it wakes it. A resting system holds its updates (Behaviour::HoldUpdates).
  void SetResting(bool resting);
  bool IsResting() const { return m_Resting; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  float BoundingRadius() const override;
  void Submit(DrawList& list, const Camera& camera) override;

 private:
  struct Particle {
    // The world position of the object at the time of emission, and the particle's own place relative to it.
    Vector3 Origin;
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Angle = 0;
    float Spin = 0;
  };

  void BeginRound();
  void Simulate(float seconds);
  void Emit(float seconds);
  void CatchUp(float seconds);
  // The rounds go on for that long, but nothing is emitted.
  void SkipEmitting(float seconds);
  void Spawn(int count);
  Vector3 Heading(float degrees) const;
  float Pick(ParticleSettings::Range range);

  std::vector<Particle> m_Particles;
  // Its own generator: what is only seen must not disturb the game's random numbers.
  std::minstd_rand m_Random;
  float m_Time = 0;
  float m_Owed = 0;
  bool m_Emitting = false;
  bool m_BurstDone = false;
  bool m_Resting = false;
  // Since when it has rested, as Behaviour::UpdatedUntil gave it then.
  double m_RestingSince = 0;
};

}  // namespace velmora
