#pragma once

namespace velmora {

// An activity's id joins its row in Activitycenter and its kind, a Msg::EActivityType.
struct ActivityUtil {
  static constexpr int kKindsPerRow = 1000;

  static constexpr int GenID(int tableId, int activityTypeId) { return tableId * kKindsPerRow + activityTypeId; }
  static constexpr int GetActivityType(int activityId) { return activityId % kKindsPerRow; }
  static constexpr int GetActivityTableId(int activityId) { return activityId / kKindsPerRow; }
};

}  // namespace velmora
