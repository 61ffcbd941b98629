#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

class Camera;

// Names for bands of the drawing order, lowest first: "Default" (0), then "CommonPop" for what flies above a dimmed
// screen, then "Tips" for the small panels that open at the finger over everything else.
class SortingLayers {
 public:
  static const std::vector<std::string_view>& Names();
  static bool IsDefined(std::string_view name);
  // Throws for a name that is not defined, so that a misspelt layer never sorts as "Default" unnoticed.
  static int Value(std::string_view name);
};

// Anything that draws while it is enabled: a renderer, a canvas. An override of OnEnable or OnDisable calls this one.
class DrawSource : public Behaviour {
 public:
  // Called once a frame for each camera, and last with none for the overlay, which lies over all cameras and is
  // measured in screen pixels. The source decides which of them sees it. It must not change the tree.
  virtual void Draw(DrawList& list, const Camera* camera) = 0;

  // The enabled sources, in the order in which they were enabled.
  static const std::vector<DrawSource*>& All();
  // Grows with each round in which the sources draw a frame's lists, or build them afresh for the check. The tree
  // stands still during a round, so a source may keep what it works out from the tree for the rest of it.
  static uint64_t Round();
  static void BeginRound();

  // When a list built over the last one may step over the source without asking it, leaving what it added there
  // standing. A canvas is always asked.
  enum Standing : uint8_t {
    kAskedAlways = 0,
    // While it has not been marked since (MarkStale): whatever changes what it draws marks it then.
    kStandsUnlessMarked = 1,
    // In the overlay's list, which it never draws into.
    kNotInOverlay = 2,
  };
  virtual uint8_t Stands() const { return kAskedAlways; }
  // Has it asked again in the next list built over the last one. Nothing for a source that is not enabled.
  void MarkStale() const;
  // Marks every source on the object and below it, which something above them all has moved or changed; with
  // `aboveChanged`, what they are part of has changed too (a rectangle of an interface added).
  static void MarkStaleBelow(const SceneObject& object, bool aboveChanged = false);
  // Grows with each mark. A source was marked after a point when its entry in Marks(), by its place in All(), is
  // past that point.
  static uint64_t MarkCount();
  static const std::vector<uint64_t>& Marks();

  // A sphere in the world (centre, radius) that holds all it draws into a camera's list, so that a frame can leave
  // out a source beside the view without asking it; a radius of 0 when it draws nothing, negative when it cannot
  // tell. Of a source that stands unless marked (Stands), the frame keeps it until the source is marked, or until
  // ForgetReaches.
  virtual Vector4 Reach() const { return {0, 0, 0, -1}; }
  // Every Reach kept is asked again: a shared mesh changed in place.
  static void ForgetReaches();
  // Grows with ForgetReaches.
  static uint64_t ReachEpoch();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // What lies above it, and so what Stands tells, may have changed. It marks the source.
  virtual void AboveChanged() { MarkStale(); }

 private:
  struct Slot {
    // Its place in All() while it is enabled.
    size_t Index = SIZE_MAX;
  };
  static void SweepHoles();

  NotCloned<Slot> m_Slot;
};

// Whether a sphere lies wholly beside the view, left, right, above or below it: then nothing in it is seen.
bool IsBesideView(const Matrix4& viewProjection, const Vector3& centre, float radius);

// The same test of many spheres against one view, with the view's sides worked out once.
class ViewSides {
 public:
  ViewSides() = default;
  explicit ViewSides(const Matrix4& viewProjection);
  bool IsBeside(const Vector3& centre, float radius) const;

 private:
  // Left, right, below, above: each a plane that the view lies on the positive side of, and the length of its normal.
  std::array<Vector4, 4> m_Planes{};
  std::array<float, 4> m_Lengths{};
};

}  // namespace velmora
