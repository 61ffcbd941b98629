#include "engine/render/Figure.h"

#include <numbers>

#include "base/Numeric.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// Whether the pose moves the figure with the time.
bool Moves(const Figure::Pose& pose) { return pose.Period > 0 && (pose.Breath != 0 || pose.Sway != 0); }

}  // namespace

void Figure::AddPose(Pose pose) {
  m_Poses.push_back(std::move(pose));
  if (m_Poses.size() == 1) Play(m_Poses.front().Name);
}

bool Figure::Play(std::string_view name) {
  const auto found = std::ranges::find(m_Poses, name, &Pose::Name);
  if (found == m_Poses.end()) return false;
  // Starting over moves a figure that breathes or sways, whatever its picture.
  if (Moves(m_Current) || Moves(*found)) MarkDrawing();
  m_Current = *found;
  m_Time = 0;
  ShowFrame();
  return true;
}

void Figure::Update() {
  m_Time += Time::Delta();
  ShowFrame();
  // It breathes and sways with the time.
  if (Time::Delta() != 0 && Moves(m_Current)) MarkDrawing();
}

void Figure::ShowFrame() {
  const auto& frames = m_Current.Frames;
  if (!frames.empty())
    SetPicture(frames[static_cast<size_t>(ToLong(m_Time * m_Current.FramesPerSecond)) % frames.size()]);
}

Matrix4 Figure::Placement(const Camera& camera) const {
  const double phase = m_Current.Period > 0 ? m_Time / m_Current.Period * 2 * std::numbers::pi : 0;
  Matrix4 motion;
  motion[1].y += m_Current.Breath * static_cast<float>(std::sin(phase));
  motion[1].x = m_Current.Sway * static_cast<float>(std::sin(phase / 2));
  return SpriteRenderer::Placement(camera) * motion;
}

VELMORA_DEFINE_COMPONENT(Figure);

}  // namespace velmora
