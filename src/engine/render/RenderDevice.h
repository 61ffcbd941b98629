#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"

namespace velmora {

class Camera;
class DrawSource;

// What one camera, or the overlay, has to draw.
struct RenderPass {
  const DrawList& List;
  // None is the screen.
  const RenderTexture* Target = nullptr;
  std::optional<Color> Clear;
  // Its pictures are drawn at about their own size, as the interface draws them, and not shrunk by a camera's zoom.
  bool DrawsAtOwnSize = false;
};

// Turns draw lists into pixels. This base is the null renderer: it takes them and draws nothing.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // The screen starts each frame black.
  virtual void BeginFrame(Vector2Int /*screenSize*/) {}
  virtual void Draw(const RenderPass& /*pass*/) {}
};

struct FrameStats {
  int DrawCalls = 0;
  int Triangles = 0;
};

// Collects the draw list of each camera and of the overlay, and hands them to a device.
class FrameRenderer {
 public:
  // Builds every list and draws them.
  FrameStats Render(RenderDevice& device);
  // The same, but only when the picture would differ from the last one: when something was marked (Looks) or a view
  // has changed. Lists that hold a material that moves with the time, and all lists after a material's number changed
  // (Looks::ChangedValue), are drawn again without being built again, and while the views and the sources stay the
  // same, the lists are built over the last ones (DrawList::BeginPatch).
  // Gives false when the last picture still stands and nothing was drawn.
  bool RenderChanges(RenderDevice& device);
  const FrameStats& LastStats() const { return m_Stats; }

 private:
  // What decides a pass's list besides what its sources draw.
  struct View {
    const Camera* Eye = nullptr;
    Matrix4 ViewProjection;
    const RenderTexture* Target = nullptr;
    std::optional<Color> Clear;
    bool DrawsAtOwnSize = true;
    uint32_t Sees = 0;
    const RenderTexture* BlurredCopy = nullptr;
    Vector4 Blur;

    bool operator==(const View&) const = default;
  };
  // Where a source's additions start in a pass's list, kept small: a frame reads one for each run of sources that it
  // steps over.
  struct Start {
    uint32_t Vertex = 0;
    uint32_t Index = 0;
    uint32_t Piece = 0;
  };
  struct Pass {
    View Seen;
    // Of Seen's view, for the test of what lies beside it.
    ViewSides Sides;
    DrawList List;
    bool Moves = false;
    // One for each source in the order of m_Sources, and one for the end of the last.
    std::vector<Start> Starts;
  };

  // Into m_Views, which it gives.
  const std::vector<View>& CurrentViews();
  // Under Looks::IsChecking: whether the lists built afresh are the ones kept, which they then replace. `patched`
  // names the error.
  bool IsAsAfresh(bool patched);
  void Patch(RenderDevice& device);
  void Collect(Pass& pass);
  static Start StartOf(const DrawList& list) {
    const DrawList::Mark here = list.Here();
    return {static_cast<uint32_t>(here.Vertex), static_cast<uint32_t>(here.Index), static_cast<uint32_t>(here.Piece)};
  }
  // Has the source draw into the pass's list, noting where it starts; a source whose reach lies beside a camera's
  // view, which would add nothing there, is not asked. A build for the check asks every source.
  void Visit(Pass& pass, size_t source);
  bool IsBeside(const Pass& pass, size_t source);
  void Count(Pass& pass);
  void Draw(RenderDevice& device) const;

  std::vector<Pass> m_Passes;
  std::vector<View> m_Views;
  std::vector<Camera*> m_Cameras;
  FrameStats m_Stats;
  std::optional<uint64_t> m_Revision;
  uint64_t m_Rebuilds = 0;
  uint64_t m_Redraws = 0;
  std::vector<DrawSource*> m_Sources;
  // Beside m_Sources: whether a list built over the last one may step over it while it is not marked.
  std::vector<uint8_t> m_Stands;
  // Beside m_Sources: DrawSource::Reach of those that stand unless marked, their object's layer, and their mark when
  // these were asked.
  struct KeptReach {
    Vector4 Sphere;
    uint64_t Mark = UINT64_MAX;
    int Layer = 0;
  };
  std::vector<KeptReach> m_Reaches;
  uint64_t m_ReachEpoch = 0;
  // DrawSource::Marks(), read once for each pass.
  const std::vector<uint64_t>* m_SourceMarks = nullptr;
  // Worked out from it and the marks for each list built over the last one.
  std::vector<uint8_t> m_Standing;
  // DrawSource::MarkCount when the sources last drew for this renderer: the marks since are the next frame's.
  uint64_t m_MarksTaken = 0;
  Vector2Int m_Screen;
};

}  // namespace velmora
