#pragma once

#include "engine/render/SpriteRenderer.h"

namespace velmora {

// A character as an animated sprite. Each named pose loops through its frames while the whole figure breathes and
// sways about its pivot, so that even a single picture looks alive.
class Figure : public SpriteRenderer {
 public:
  VELMORA_COMPONENT(Figure)

  struct Pose {
    std::string Name;
    // Without any, the picture stays as it is.
    std::vector<Ref<Sprite>> Frames;
    float FramesPerSecond = 8;
    // The share by which the height swells, the lean at the top for each unit of height, and the seconds they take.
    float Breath = 0.012f;
    float Sway = 0.008f;
    float Period = 3.2f;
  };

  // The first pose added plays from the start.
  void AddPose(Pose pose);
  // An unknown name leaves the pose that is playing, and gives false.
  bool Play(std::string_view name);
  const std::string& PoseName() const { return m_Current.Name; }

 protected:
  void Update() override;
  Matrix4 Placement(const Camera& camera) const override;

 private:
  void ShowFrame();

  std::vector<Pose> m_Poses;
  // Without any poses it still breathes.
  Pose m_Current;
  double m_Time = 0;
};

}  // namespace velmora
