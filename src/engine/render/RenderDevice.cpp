#include "engine/render/RenderDevice.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Material.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

constexpr SortKey kAfterEverything{.Layer = std::numeric_limits<int>::max()};

// Screen pixels to the -1 to 1 square. Depth is dropped, so a card that turns about its axis is not cut off.
Matrix4 OverlayProjection() {
  Matrix4 projection;
  projection[0].x = 2.0f / static_cast<float>(Screen::Width());
  projection[1].y = 2.0f / static_cast<float>(Screen::Height());
  projection[2].z = 0;
  projection[3] = {-1, -1, 0, 1};
  return projection;
}

}  // namespace

// The cameras in drawing order, and last the overlay.
const std::vector<FrameRenderer::View>& FrameRenderer::CurrentViews() {
  std::vector<View>& views = m_Views;
  views.clear();
  Camera::All(m_Cameras);
  for (const Camera* camera : m_Cameras) {
    const BlurSettings& blur = camera->Blur;
    views.push_back(
        {camera, camera->ViewProjection(), camera->TargetTexture.Get(),
         camera->ClearsColor ? std::optional(camera->BackgroundColor) : std::nullopt, camera->DrawsAtOwnSize,
         camera->CullingMask, camera->BlurredCopy.Get(),
         Vector4(blur.Radius, static_cast<float>(blur.DownSample), static_cast<float>(blur.Iterations), 0)});
  }
  views.push_back({.ViewProjection = OverlayProjection()});
  return views;
}

FrameStats FrameRenderer::Render(RenderDevice& device) {
  DrawSource::BeginRound();
  // Whatever is marked while the lists are built is drawn in the next frame.
  m_Revision = Looks::Revision();
  m_Rebuilds = Looks::Rebuilds();
  m_Redraws = Looks::Redraws();
  // While the same sources are enabled, what was asked of them stands until they are marked, as in Patch: a crowded
  // sea under a moving camera builds every list afresh in every frame.
  const std::vector<DrawSource*>& sources = DrawSource::All();
  const uint64_t since = std::exchange(m_MarksTaken, DrawSource::MarkCount());
  if (m_Sources == sources && m_ReachEpoch == DrawSource::ReachEpoch()) {
    const std::vector<uint64_t>& marks = DrawSource::Marks();
    for (size_t i = 0; i < m_Sources.size(); ++i) {
      if (marks[i] > since) m_Stands[i] = m_Sources[i]->Stands();
    }
  } else {
    m_Sources = sources;
    m_Stands.resize(m_Sources.size());
    for (size_t i = 0; i < m_Sources.size(); ++i) m_Stands[i] = m_Sources[i]->Stands();
    m_Reaches.assign(m_Sources.size(), {});
    m_ReachEpoch = DrawSource::ReachEpoch();
  }
  m_Screen = Screen::Size();
  const std::vector<View>& views = CurrentViews();
  m_Passes.resize(views.size());
  m_Stats = {};
  for (size_t i = 0; i < views.size(); ++i) {
    m_Passes[i].Seen = views[i];
    Collect(m_Passes[i]);
  }
  Draw(device);
  return m_Stats;
}

bool FrameRenderer::RenderChanges(RenderDevice& device) {
  const bool sameViews = m_Revision && m_Screen == Screen::Size() &&
                         [&] { return std::ranges::equal(CurrentViews(), m_Passes, {}, {}, &Pass::Seen); }();
  if (sameViews && m_Revision == Looks::Revision()) {
    if (Looks::IsChecking() && !IsAsAfresh(false)) {
      Draw(device);
      return true;
    }
    const bool valueChanged = std::exchange(m_Redraws, Looks::Redraws()) != Looks::Redraws();
    if (!valueChanged && std::ranges::none_of(m_Passes, &Pass::Moves)) return false;
    Draw(device);
    return true;
  }
  if (sameViews && m_Rebuilds == Looks::Rebuilds() && m_Sources == DrawSource::All()) {
    Patch(device);
  } else {
    Render(device);
  }
  return true;
}

// What moved or changed is written over the last lists; the rest stands.
void FrameRenderer::Patch(RenderDevice& device) {
  DrawSource::BeginRound();
  const uint64_t revision = Looks::Revision();
  m_Revision = revision;
  m_Redraws = Looks::Redraws();
  m_Stats = {};
  // A source that stands where it stood (DrawSource::Stands) is not asked at all: a run of them is stepped over.
  const uint64_t since = std::exchange(m_MarksTaken, DrawSource::MarkCount());
  const std::vector<uint64_t>& marks = DrawSource::Marks();
  const size_t count = m_Sources.size();
  // For each source, whether it stands in a camera's list (bit 1) and in the overlay's (bit 2).
  m_Standing.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const bool unmarked = (m_Stands[i] & DrawSource::kStandsUnlessMarked) != 0 && marks[i] <= since;
    const bool notInOverlay = (m_Stands[i] & DrawSource::kNotInOverlay) != 0;
    m_Standing[i] = static_cast<uint8_t>((unmarked ? 1 : 0) | (unmarked || notInOverlay ? 2 : 0));
    // What decides it comes with a mark, and counts from the next frame on.
    if (marks[i] > since) m_Stands[i] = m_Sources[i]->Stands();
  }
  m_SourceMarks = &marks;
  for (Pass& pass : m_Passes) {
    DrawList& list = pass.List;
    const uint8_t bit = pass.Seen.Eye ? 1 : 2;
    const auto stands = [&](size_t i) { return (m_Standing[i] & bit) != 0; };
    list.BeginPatch();
    for (size_t i = 0; i < count;) {
      if (list.IsPatching() && stands(i)) {
        size_t end = i + 1;
        while (end < count && stands(end)) ++end;
        const Start& from = pass.Starts[i];
        const Start& to = pass.Starts[end];
        if (list.KeepRun({from.Vertex, from.Index, from.Piece}, {to.Vertex, to.Index, to.Piece})) {
          i = end;
          continue;
        }
      }
      Visit(pass, i);
      ++i;
    }
    pass.Starts[count] = StartOf(list);
    if (pass.Seen.Eye && pass.Seen.Eye->BlurredCopy) {
      list.BeginGroup(kAfterEverything);
      list.AddBlur(pass.Seen.Eye->Blur, pass.Seen.Eye->BlurredCopy.Get());
    }
    list.Finish();
    Count(pass);
  }
  // What was marked while the lists were built is drawn in the next frame, and would differ from a fresh build now.
  if (Looks::IsChecking() && Looks::Revision() == revision) IsAsAfresh(true);
  Draw(device);
}

bool FrameRenderer::IsAsAfresh(bool patched) {
  DrawSource::BeginRound();
  bool isSame = true;
  m_Stats = {};
  for (Pass& pass : m_Passes) {
    Pass fresh{pass.Seen};
    fresh.List.IsCheck = true;
    Collect(fresh);
    fresh.List.IsCheck = false;
    if (!fresh.List.DrawsAsOther(pass.List)) {
      isSame = false;
      if (patched) {
        Log::Error("A list built over the last one differs from one built afresh ({0}).",
                   fresh.Seen.Eye ? fresh.Seen.Eye->Object().Path() : std::string("the overlay"));
      } else {
        Log::Error(
            "A frame would have shown what the last one showed, but what it draws had changed without a mark ({0}).",
            fresh.Seen.Eye ? fresh.Seen.Eye->Object().Path() : std::string("the overlay"));
      }
    }
    // The sources now know the fresh list as the one they drew into last.
    pass = std::move(fresh);
  }
  return isSame;
}

void FrameRenderer::Draw(RenderDevice& device) const {
  device.BeginFrame(m_Screen);
  for (const Pass& pass : m_Passes) {
    device.Draw({pass.List, pass.Seen.Target, pass.Seen.Clear, pass.Seen.DrawsAtOwnSize});
  }
}

bool FrameRenderer::IsBeside(const Pass& pass, size_t source) {
  if (pass.List.IsCheck) return false;
  const uint8_t stands = m_Stands[source];
  if (!pass.Seen.Eye) return (stands & DrawSource::kNotInOverlay) != 0;
  if ((stands & DrawSource::kStandsUnlessMarked) == 0) return false;
  KeptReach& kept = m_Reaches[source];
  const uint64_t mark = (*m_SourceMarks)[source];
  if (kept.Mark != mark) [[unlikely]] {
    const DrawSource& asked = *m_Sources[source];
    kept = {asked.Reach(), mark, asked.Object().Layer()};
  }
  // The camera's mask, as Camera::Sees reads it.
  if ((pass.Seen.Sees & Layers::Mask(kept.Layer)) == 0) return true;
  const Vector4& reach = kept.Sphere;
  return reach.w == 0 || (reach.w > 0 && pass.Sides.IsBeside(Vector3(reach), reach.w));
}

void FrameRenderer::Visit(Pass& pass, size_t source) {
  pass.Starts[source] = StartOf(pass.List);
  if (IsBeside(pass, source)) return;
  CallGuarded([&] { m_Sources[source]->Draw(pass.List, pass.Seen.Eye); });
}

void FrameRenderer::Collect(Pass& pass) {
  const Camera* camera = pass.Seen.Eye;
  DrawList& list = pass.List;
  list.Reset(pass.Seen.ViewProjection);
  pass.Sides = ViewSides(pass.Seen.ViewProjection);
  m_SourceMarks = &DrawSource::Marks();
  pass.Starts.resize(m_Sources.size() + 1);
  // As Visit, for every source: where the list stands is read again only after a source has drawn.
  Start here = StartOf(list);
  for (size_t i = 0; i < m_Sources.size(); ++i) {
    pass.Starts[i] = here;
    if (IsBeside(pass, i)) continue;
    CallGuarded([&] { m_Sources[i]->Draw(list, camera); });
    here = StartOf(list);
  }
  pass.Starts.back() = here;
  if (camera && camera->BlurredCopy) {
    list.BeginGroup(kAfterEverything);
    list.AddBlur(camera->Blur, camera->BlurredCopy.Get());
  }
  list.Finish();
  Count(pass);
}

void FrameRenderer::Count(Pass& pass) {
  const DrawList& list = pass.List;
  pass.Moves = std::ranges::any_of(list.Batches(), [](const DrawList::Batch& batch) {
    return batch.State.Paint && batch.State.Paint->IsAnimated();
  });
  m_Stats.DrawCalls += static_cast<int>(list.Batches().size());
  m_Stats.Triangles += static_cast<int>(list.Indices().size() / 3);
}

}  // namespace velmora
