#pragma once

#include <cstdint>

namespace velmora {

class SceneObject;

// What the screen shows changes only through these marks. A canvas keeps what it painted until something that it
// paints is marked, and a frame after which nothing at all was marked, in which no view moved, is not drawn again.
// Whatever changes the picture calls one of them, and a setter calls it only when the value really changes, so that
// a frame that sets everything as it was stays still.
class Looks {
 public:
  // Something outside the interface changed: a material, a texture's pixels. Every list is built afresh.
  static void Changed();
  // A value that the drawing reads as it draws changed, a material's number: the lists stand, and the next frame
  // draws them again without building them.
  static void ChangedValue();
  // A renderer changed what it draws. The next frame builds its lists over the last ones, and each renderer finds
  // for itself whether it draws what it drew: what moved in the world is found the same way.
  static void ChangedDrawing();
  // Something that the object shows changed: the canvas that paints it paints again.
  static void Changed(const SceneObject& object);
  // The object was shown, hidden or destroyed: the canvas that paints it paints again. What draws in the world below
  // it is enabled or disabled with it, after which every list is built afresh, so none of that is marked: hiding a
  // crowded sea would mark every renderer of it just before they go.
  static void ChangedActive(const SceneObject& object);
  // A child left the object: its canvas paints again, and what the object and the other children draw in the world
  // stands.
  static void ChildLeft(const SceneObject& parent);
  // As Changed(object), for every canvas below the object as well, those that sort on their own included.
  static void ChangedBelow(const SceneObject& object);
  // Every canvas paints again, since what they kept points at pictures that are gone.
  static void ChangedEverywhere();

  // The canvases of the interface and the renderers of the world lie above the scene, so each tells the marks how
  // to reach its own, as the first of them is attached or enabled; until then an object's mark only counts.
  struct InterfaceMarking {
    // Marks the canvas that paints the object, and answers whether the object lies in an interface.
    bool (*Mark)(const SceneObject& object) = nullptr;
    // Marks every canvas below the object.
    void (*MarkBelow)(const SceneObject& object) = nullptr;
  };
  static void MarkInterfaceWith(const InterfaceMarking& marking);
  // `mark` has what draws in the world below an object outside every interface asked again.
  static void MarkWorldWith(void (*mark)(const SceneObject& object));

  // While on, a canvas that adds what it kept also paints afresh beside it, a frame that would draw nothing new builds
  // its lists afresh too, and any difference is an error in the log: something changed without a mark.
  static void SetChecking(bool checking);
  static bool IsChecking();

  // Grows with every mark.
  static uint64_t Revision();
  // Grows with Changed and ChangedEverywhere, after which every list is built afresh.
  static uint64_t Rebuilds();
  // Grows with ChangedEverywhere.
  static uint64_t Epoch();
  // Grows with ChangedValue.
  static uint64_t Redraws();

 private:
  // `moved`: what draws in the world below the object moved with it and is asked again.
  static void Mark(const SceneObject& object, bool moved);
};

}  // namespace velmora
