#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawSource.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// Draws the graphics below it in tree order and finds them under the pointer. The outermost canvas decides where the
// interface lies; one inside it matters only if it sorts on its own.
class Canvas final : public DrawSource {
 public:
  VELMORA_COMPONENT(Canvas)

  enum class Space : uint8_t {
    Overlay,  // over all cameras; a world unit is a pixel
    Camera,   // fills the view of WorldCamera
    World,    // an object of the scene like any other
  };

  bool ReceivesPointer = true;

  Space Mode() const { return m_Mode; }
  void SetMode(Space mode);
  // Without one, Space::Camera is an overlay and Space::World takes the pointer through the main camera.
  const Handle<Camera>& WorldCamera() const { return m_WorldCamera; }
  void SetWorldCamera(Handle<Camera> camera);
  float PlaneDistance() const { return m_PlaneDistance; }
  void SetPlaneDistance(float distance);

  bool OverrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool overrides);
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);
  // Sorts on its own at this order.
  void SortAt(int order);
  const std::string& SortingLayer() const { return m_SortingLayer; }
  // Throws for a layer that SortingLayers does not define.
  void SetSortingLayer(std::string name);
  int SortingLayerValue() const { return m_SortingLayerValue; }
  // The order at which it is drawn: its own, or that of the canvas that draws it.
  int EffectiveSortingOrder() const;

  RectTransform& Transform() const { return *RectTransform::Of(Object()); }
  const Canvas& Root() const;
  bool SortsOnItsOwn() const { return m_OverrideSorting || &Root() == this; }
  // Null for an overlay.
  Camera* ViewCamera() const;
  static Camera* CameraOf(const SceneObject& object);
  // Screen pixels for each canvas unit.
  float ScaleFactor() const;

  // The enabled canvases that sort on their own, the one in front first.
  static std::vector<Canvas*> FrontToBack();
  // Fits the root canvases to the screen and lays out what has changed. It runs every frame before drawing.
  static void UpdateAll();

  // Appends the objects that catch the pointer at a screen point, the one in front first.
  void Raycast(Vector2 screenPoint, std::vector<Handle<SceneObject>>& hits) const;
  void Draw(DrawList& list, const Camera* camera) override;
  // Call it on a new root canvas whose size is needed before the next frame.
  void FitToScreen();
  // Something that it paints has changed. Looks::Changed finds the canvas.
  void MarkRepaint() { m_Repaint = true; }
  // Something below an object that paints apart has changed, and that object has been marked stale: only its piece is
  // painted again.
  void MarkPieceRepaint() { m_PieceRepaint = true; }
  // Grows with every painting of the whole canvas, which lays out its pieces anew.
  uint64_t Painting() const { return m_Painting; }
  // Whether the object has a piece of its own in what the canvas keeps.
  bool KeepsApart(const RectTransform& rect) const {
    return rect.Kept().KeptBy == this && rect.Kept().Painting == m_Painting;
  }
  // Where on the screen the piece of an object that paints apart moved up to the frame in which it was painted last
  // (DrawList::SetRoom); nowhere for one without a piece.
  DrawList::Room RoomOf(const SceneObject& object) const;
  // Whether the last Draw added what it had painted before, unchanged.
  bool LastDrawWasKept() const { return m_LastDrawWasKept; }
  // Whether the last Draw painted only pieces of objects that paint apart, and replayed the rest.
  bool LastDrawWasPieces() const { return m_LastDrawWasPieces; }

 protected:
  void OnAttached() override;
  void Remap(const CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the canvas painted last, and what that depended on besides its own elements.
  struct Paint {
    const Camera* View = nullptr;
    Matrix4 ViewProjection;
    Matrix4 Place;
    Vector2Int Screen;
    float Alpha = 0;
    float Scale = 0;
    uint64_t Epoch = 0;

    bool SameView(const Paint& other) const {
      return View == other.View && ViewProjection == other.ViewProjection && Place == other.Place &&
             Screen == other.Screen && Alpha == other.Alpha && Scale == other.Scale && Epoch == other.Epoch;
    }
  };

  // What Draw works out from the tree, kept for the rest of a round of drawing (DrawSource::Round) while nothing is
  // marked: each list of the frame asks again.
  struct Standing {
    uint64_t Round = 0;
    uint64_t Revision = 0;
    const Canvas* Outer = nullptr;
    const Canvas* Root = nullptr;
    const Camera* View = nullptr;
    float Scale = 0;
    float Alpha = 0;
  };

  const Canvas* Outer() const;
  const Standing& Stands();
  // Adds what it kept, painting again the pieces that were marked stale. With `keeps`, what it kept stands in the
  // list already and is stepped over. Gives whether it painted any.
  bool ReplayPieces(DrawList& list, float scale, bool keeps);
  // Under Looks::IsChecking: whether painting afresh gives what was added since `from`.
  void CheckKept(const DrawList& list, const SortKey& key, const DrawList::Mark& from);

  // What the canvas changes about itself: its own list and whatever it decides for the pointer and the camera.
  void MarkSelf();

  Space m_Mode = Space::Overlay;
  Handle<Camera> m_WorldCamera;
  float m_PlaneDistance = 100;
  bool m_OverrideSorting = false;
  int m_SortingOrder = 0;
  std::string m_SortingLayer = "Default";
  int m_SortingLayerValue = 0;
  bool m_Repaint = true;
  bool m_PieceRepaint = false;
  bool m_LastDrawWasKept = false;
  bool m_LastDrawWasPieces = false;
  uint64_t m_Painting = 0;
  // The build of a list that it last drew into, and the frame of its last drawing that was not for the check alone.
  uint64_t m_DrewIn = 0;
  int64_t m_DrawnIn = -1;
  Paint m_Painted;
  std::vector<PaintedPiece> m_Kept;
  Standing m_Stands;
};

// Scales a root canvas so that the reference resolution just fits the screen. The spare room of a taller or wider
// screen goes to the canvas.
class CanvasScaler final : public Component {
 public:
  VELMORA_COMPONENT(CanvasScaler)

  Vector2 ReferenceResolution{1080, 1920};

  float ScaleFactor() const;
};

}  // namespace velmora
