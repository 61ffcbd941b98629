#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

struct PaintedPiece;

// Walks a canvas and turns what its graphics paint, in their own coordinates, into quads of the draw list.
class Painter {
 public:
  // What an object takes over from those above it.
  struct Inherited {
    Color Tint = Color::White();
    bool Grey = false;
    // A pressed control is drawn smaller without touching its transform: world = world * Zoom + Shift.
    float Zoom = 1;
    Vector3 Shift;
    std::optional<Rect> Clip;
    uint8_t MaskDepth = 0;
  };

  // Out of line, where a piece is a complete type: a constructor here would need a piece's destructor.
  Painter(DrawList& list, float pixelsPerUnit);

  // With `pieces`, what it paints is also kept there in order: runs of the canvas's own, and one piece for each
  // object that paints apart (RectTransform::Keeping).
  void PaintCanvas(const Canvas& canvas, float alpha, std::vector<PaintedPiece>* pieces = nullptr);
  // Paints again the piece of an object that paints apart, and keeps it.
  void PaintApart(const Canvas& canvas, PaintedPiece& piece);

  // For graphics.

  float PixelsPerUnit() const { return m_PixelsPerUnit; }
  // The nearest point on the screen's pixel grid, where small text is sharp.
  Vector2 SnapToPixel(Vector2 point) const;
  void SetTexture(const Texture* texture);
  void SetGrey() { m_GraphicIsGrey = true; }
  void Quad(const Rect& rect, const Rect& uv, const Color& color);
  // The corners go round: bottom-left, top-left, top-right, bottom-right.
  void Quad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color);

 private:
  void Visit(const SceneObject& object, Inherited inherited);
  void VisitRect(RectTransform& rect, Inherited inherited);
  void VisitChildren(const SceneObject& object, const Inherited& inherited);
  void VisitMasked(const RectTransform& rect, Inherited inherited);
  void Paint(const RectTransform& rect, const Inherited& inherited, MaskOp mask = MaskOp::None);
  void Flush();
  void VisitApart(RectTransform& rect, const Inherited& inherited);
  // Paints what lies below an object that paints apart, joined by the room that its piece has moved in.
  void PaintInRoom(PaintedPiece& piece, RectTransform& rect, const Inherited& inherited);
  void KeepRun();

  DrawList& m_List;
  float m_PixelsPerUnit;
  const Canvas* m_Canvas = nullptr;
  Matrix4 m_ToWorld;
  Color m_Tint;
  bool m_GraphicIsGrey = false;
  DrawState m_State;
  std::vector<Vertex> m_Vertices;
  std::vector<PaintedPiece>* m_Pieces = nullptr;
  // What the canvas kept before this painting, for where its pieces have been.
  std::vector<PaintedPiece> m_Before;
  DrawList::Mark m_PieceStart;
};

// A piece of what a canvas painted: a run of its own graphics, or all that one object paints apart painted, with what
// it inherited, so that it can be painted again alone.
struct PaintedPiece {
  bool IsApart = false;
  Handle<SceneObject> Root;
  Painter::Inherited From;
  DrawList::Recording Kept;
  // Where it stands in the list that the canvas drew into last.
  DrawList::Mark At;
  // Where on the screen it has been (DrawList::SetRoom): up to now, and up to the frame before `Frame`, the last in
  // which it was painted.
  DrawList::Room Reach;
  DrawList::Room ReachBefore;
  int64_t Frame = -1;
};

}  // namespace velmora
