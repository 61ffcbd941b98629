#pragma once

#include <glm/vec3.hpp>

#include <cmath>

namespace velmora {

class Vector3Helper {
 public:
  static constexpr float RAD_TO_DEG = 57.29578f;
  static constexpr float DEG_TO_RAD = 0.017453292f;

  // The level direction of a yaw in radians. A yaw of 0 looks along Z.
  static glm::vec3 YawToVec(double yaw) { return glm::vec3(std::sin(yaw), 0, std::cos(yaw)); }
};

}  // namespace velmora
